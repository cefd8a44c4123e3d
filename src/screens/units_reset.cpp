/*
 * Carries out the unit choice, the Reset command and the Comments switch of a comparison screen. A
 * click on a unit option moves the selection and, while the units stage is unlocked, commits it:
 * the stage is locked, the choice goes into the program state and the stage is handed on. Reset
 * asks first, then clears the records and the screen's table, and unlocks the units stage so that
 * the next click commits again. The stage locks in the session's tutorial state tie these commands
 * together.
 */
#include "screens/units_reset.h"

#include <array>
#include <string>

#include "program/screen_variant.h"
#include "program/stages.h"
#include "program/status_line.h"
#include "screens/screen_init.h"

namespace screens {

namespace {

// One row ties an option button to the flag and the code it sets. Member pointers let one constant
// table serve whichever form and state are passed in.
struct UnitOption {
    forms::OptionButton program::ComparisonForm::*option;
    int program::ProgramState::*flag;
    const char* unitCode;
};

// In the order the choice tests them.
constexpr std::array<UnitOption, 3> kUnitOptions{{
    {&program::ComparisonForm::Option1, &program::ProgramState::UnitsMetric, "MT"},
    {&program::ComparisonForm::Option2, &program::ProgramState::UnitsUK, "UK"},
    {&program::ComparisonForm::Option3, &program::ProgramState::UnitsUS, "US"},
}};

// The first selected option in the order the choice tests them, or none.
const UnitOption* SelectedOption(const program::ComparisonForm& f)
{
    for (const UnitOption& option : kUnitOptions) {
        if ((f.*option.option).value) {
            return &option;
        }
    }
    return nullptr;
}

void ClearRecords(program::AppState& a)
{
    ZeroComparisonRecords(a);
    program::ComparisonResults& r = a.results;
    r.TotalSavingsVsMethodB = 0;
    r.PaybackYearsVsMethodB = 0;
    program::CalculationWork& w = a.work;
    for (engine::PerPoint& perPoint : w.ShaftPower) {
        perPoint.fill(0);
    }
    for (engine::PerPoint& perPoint : w.PartLoadEff) {
        perPoint.fill(0);
    }

    program::ClearUnitChoice(a.program);
    // With this left at 1, ClickUnitOption would still move the selection but return before
    // committing it.
    a.tutorial.StageLocked[program::StageUnits] = 0;
}

} // namespace

void ClickUnitOption(program::Session& s, program::ComparisonForm& f, int option)
{
    // The number indexes kUnitOptions as option - 1, so 0 or 4 would read outside the table.
    if (option < 1 || option > 3) {
        return;
    }
    const forms::OptionButton& clicked = f.*kUnitOptions[option - 1].option;
    // A hidden or disabled option takes no click.
    if (!clicked.visible || !clicked.enabled) {
        return;
    }
    for (int n = 1; n <= 3; ++n) {
        (f.*kUnitOptions[n - 1].option).value = n == option;
    }
    f.Timer2.enabled = false;
    // A locked stage keeps the state's unit choice, though the selection has moved and Timer2 has
    // stopped by now.
    if (s.state.tutorial.StageLocked[program::StageUnits] == 1) {
        return;
    }
    CommitUnitChoice(s, f);
}

void CommitUnitChoice(program::Session& s, program::ComparisonForm& f)
{
    program::ProgramState& p = s.state.program;
    s.state.tutorial.StageLocked[program::StageUnits] = 1;
    // With no option selected the unit fields stay as they are, yet the stage is locked and handed
    // on.
    if (const UnitOption* chosen = SelectedOption(f)) {
        for (const UnitOption& other : kUnitOptions) {
            if (other.option != chosen->option) {
                (f.*other.option).visible = false;
                (f.*other.option).value = false;
            }
        }
        p.*chosen->flag = 1;
        p.UnitCode = chosen->unitCode;
        p.UnitsChosen = 1;
    }
    program::UnitsStageHandOff(s.state.tutorial, f);
}

const char* SelectedUnitCode(const program::ComparisonForm& f)
{
    const UnitOption* chosen = SelectedOption(f);
    return chosen == nullptr ? nullptr : chosen->unitCode;
}

void ResetCommand(program::Session& s, program::ComparisonForm& f)
{
    if (s.state.tutorial.StageLocked[program::StageReset] == 1) {
        return;
    }
    // Runs before the question, so its effect stands even when the answer is No.
    program::ClearSavingsAndCloseLists(s, f);
    const forms::Answer answer =
        s.dialogs.messageBox(forms::Paragraphs({s.msg.MsgResetWarning, s.msg.MsgResetQuestion,
                                                s.msg.MsgResetYes, s.msg.MsgResetNo}),
                             s.msg.MsgResetTitle, forms::BoxStyle::YesNo);
    if (answer == forms::Answer::No) {
        return;
    }
    s.state.program.CurrentSystemKind = f.kind;
    ClearAllData(s, f);
    if (program::VariantOf(f.kind).beepsAfterReset) {
        s.platform.beep();
    }
}

void ClearAllData(program::Session& s, program::ComparisonForm& f)
{
    ClearRecords(s.state);
    ResetDataTableAndUnits(f);
}

void ToggleComments(program::Session& s, program::ComparisonForm& f)
{
    int& off = s.state.program.CommentsOff;
    // The caption names what the next click does, so it is the opposite of the state just set.
    if (off == 0) {
        off = 1;
        f.mnucomments.caption = s.msg.MsgMenuEnableComments;
    } else if (off == 1) {
        off = 0;
        f.mnucomments.caption = s.msg.MsgMenuDisableComments;
    }
}

} // namespace screens
