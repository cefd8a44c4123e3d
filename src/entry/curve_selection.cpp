#include "engine/curve_bands.h"
#include "entry/in_box.h"
#include "entry/steps.h"
#include "program/status_line.h"

namespace entry {

namespace {

// The closed-position pressure from the one-value dialog; false when the
// program is ending.
bool AskPeakPressure(program::Session& s)
{
    const bool fan = s.isFan();
    s.state.scratch.InputTitle =
        fan ? s.msg.MsgPeakPressureCaptionFan : s.msg.MsgPeakPressureCaptionPump;
    InBox box(s);
    box.setCaption(s.state.scratch.InputTitle);
    box.setLabel2(
        forms::Paragraphs({fan ? s.msg.MsgPeakPressureText1Fan : s.msg.MsgPeakPressureText1Pump,
                           s.msg.MsgPeakPressureText2}));
    box.setLabel1(s.msg.MsgPeakPressureRange);
    s.dialogs.showOneValueDialog(box);
    if (box.programEnded()) {
        return false;
    }
    // Closed with its close box: the current curve stays.
    const std::optional<double> peak = box.acceptedValue();
    if (!peak) {
        return true;
    }
    const engine::CurveBand* band = engine::FindCurveBand(*peak);
    // A value outside the known bands leaves the inputs as they were, and the result is still
    // true, so the motor power question follows as usual.
    if (band == nullptr) {
        return true;
    }
    program::ComparisonInputs& in = s.state.inputs;
    in.PeakPressurePct = *peak;
    // The two method exponents depend on the band and on fan or pump, while the drive exponent is
    // one constant for both.
    in.CurveExponentMethodB = fan ? band->fanMethodB : band->pumpMethodB;
    in.CurveExponentDrive = engine::kDriveCurveExponent;
    in.CurveExponentMethodA = fan ? band->fanMethodA : band->pumpMethodA;
    return true;
}

} // namespace

void ClickSystemPicture(program::Session& s, program::ComparisonForm& f)
{
    if (!PictureClickMayBegin(s, f, program::StageSystem)) {
        return;
    }
    program::ClearSavingsAndCloseLists(s, f);
    const bool fan = s.isFan();
    const forms::Answer curve = s.dialogs.messageBox(
        fan ? s.msg.MsgCurveQuestionFan : s.msg.MsgCurveQuestionPump,
        fan ? s.msg.MsgCurveTitleFan : s.msg.MsgCurveTitlePump, forms::BoxStyle::YesNo);
    if (curve == forms::Answer::Yes && !AskPeakPressure(s)) {
        return;
    }
    const std::string question =
        fan ? forms::Paragraphs({s.msg.MsgMotorPowerQuestionFan, s.msg.MsgMotorPowerNoFan})
            : forms::Paragraphs({s.msg.MsgMotorPowerQuestionPump, s.msg.MsgMotorPowerNoPump});
    const forms::Answer power =
        s.dialogs.messageBox(question, s.msg.MsgMotorPowerTitle, forms::BoxStyle::YesNo);
    if (power == forms::Answer::Yes) {
        s.state.program.CurrentEntryStep = program::StepMaxFlow;
        BeginMaxFlowEntry(s, f);
    } else {
        s.state.program.CurrentEntryStep = program::StepFanPumpEfficiency;
        BeginSystemEfficiencyEntry(s, f);
    }
}

} // namespace entry
