#include "screens/units_reset.h"

#include <array>
#include <string>

#include "entry/entry.h"
#include "screens/screen_init.h"
#include "screens/screen_variant.h"
#include "screens/stages.h"

namespace screens {

namespace {

struct UnitOption {
    forms::OptionButton ComparisonForm::*option;
    int engine::ProgramState::*flag;
    const char* unitCode;
};

// In the order the choice tests them.
constexpr std::array<UnitOption, 3> kUnitOptions{{
    {&ComparisonForm::Option1, &engine::ProgramState::UnitsMetric, "MT"},
    {&ComparisonForm::Option2, &engine::ProgramState::UnitsUK, "UK"},
    {&ComparisonForm::Option3, &engine::ProgramState::UnitsUS, "US"},
}};

void ClearRecords(engine::AppState& a)
{
    ZeroComparisonRecords(a);
    engine::ComparisonResults& r = a.results;
    r.TotalSavingsVsMethodB = 0;
    r.PaybackYearsVsMethodB = 0;
    engine::CalculationWork& w = a.work;
    for (engine::PerPoint& perPoint : w.ShaftPower) {
        perPoint.fill(0);
    }
    for (engine::PerPoint& perPoint : w.PartLoadEff) {
        perPoint.fill(0);
    }

    engine::ProgramState& p = a.program;
    p.UnitsMetric = 0;
    p.UnitsUK = 0;
    p.UnitsUS = 0;
    p.UnitCode.clear();
    p.UnitsChosen = 0;
    p.UnitsWarningRepeat = 0;
    a.tutorial.StageLocked[engine::StageUnits] = 0;
}

} // namespace

void ClickUnitOption(engine::Session& s, ComparisonForm& f, int option)
{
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
    if (s.state.tutorial.StageLocked[engine::StageUnits] == 1) {
        return;
    }
    CommitUnitChoice(s);
}

void CommitUnitChoice(engine::Session& s)
{
    engine::ProgramState& p = s.state.program;
    s.state.tutorial.StageLocked[engine::StageUnits] = 1;
    if (ComparisonForm* f = s.screen()) {
        for (const UnitOption& chosen : kUnitOptions) {
            if (!(f->*chosen.option).value) {
                continue;
            }
            for (const UnitOption& other : kUnitOptions) {
                if (other.option != chosen.option) {
                    (f->*other.option).visible = false;
                    (f->*other.option).value = false;
                }
            }
            p.*chosen.flag = 1;
            p.UnitCode = chosen.unitCode;
            p.UnitsChosen = 1;
            break;
        }
    }
    UnitsStageHandOff(s);
}

void ResetCommand(engine::Session& s, engine::SystemKind own)
{
    if (s.state.tutorial.StageLocked[engine::StageReset] == 1) {
        return;
    }
    entry::ClearSavingsAndCloseLists(s);
    const forms::Answer answer =
        s.dialogs.messageBox(forms::Paragraphs({s.msg.MsgResetWarning, s.msg.MsgResetQuestion,
                                                s.msg.MsgResetYes, s.msg.MsgResetNo}),
                             s.msg.MsgResetTitle, forms::BoxStyle::YesNo);
    if (answer == forms::Answer::No) {
        return;
    }
    s.state.program.CurrentSystemKind = own;
    ClearAllData(s);
    if (VariantOf(own).beepsAfterReset) {
        s.platform.beep();
    }
}

void ClearAllData(engine::Session& s)
{
    ClearRecords(s.state);
    if (ComparisonForm* f = s.screen()) {
        ResetDataTableAndUnits(*f);
    }
}

void ToggleComments(engine::Session& s, ComparisonForm& f)
{
    int& off = s.state.program.CommentsOff;
    if (off == 0) {
        off = 1;
        f.mnucomments.caption = s.msg.MsgMenuEnableComments;
    } else if (off == 1) {
        off = 0;
        f.mnucomments.caption = s.msg.MsgMenuDisableComments;
    }
}

} // namespace screens
