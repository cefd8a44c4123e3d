#include "entry/curve_selection.h"

#include "entry/entry.h"
#include "entry/in_box.h"
#include "entry/steps.h"

namespace entry {

namespace {

constexpr CurveBand kCurveBands[] = {
    {103, 2.66, 1.33, 2.8, 1.33}, {105, 2.55, 1.27, 2.8, 1.27}, {108, 2.44, 1.22, 2.8, 1.22},
    {110, 2.34, 1.17, 2.8, 1.17}, {113, 2.24, 1.12, 2.8, 1.12}, {115, 2.141, 1.07, 2.8, 1.07},
    {118, 2.04, 1.02, 2.8, 1.02}, {120, 1.94, 0.97, 2.8, 0.97}, {123, 1.84, 0.92, 2.8, 0.92},
    {125, 1.74, 0.87, 2.8, 0.87}, {128, 1.64, 0.82, 2.8, 0.82}, {130, 1.54, 0.77, 2.8, 0.77},
    {133, 1.44, 0.72, 2.8, 0.72}, {135, 1.34, 0.67, 2.8, 0.67}, {138, 1.24, 0.62, 2.8, 0.62},
    {140, 1.14, 0.57, 2.8, 0.57}, {143, 1.04, 0.52, 2.8, 0.52}, {145, 0.94, 0.47, 2.8, 0.47},
    {148, 0.84, 0.42, 2.8, 0.42}, {150, 0.74, 0.37, 2.8, 0.37},
};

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
    const CurveBand* band = FindCurveBand(*peak);
    if (band == nullptr) {
        return true;
    }
    program::ComparisonInputs& in = s.state.inputs;
    in.PeakPressurePct = *peak;
    in.CurveExponentMethodB = fan ? band->fanMethodB : band->pumpMethodB;
    in.CurveExponentDrive = kDriveCurveExponent;
    in.CurveExponentMethodA = fan ? band->fanMethodA : band->pumpMethodA;
    return true;
}

} // namespace

const CurveBand* FindCurveBand(double peakPressurePct)
{
    for (const CurveBand& band : kCurveBands) {
        if (band.last >= peakPressurePct) {
            return &band;
        }
    }
    return nullptr;
}

void ClickSystemPicture(program::Session& s)
{
    if (!PictureClickMayBegin(s, program::StageSystem)) {
        return;
    }
    program::ClearSavingsAndCloseLists(s);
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
        BeginMaxFlowEntry(s);
    } else {
        s.state.program.CurrentEntryStep = program::StepFanPumpEfficiency;
        BeginSystemEfficiencyEntry(s);
    }
}

} // namespace entry
