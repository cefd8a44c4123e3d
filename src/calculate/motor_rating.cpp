/*
 * Works out the motor rating from the flow in Text8, the pressure in Text9 and the efficiency in
 * Text2, and shows it in the rating box. With the flow or the pressure empty it goes the other way
 * and fills in assumed values from the rating selected in Text5. When the selected rating is above
 * the calculated one, the user chooses between them, and keeping the selected one changes the flow
 * to match. The numbers in use are kept in the session's ratingWork, which the helpers share, so
 * ReadRatingInputs has to run before them. The recalculation with density is a separate path.
 */
#include "calculate/motor_rating.h"

#include <optional>

#include "engine/motor_rating.h"
#include "program/comparison_form.h"
#include "program/status_line.h"

namespace calculate {

using namespace engine;
using namespace program;

namespace {

constexpr double kAssumedEfficiencyPct = 80;

using Variant = engine::RatingFormulas;

// Binds the system kind and the units together, so the steps below need no branches of their own
// for fan, pump or units.
Variant VariantFor(const Session& s, bool metricOrUk)
{
    return {s.state.program.CurrentSystemKind, metricOrUk};
}

// Replaces the pressure and the efficiency even where the user had typed them, because the assumed
// flow holds only for these values. The rating box is left alone.
void PreliminaryFill(const Variant& v, program::ComparisonForm& f)
{
    const double rating = ReadLeadingNumber(f.Text[5].text);
    const double pressure = v.units().assumedPressure;
    f.Text[9].text = NumberText(pressure);
    f.Text[2].text = NumberText(kAssumedEfficiencyPct);
    const std::optional<double> flow = v.assumedFlow(rating, pressure, kAssumedEfficiencyPct);
    // A typed rating too large to give a flow leaves no flow to assume.
    if (!flow || !WithinCapability(*flow)) {
        return;
    }
    // An empty pattern means that these units show the flow as a plain number.
    f.Text[8].text = v.units().fillPattern.empty() ? NumberText(*flow)
                                                   : FormatNumber(*flow, v.units().fillPattern);
}

void ReadRatingInputs(MotorRatingWork& w, const program::ComparisonForm& f)
{
    w.RatingCalcFlow = ReadLeadingNumber(f.Text[8].text);
    w.RatingCalcPressure = ReadLeadingNumber(f.Text[9].text);
    w.RatingCalcEfficiencyPct = ReadLeadingNumber(f.Text[2].text);
}

bool AnyZero(const MotorRatingWork& w)
{
    // A zero in one of the three gives no usable rating; the caller decides whether to fill in
    // assumed values instead.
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
    // The two fields arrive as numbers and are replaced by their formatted texts, which the
    // message then quotes.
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
    // Any answer other than Yes counts as keeping the selected rating.
    return answer == forms::Answer::Yes;
}

// Keeps the selected rating and works the flow back from it at the same pressure and efficiency.
// These two come from ratingWork, as CalcMotorRating read them.
void UseSelectedRating(Session& s, const Variant& v, program::ComparisonForm& f)
{
    ComparisonInputs& in = s.state.inputs;
    MotorRatingWork& w = s.state.ratingWork;
    const double selected = ReadLeadingNumber(f.Text[5].text);
    in.MaxPressure = ReadLeadingNumber(f.Text[9].text);
    const std::optional<double> flow =
        v.flowForRating(selected, w.RatingCalcPressure, w.RatingCalcEfficiencyPct);
    // A typed rating too large to give a flow leaves the flow to be picked again.
    f.Text[8].text = flow && WithinCapability(*flow) ? FormatNumber(*flow, "##") : std::string();
    // Read from the box after it was written, so the record holds the flow as shown, not the
    // unrounded one.
    in.MaxFlow = ReadLeadingNumber(f.Text[8].text);
    f.Text[kCalcRatingBox].text = f.Text[5].text;
    in.MotorRatingUsed = selected;
    // The inputs are read again because Text8 has changed. The rating stored next follows from the
    // shown flow and can differ a little from the selected one; without a rating the earlier
    // result stays.
    ReadRatingInputs(w, f);
    w.RatingCalcResult =
        v.forwardRating(w.RatingCalcFlow, w.RatingCalcPressure, w.RatingCalcEfficiencyPct)
            .value_or(w.RatingCalcResult);
}

void CalcMotorRating(Session& s, bool metricOrUk)
{
    program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    const Variant v = VariantFor(s, metricOrUk);
    // Only empty boxes lead here; a typed 0 is handled further down, where the units decide.
    if (f->Text[8].text.empty() || f->Text[9].text.empty()) {
        PreliminaryFill(v, *f);
        return;
    }
    MotorRatingWork& w = s.state.ratingWork;
    ReadRatingInputs(w, *f);
    if (AnyZero(w)) {
        if (v.units().zeroGivesFill) {
            PreliminaryFill(v, *f);
        }
        // Otherwise the rating cannot be worked out: keep what the boxes show.
        return;
    }
    const std::optional<double> rating =
        v.forwardRating(w.RatingCalcFlow, w.RatingCalcPressure, w.RatingCalcEfficiencyPct);
    // A rating that is not a positive number is never quoted or worked back.
    if (rating && !(*rating > 0)) {
        return;
    }
    if (rating) {
        w.RatingCalcResult = *rating;
    }
    // A rating over the limit stands in the box while the boxes say why it goes.
    f->Text[kCalcRatingBox].text = rating && WithinCapability(*rating)
                                       ? FormatNumber(*rating, ConstantsFor(v.kind).ratingPattern)
                                       : std::string();
    // No rating at all: the efficiency is too small to divide by.
    if (!rating || !(*rating <= v.units().limit)) {
        // Reached with no rating or with one over the limit of the units, which is a separate test
        // from whether the number can be shown.
        ShowCapabilityExceeded(s);
        f->Text[kCalcRatingBox].text.clear();
        return;
    }
    // Read back from the box, so the comparison uses the rounded rating that the user sees.
    const double shown = ReadLeadingNumber(f->Text[kCalcRatingBox].text);
    const double selected = ReadLeadingNumber(f->Text[5].text);
    // The calculated rating counts as used before the question is asked; UseSelectedRating
    // replaces it after a No.
    s.state.inputs.MotorRatingUsed = shown;
    w.ShownCalculatedRating = shown;
    w.ShownSelectedRating = selected;
    // The question comes up only for a larger selected motor: selected 50 against calculated 47
    // asks, while 50 against 50 or 60 returns here.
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
    // The units are fixed by the entry point, whatever the session has selected.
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

// Works the rating out again with the density from Text7. Unlike CalcMotorRating it fills in no
// assumed values and asks no question: a zero flow, pressure or efficiency leaves everything as it
// was.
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
    const std::optional<engine::DensityRating> recalc =
        engine::RatingWithDensity(v, flow, pressure, efficiencyPct, density);
    // A rating whose text would not read back as itself goes like one over the
    // limit.
    if (!recalc || !TextReadsBack(recalc->rating)) {
        // The box is emptied before the messages, and ratingWork is not touched, so it still holds
        // the last rating that was accepted.
        f->Text[kCalcRatingBox].text.clear();
        ShowCapabilityExceeded(s);
        return;
    }
    MotorRatingWork& w = s.state.ratingWork;
    // Flow and pressure are stored as the engine returns them with the rating, not as read from
    // the boxes.
    w.RatingCalcFlow = recalc->flow;
    w.RatingCalcPressure = recalc->pressure;
    w.RatingCalcEfficiencyPct = efficiencyPct;
    w.RatingCalcDensity = density;
    w.RatingCalcResult = recalc->rating;
    f->Text[kCalcRatingBox].text = NumberText(recalc->rating);
}

} // namespace calculate
