/*
 * Carries out one menu command with two meanings, told apart by the menu item's current caption.
 * Under the report caption it checks for results and a unit choice and then opens the report
 * window; under any other caption it offers the sample data. Whenever no report window opens,
 * ReportCommand makes the tutorial hand-off itself.
 */
#include "screens/report_command.h"

#include "program/sample_data.h"
#include "program/screen_variant.h"
#include "program/stages.h"
#include "program/status_line.h"
#include "screens/units_reset.h"

namespace screens {

namespace {

bool BothSavingsShown(const program::ComparisonForm& f)
{
    // Text in both savings boxes is the sign of a finished calculation. The value does not matter,
    // so a box holding "0" counts as filled.
    return !f.Text[program::kSavingsVsMethodABox].text.empty() &&
           !f.Text[program::kSavingsVsMethodBBox].text.empty();
}

void OfferSampleData(program::Session& s, program::ComparisonForm& f)
{
    program::CloseValueLists(s, f);
    // With results already on the screen the sample data loads without a question.
    if (BothSavingsShown(f)) {
        LoadSampleData(s, f);
        return;
    }
    const catalogue::MessageCatalogue& msg = s.msg;
    const forms::Answer answer = s.dialogs.messageBox(
        forms::Paragraphs({msg.MsgSamplePrompt, msg.MsgSampleYes, msg.MsgSampleNo}),
        msg.MsgSampleTitle, forms::BoxStyle::YesNo);
    // Set only when the question was asked; the direct load above leaves the earlier answer in
    // place.
    s.state.scratch.MessageAnswer = answer == forms::Answer::Yes ? "Yes" : "No";
    if (answer == forms::Answer::Yes) {
        LoadSampleData(s, f);
    }
}

// True when the report window opened.
bool OpenReport(program::Session& s, program::ComparisonForm& f)
{
    const catalogue::MessageCatalogue& msg = s.msg;
    // The caption is the mode switch, so code that changes it must use this same catalogue message
    // to make the report available.
    if (f.mnudemofile.caption != msg.MsgMenuReport) {
        OfferSampleData(s, f);
        return false;
    }
    if (!BothSavingsShown(f)) {
        s.dialogs.messageBox(msg.MsgReportNeedsCalc, msg.MsgReportErrorTitle,
                             forms::BoxStyle::Exclamation);
        return false;
    }
    const char* unitCode = SelectedUnitCode(f);
    if (unitCode == nullptr) {
        s.dialogs.messageBox(forms::Paragraphs({msg.MsgReportNoUnits, msg.MsgReportInvalid}),
                             msg.MsgReportUnitsErrorTitle, forms::BoxStyle::QuestionOk);
        return false;
    }
    // Stored only after both checks pass, so a refused report leaves the previous unit code.
    s.state.program.UnitCode = unitCode;
    f.mnudemofile.caption = msg.MsgMenuLoadingForm;
    // A report still open shows an earlier Calculate: a new load fills it afresh.
    const forms::WindowId report = program::VariantOf(f.kind).reportWindow;
    s.platform.closeWindow(report);
    s.platform.showWindow(report);
    f.mnudemofile.caption = msg.MsgMenuReport;
    return true;
}

} // namespace

void ReportCommand(program::Session& s, program::ComparisonForm& f)
{
    // A locked report stage skips OpenReport entirely but still reaches the hand-off below.
    if (s.state.tutorial.StageLocked[program::StageReport] != 1 && OpenReport(s, f)) {
        // The report window's load moves the tutorial on instead.
        return;
    }
    program::StageHandOff(s.state.tutorial, f, program::StageReport);
}

void LoadSampleData(program::Session& s, program::ComparisonForm& f)
{
    program::WriteSampleRecords(s.state, s.state.program.CurrentSystemKind);
    program::WriteSampleBoxes(f);
    // US selected without committing a unit choice: the option's click stops
    // the blink and then ignores the locked units stage.
    s.state.tutorial.StageLocked[program::StageUnits] = 1;
    // Only the US option stays in view; ResetDataTableAndUnits brings the other two back.
    f.Option1.visible = false;
    f.Option2.visible = false;
    f.Option1.value = false;
    f.Option2.value = false;
    f.Option3.value = true;
    f.Timer2.enabled = false;
    s.state.tutorial.StageLocked[program::StageUnits] = 0;
}

} // namespace screens
