#include "calculate/motor_rating.h"

#include <optional>
#include <string>

#include "engine/motor_rating.h"
#include "engine/value.h"
#include "program/status_line.h"

namespace calculate {

namespace {

using engine::FormatNumber;
using engine::NumberText;
using engine::ReadLeadingNumber;
using engine::WithinCapability;
using program::ComparisonForm;
using program::Session;

constexpr double kAssumedEfficiencyPct = 80;

using Variant = engine::RatingFormulas;

// Binds the system kind and the units together, so the steps below need no branches of their own
// for fan, pump or units.
Variant VariantFor(const Session& s, bool metricOrUk)
{
    return {s.state.program.CurrentSystemKind, metricOrUk};
}

// The boxes a rating step reads, each once, before anything is written.
struct RatingBoxes {
    std::string selectedText; // Text5
    double selected = 0;
    bool flowOrPressureEmpty = false;
    double flow = 0;          // Text8
    double pressure = 0;      // Text9
    double efficiencyPct = 0; // Text2
    double density = 0;       // Text7

    bool anyZero() const { return flow == 0 || pressure == 0 || efficiencyPct == 0; }
};

RatingBoxes ReadRatingBoxes(const ComparisonForm& f)
{
    const auto text = [&f](int box) -> const std::string& { return f.Text[box].text; };
    RatingBoxes b;
    b.selectedText = text(program::kSelectedRatingBox);
    b.selected = ReadLeadingNumber(b.selectedText);
    b.flowOrPressureEmpty =
        text(program::kMaxFlowBox).empty() || text(program::kMaxPressureBox).empty();
    b.flow = ReadLeadingNumber(text(program::kMaxFlowBox));
    b.pressure = ReadLeadingNumber(text(program::kMaxPressureBox));
    b.efficiencyPct = ReadLeadingNumber(text(program::kSystemEfficiencyBox));
    b.density = ReadLeadingNumber(text(program::kDensityBox));
    return b;
}

// The assumed pressure and efficiency, and the flow they give the selected
// rating; a typed rating too large to give a flow leaves no flow to assume.
struct PreliminaryFill {
    std::string pressure;
    std::string efficiencyPct;
    std::optional<std::string> flow;
};

PreliminaryFill WorkOutFill(const Variant& v, double selected)
{
    const engine::RatingUnits& units = v.units();
    const double pressure = units.assumedPressure;
    PreliminaryFill fill{NumberText(pressure), NumberText(kAssumedEfficiencyPct), std::nullopt};
    const std::optional<double> flow = v.assumedFlow(selected, pressure, kAssumedEfficiencyPct);
    if (flow && WithinCapability(*flow)) {
        fill.flow =
            units.fillPattern.empty() ? NumberText(*flow) : FormatNumber(*flow, units.fillPattern);
    }
    return fill;
}

void WriteFill(ComparisonForm& f, const PreliminaryFill& fill)
{
    f.Text[program::kMaxPressureBox].text = fill.pressure;
    f.Text[program::kSystemEfficiencyBox].text = fill.efficiencyPct;
    if (fill.flow) {
        f.Text[program::kMaxFlowBox].text = *fill.flow;
    }
}

// Everything the rating formulas give one click, worked out before the boxes
// change: the calculated rating as Text6 quotes it, and the flow that a No to
// the question works back from the selected rating.
struct RatingFigures {
    std::optional<double> rating; // none: the efficiency is too small to divide by
    bool withinLimit = false;
    std::string quotedText; // empty beyond what a box can show
    double quoted = 0;
    std::string selectedFlowText; // empty when the selected rating gives no flow
    double selectedFlow = 0;
    std::optional<double> ratingAtSelectedFlow;
};

RatingFigures WorkOutRating(const Variant& v, const RatingBoxes& b)
{
    RatingFigures r;
    r.rating = v.forwardRating(b.flow, b.pressure, b.efficiencyPct);
    if (!r.rating) {
        return r;
    }
    const double rating = *r.rating;
    r.withinLimit = rating <= v.units().limit;
    if (WithinCapability(rating)) {
        r.quotedText = FormatNumber(rating, engine::ConstantsFor(v.kind).ratingPattern);
    }
    r.quoted = ReadLeadingNumber(r.quotedText);
    const std::optional<double> flow = v.flowForRating(b.selected, b.pressure, b.efficiencyPct);
    if (flow && WithinCapability(*flow)) {
        r.selectedFlowText = FormatNumber(*flow, "##");
    }
    r.selectedFlow = ReadLeadingNumber(r.selectedFlowText);
    r.ratingAtSelectedFlow = v.forwardRating(r.selectedFlow, b.pressure, b.efficiencyPct);
    return r;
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
    program::MotorRatingWork& w = s.state.ratingWork;
    program::MessageScratch& m = s.state.scratch;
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

// The No answer: the selected rating stands, with the flow that gives it.
void UseSelectedRating(Session& s, ComparisonForm& f, const RatingBoxes& b, const RatingFigures& r)
{
    program::ComparisonInputs& in = s.state.inputs;
    program::MotorRatingWork& w = s.state.ratingWork;
    in.MaxPressure = b.pressure;
    f.Text[program::kMaxFlowBox].text = r.selectedFlowText;
    in.MaxFlow = r.selectedFlow;
    f.Text[program::kCalcRatingBox].text = b.selectedText;
    in.MotorRatingUsed = b.selected;
    w.RatingCalcFlow = r.selectedFlow;
    w.RatingCalcResult = r.ratingAtSelectedFlow.value_or(w.RatingCalcResult);
}

void CalcMotorRating(Session& s, ComparisonForm& f, bool metricOrUk)
{
    const Variant v = VariantFor(s, metricOrUk);
    const RatingBoxes boxes = ReadRatingBoxes(f);
    if (boxes.flowOrPressureEmpty) {
        WriteFill(f, WorkOutFill(v, boxes.selected));
        return;
    }
    program::MotorRatingWork& w = s.state.ratingWork;
    w.RatingCalcFlow = boxes.flow;
    w.RatingCalcPressure = boxes.pressure;
    w.RatingCalcEfficiencyPct = boxes.efficiencyPct;
    if (boxes.anyZero()) {
        if (v.units().zeroGivesFill) {
            WriteFill(f, WorkOutFill(v, boxes.selected));
        }
        // Otherwise the rating cannot be worked out: keep what the boxes show.
        return;
    }
    const RatingFigures r = WorkOutRating(v, boxes);
    // A rating that is not a positive number is never quoted or worked back.
    if (r.rating && !(*r.rating > 0)) {
        return;
    }
    if (r.rating) {
        w.RatingCalcResult = *r.rating;
    }
    // A rating over the limit stands in the box while the boxes say why it goes.
    forms::TextBox& calcRating = f.Text[program::kCalcRatingBox];
    calcRating.text = r.quotedText;
    if (!r.withinLimit) {
        ShowCapabilityExceeded(s);
        calcRating.text.clear();
        return;
    }
    s.state.inputs.MotorRatingUsed = r.quoted;
    w.ShownCalculatedRating = r.quoted;
    w.ShownSelectedRating = boxes.selected;
    if (!(boxes.selected > r.quoted)) {
        return;
    }
    if (AskUseCalculated(s, v)) {
        return;
    }
    UseSelectedRating(s, f, boxes, r);
}

} // namespace

void CalcMotorRatingUS(Session& s, ComparisonForm& f)
{
    CalcMotorRating(s, f, false);
}

void CalcMotorRatingMetric(Session& s, ComparisonForm& f)
{
    CalcMotorRating(s, f, true);
}

void CalcMotorRatingForUnits(Session& s, ComparisonForm& f)
{
    CalcMotorRating(s, f, program::MetricOrUkSelected(f));
}

void RecalcMotorRatingWithDensity(Session& s, ComparisonForm& f)
{
    const Variant v = VariantFor(s, program::MetricOrUkSelected(f));
    const RatingBoxes b = ReadRatingBoxes(f);
    if (b.anyZero()) {
        return;
    }
    const std::optional<engine::DensityRating> recalc =
        engine::RatingWithDensity(v, b.flow, b.pressure, b.efficiencyPct, b.density);
    // A rating whose text would not read back as itself goes like one over the
    // limit.
    if (!recalc || !engine::TextReadsBack(recalc->rating)) {
        f.Text[program::kCalcRatingBox].text.clear();
        ShowCapabilityExceeded(s);
        return;
    }
    program::MotorRatingWork& w = s.state.ratingWork;
    w.RatingCalcFlow = recalc->flow;
    w.RatingCalcPressure = recalc->pressure;
    w.RatingCalcEfficiencyPct = b.efficiencyPct;
    w.RatingCalcDensity = b.density;
    w.RatingCalcResult = recalc->rating;
    f.Text[program::kCalcRatingBox].text = NumberText(recalc->rating);
}

} // namespace calculate
