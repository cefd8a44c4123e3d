#include "calculate/motor_rating.h"

#include <cmath>

#include "engine/system_constants.h"
#include "program/comparison_form.h"
#include "program/status_line.h"

namespace calculate {

using namespace engine;
using namespace program;

namespace {

constexpr double kAssumedEfficiencyPct = 80;

struct Variant {
    const SystemConstants& system;
    const RatingUnits& units;
    bool metricOrUk;
};

Variant VariantFor(const Session& s, bool metricOrUk)
{
    const SystemKind kind = s.state.program.CurrentSystemKind;
    return {ConstantsFor(kind), RatingUnitsFor(kind, metricOrUk), metricOrUk};
}

double PressureInUsUnits(const RatingUnits& u, double pressure)
{
    return pressure * u.pressureFactor / u.pressureDivisor;
}

// The calculated rating of a flow, pressure and efficiency in the screen's units.
double ForwardRating(const Variant& v, double flow, double pressure, double efficiencyPct)
{
    return (flow / v.units.flowDivisor) * PressureInUsUnits(v.units, pressure) /
           (efficiencyPct * 0.01 * v.system.K * v.units.powerDivisor);
}

// The flow at which ForwardRating gives the rating.
double FlowForRating(const Variant& v, double rating, double pressure, double efficiencyPct)
{
    return rating * v.units.powerDivisor * v.units.flowDivisor * v.system.K * efficiencyPct * 0.01 /
           PressureInUsUnits(v.units, pressure);
}

void PreliminaryFill(const Variant& v, program::ComparisonForm& f)
{
    const double rating = ReadLeadingNumber(f.Text[5].text);
    const double pressure = v.units.assumedPressure;
    f.Text[9].text = NumberText(pressure);
    f.Text[2].text = NumberText(kAssumedEfficiencyPct);
    const double flow = FlowForRating(v, rating, pressure, kAssumedEfficiencyPct);
    // A typed rating too large to give a flow leaves no flow to assume.
    if (!WithinCapability(flow)) {
        return;
    }
    f.Text[8].text =
        v.units.fillPattern.empty() ? NumberText(flow) : FormatNumber(flow, v.units.fillPattern);
}

void ReadRatingInputs(MotorRatingWork& w, const program::ComparisonForm& f)
{
    w.RatingCalcFlow = ReadLeadingNumber(f.Text[8].text);
    w.RatingCalcPressure = ReadLeadingNumber(f.Text[9].text);
    w.RatingCalcEfficiencyPct = ReadLeadingNumber(f.Text[2].text);
}

bool AnyZero(const MotorRatingWork& w)
{
    return w.RatingCalcFlow == 0 || w.RatingCalcPressure == 0 || w.RatingCalcEfficiencyPct == 0;
}

void ShowCapabilityExceeded(Session& s)
{
    s.dialogs.messageBox(s.msg.MsgCapabilityText1, s.msg.MsgCapabilityTitle,
                         forms::BoxStyle::Exclamation);
    s.dialogs.messageBox(s.msg.MsgCapabilityText2, s.msg.MsgCapabilityTitle,
                         forms::BoxStyle::Exclamation);
}

// True when the user keeps the calculated rating.
bool AskUseCalculated(Session& s, const Variant& v)
{
    MotorRatingWork& w = s.state.ratingWork;
    MessageScratch& m = s.state.scratch;
    w.ShownCalculatedRating = FormatNumber(w.ShownCalculatedRating.number(), "##.0#");
    w.ShownSelectedRating = FormatNumber(w.ShownSelectedRating.number(), "##.0#");
    m.MessageTitle = s.msg.MsgRatingChoiceTitle;
    m.MessagePart[1] = s.msg.MsgRatingChoiceText1;
    m.MessagePart[2] =
        w.ShownCalculatedRating.text() +
        (v.metricOrUk ? s.msg.MsgRatingChoiceText2KW : s.msg.MsgRatingChoiceText2HP) +
        w.ShownSelectedRating.text() + (v.metricOrUk ? " kW." : " HP.");
    m.MessagePart[3] = s.msg.MsgRatingChoiceText3;
    m.MessagePart[4] = s.msg.MsgRatingChoiceText4;
    m.MessagePart[5] = forms::Paragraphs(
        {m.MessagePart[1] + m.MessagePart[2], m.MessagePart[3], m.MessagePart[4]});
    const forms::Answer answer =
        s.dialogs.messageBox(m.MessagePart[5], m.MessageTitle, forms::BoxStyle::YesNo);
    m.MessageAnswer = answer == forms::Answer::Yes ? "Yes" : "No";
    return answer == forms::Answer::Yes;
}

void UseSelectedRating(Session& s, const Variant& v, program::ComparisonForm& f)
{
    ComparisonInputs& in = s.state.inputs;
    MotorRatingWork& w = s.state.ratingWork;
    const double selected = ReadLeadingNumber(f.Text[5].text);
    in.MaxPressure = ReadLeadingNumber(f.Text[9].text);
    const double flow = FlowForRating(v, selected, w.RatingCalcPressure, w.RatingCalcEfficiencyPct);
    // A typed rating too large to give a flow leaves the flow to be picked again.
    f.Text[8].text = WithinCapability(flow) ? FormatNumber(flow, "##") : std::string();
    in.MaxFlow = ReadLeadingNumber(f.Text[8].text);
    f.Text[6].text = f.Text[5].text;
    in.MotorRatingUsed = selected;
    ReadRatingInputs(w, f);
    w.RatingCalcResult =
        ForwardRating(v, w.RatingCalcFlow, w.RatingCalcPressure, w.RatingCalcEfficiencyPct);
}

void CalcMotorRating(Session& s, bool metricOrUk)
{
    program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    const Variant v = VariantFor(s, metricOrUk);
    if (f->Text[8].text.empty() || f->Text[9].text.empty()) {
        PreliminaryFill(v, *f);
        return;
    }
    MotorRatingWork& w = s.state.ratingWork;
    ReadRatingInputs(w, *f);
    if (AnyZero(w)) {
        if (v.units.zeroGivesFill) {
            PreliminaryFill(v, *f);
        }
        // Otherwise the rating cannot be worked out: keep what the boxes show.
        return;
    }
    w.RatingCalcResult =
        ForwardRating(v, w.RatingCalcFlow, w.RatingCalcPressure, w.RatingCalcEfficiencyPct);
    // A rating over the limit stands in the box while the boxes say why it goes.
    f->Text[6].text = WithinCapability(w.RatingCalcResult)
                          ? FormatNumber(w.RatingCalcResult, v.system.ratingPattern)
                          : std::string();
    if (!(w.RatingCalcResult <= v.units.limit)) {
        ShowCapabilityExceeded(s);
        f->Text[6].text.clear();
        return;
    }
    const double shown = ReadLeadingNumber(f->Text[6].text);
    const double selected = ReadLeadingNumber(f->Text[5].text);
    s.state.inputs.MotorRatingUsed = shown;
    w.ShownCalculatedRating = shown;
    w.ShownSelectedRating = selected;
    if (!(selected > shown)) {
        return;
    }
    if (AskUseCalculated(s, v)) {
        return;
    }
    UseSelectedRating(s, v, *f);
}

} // namespace

void CalcMotorRatingUS(Session& s)
{
    CalcMotorRating(s, false);
}

void CalcMotorRatingMetric(Session& s)
{
    CalcMotorRating(s, true);
}

void CalcMotorRatingForUnits(Session& s)
{
    CalcMotorRating(s, program::MetricOrUkSelected(s));
}

void RecalcMotorRatingWithDensity(Session& s)
{
    program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    const Variant v = VariantFor(s, program::MetricOrUkSelected(s));
    const double flow = ReadLeadingNumber(f->Text[8].text);
    const double pressure = ReadLeadingNumber(f->Text[9].text);
    const double efficiencyPct = ReadLeadingNumber(f->Text[2].text);
    const double density = ReadLeadingNumber(f->Text[7].text);
    if (flow == 0 || pressure == 0 || efficiencyPct == 0) {
        return;
    }
    const double flowUs = flow * v.units.recalcFlowFactor / v.units.recalcFlowDivisor;
    const double pressureUs = PressureInUsUnits(v.units, pressure);
    const double rating =
        flowUs * pressureUs * density / (efficiencyPct * 0.01 * v.system.K * v.units.powerDivisor);
    if (!std::isfinite(rating)) {
        return;
    }
    MotorRatingWork& w = s.state.ratingWork;
    w.RatingCalcFlow = flowUs;
    w.RatingCalcPressure = pressureUs;
    w.RatingCalcEfficiencyPct = efficiencyPct;
    w.RatingCalcDensity = density;
    w.RatingCalcResult = rating;
    f->Text[6].text = NumberText(rating);
}

} // namespace calculate
