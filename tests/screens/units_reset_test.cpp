/*
 * Opens comparison screens on a scripted host and drives three of their commands: choosing a unit
 * system, resetting all data and switching comments on or off. The unit tests set the lock and
 * waiting flags of the units stage and follow one click from the option buttons to the program
 * state and on to the tutorial timer. The reset tests share a filler that gives fields values
 * unlike those a reset leaves, then compare the result with two lists, one of what clearing
 * changes and one of what it leaves alone. Answers to message boxes are queued before the click
 * that opens the box.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "screen_fixture.h"

namespace {

using engine::SystemKind;
using program::StageReset;
using program::StageUnits;
using screens_test::OpenScreen;

struct UnitCase {
    int option;
    std::string code;
    // A pointer to member, so one test body can read whichever of the three flags belongs to the
    // row, as p.*u.flag.
    int program::ProgramState::*flag;
};

const UnitCase kUnits[] = {
    {1, "MT", &program::ProgramState::UnitsMetric},
    {2, "UK", &program::ProgramState::UnitsUK},
    {3, "US", &program::ProgramState::UnitsUS},
};

std::array<forms::OptionButton*, 4> Options(program::ComparisonForm& f)
{
    // The null in front lets Option n sit at index n. Loops over the array therefore start at 1,
    // and index 0 must not be dereferenced.
    return {nullptr, &f.Option1, &f.Option2, &f.Option3};
}

// GoogleTest finds this overload by the argument's type and prints the code in messages instead of
// the raw bytes of the struct.
void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.code;
}

class UnitChoice : public ::testing::TestWithParam<UnitCase> {
  protected:
    OpenScreen o;
};

TEST_P(UnitChoice, InFreeUseFixesTheUnitSystemOnce)
{
    const UnitCase& u = GetParam();
    screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 0);
    program::ComparisonForm& f = screen.form();
    f.Timer2.enabled = true;

    screen.clickOption(u.option);

    const program::ProgramState& p = o.h.state.program;
    EXPECT_EQ(p.UnitCode, u.code);
    EXPECT_EQ(p.*u.flag, 1);
    // With the row's own flag at 1, a sum of 1 shows that neither of the other two was set as
    // well.
    EXPECT_EQ(p.UnitsMetric + p.UnitsUK + p.UnitsUS, 1);
    EXPECT_EQ(p.UnitsChosen, 1);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Options(f)[n]->visible, n == u.option) << "Option" << n;
        EXPECT_EQ(Options(f)[n]->value, n == u.option) << "Option" << n;
    }
    EXPECT_FALSE(f.Timer2.enabled);
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_EQ(o.h.state.tutorial.StageLocked[StageUnits], 1);

    // Clicking it again commits nothing more; the hidden options take no click.
    f.Timer2.enabled = true;
    screen.clickOption(u.option);
    EXPECT_FALSE(f.Timer2.enabled);
    // Picks the next option in a circle: 1 gives 2, 2 gives 3 and 3 gives 1. That one was hidden
    // by the first click, so nothing may change.
    const int other = u.option % 3 + 1;
    screen.clickOption(other);
    EXPECT_EQ(p.UnitCode, u.code);
    EXPECT_EQ(p.UnitsMetric + p.UnitsUK + p.UnitsUS, 1);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Options(f)[n]->visible, n == u.option) << "Option" << n;
        EXPECT_EQ(Options(f)[n]->value, n == u.option) << "Option" << n;
    }
}

INSTANTIATE_TEST_SUITE_P(EachOption, UnitChoice, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return info.param.code; });

TEST(UnitChoiceInTutorial, LockedStageShowsTheOptionSelectedButCommitsNothing)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Pump, 1);
    program::ComparisonForm& f = screen.form();
    // Both timers get a known state: Timer1 must stay off because a locked stage does not move the
    // tutorial on, while Timer2 must go off even so.
    f.Timer1.enabled = false;
    f.Timer2.enabled = true;
    f.Label[5].foreColor = forms::kRed;

    screen.clickOption(2);

    EXPECT_TRUE(f.Option2.value);
    EXPECT_TRUE(f.Option1.visible);
    EXPECT_TRUE(f.Option3.visible);
    EXPECT_EQ(o.h.state.program.UnitsChosen, 0);
    EXPECT_EQ(o.h.state.program.UnitCode, "");
    EXPECT_EQ(o.h.state.program.UnitsUK, 0);
    EXPECT_FALSE(f.Timer2.enabled) << "the blink stops at any option click";
    EXPECT_EQ(f.Label[5].foreColor, forms::kRed) << "the label keeps its colour";
    EXPECT_FALSE(f.Timer1.enabled);

    // A later click picks the option anew.
    screen.clickOption(3);
    EXPECT_FALSE(f.Option2.value);
    EXPECT_TRUE(f.Option3.value);
}

TEST(UnitChoiceInTutorial, WaitingStageHandsOnAndStaysLocked)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 1);
    program::ComparisonForm& f = screen.form();
    program::TutorialState& t = o.h.state.tutorial;
    f.Timer1.enabled = false;
    f.Timer1.intervalMs = 200;
    t.StageLocked[StageUnits] = 0;
    // Unlocked and waiting is the state in which the tutorial stands still until a unit is chosen.
    // The click commits the unit, clears the waiting flag, locks the stage and starts Timer1 again
    // at its old interval.
    t.StageWaiting[StageUnits] = 1;

    screen.clickOption(1);

    EXPECT_EQ(o.h.state.program.UnitCode, "MT");
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_EQ(f.Timer1.intervalMs, 200);
    EXPECT_EQ(t.StageLocked[StageUnits], 1);
    EXPECT_EQ(t.StageWaiting[StageUnits], 0);
}

TEST(UnitChoiceInTutorial, NotWaitingOpensTheStageAgain)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 1);
    program::ComparisonForm& f = screen.form();
    f.Timer1.enabled = false;
    // Only the lock is lifted here and the waiting flag is left as opening the screen set it. The
    // unit is still committed, but the tutorial is not restarted and the stage ends unlocked,
    // where a waiting stage ends locked.
    o.h.state.tutorial.StageLocked[StageUnits] = 0;

    screen.clickOption(3);

    EXPECT_EQ(o.h.state.program.UnitCode, "US");
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_EQ(o.h.state.tutorial.StageLocked[StageUnits], 0);
}

// A screen with entries, a curve choice, results and chosen units.
void FillScreen(OpenScreen& o)
{
    program::ComparisonForm& f = o.form();
    program::AppState& a = o.h.state;
    for (int n = 2; n <= 24; ++n) {
        f.Text[n].text = std::to_string(n);
    }
    f.Text[17].visible = false;
    f.Text[22].visible = false;
    f.Option1.visible = false;
    f.Option2.visible = false;
    f.Option3.value = true;
    // An open list is part of the filled state, since a reset closes it whether or not it goes on
    // to clear.
    f.Picture6.visible = true;
    f.List1.visible = true;
    f.List1.add("98");
    f.mnudemofile.caption = "Report";
    f.lblText1.caption = "Select the drive efficiency from the list.";
    a.inputs.CurveExponentMethodA = 1.1;
    a.inputs.CurveExponentMethodB = 2.2;
    a.inputs.CurveExponentDrive = 2.5;
    a.inputs.PeakPressurePct = 135;
    a.inputs.MotorRatingSelected = "100";
    a.inputs.MotorRatingUsed = "100";
    a.inputs.DriveEfficiencyPct = "98";
    a.inputs.MotorEfficiencyPct = "90";
    a.inputs.FanPumpEfficiencyPct = "80";
    a.inputs.DensityRatio = "1.2";
    a.inputs.MaxFlow = "16949";
    a.inputs.MaxPressure = "30";
    a.inputs.StaticHeadPct = "10";
    a.inputs.AnnualHours = "2000";
    a.inputs.CostPerKwhCents = "10.";
    a.inputs.SummerDemandCharge = "8";
    a.inputs.WinterDemandCharge = "6";
    a.inputs.DriveUnitCost = "5000";
    a.inputs.InstallationCost = "1000";
    a.profile.FlowPct = {100, 90, 80, 70, 0};
    a.profile.TimePct = {10, 20, 30, 40, 0};
    a.profile.SortedFlowPct = {100, 90, 80, 70, 0};
    a.profile.ProfilePointsLeft = 0;
    a.profile.TimeTotalPct = 100;
    a.results.AnnualKwh = {3, 2, 1};
    a.results.AnnualCost = {3, 2, 1};
    a.results.AvgEfficiency = {0.5, 0.6, 0.7};
    a.results.SavingsVsMethodA = 200;
    a.results.SavingsVsMethodB = 100;
    a.results.DemandChargesIncluded = 1;
    // The results fit together: savings of 200 and 100 plus 12.5 give 212.5 and 112.5, and the
    // costs of 5000 + 1000 divided by these give 28.24 and 53.33 years.
    a.results.DemandSavings = "12.5";
    a.results.TotalSavingsVsMethodA = "212.5";
    a.results.TotalSavingsVsMethodB = "112.5";
    a.results.PaybackYearsVsMethodA = "28.24";
    a.results.PaybackYearsVsMethodB = "53.33";
    // Pointers are listed so that the loops write into the state itself and not into copies. Of
    // the four tables, clearing zeroes the first two and keeps the other two.
    for (auto* perMethod :
         {&a.work.ShaftPower, &a.work.PartLoadEff, &a.work.StaticPower, &a.work.PointKwh}) {
        for (engine::PerPoint& perPoint : *perMethod) {
            perPoint.fill(5);
        }
    }
    a.work.PointHours.fill(400);
    a.work.SummerDemandPart = 1;
    a.work.WinterDemandPart = 2;
    a.work.CrossDemandPart = 3;
    a.program.UnitCode = "US";
    a.program.UnitsUS = 1;
    a.program.UnitsChosen = 1;
    a.program.UnitsWarningRepeat = 1;
    a.program.CurrentEntryStep = program::StepDriveEfficiency;
    a.program.CommentsOff = 0;
    a.tutorial.StageLocked[StageUnits] = 1;
}

void ExpectCleared(OpenScreen& o)
{
    const program::ComparisonForm& f = o.form();
    const program::AppState& a = o.h.state;
    for (int n = 2; n <= 24; ++n) {
        // Two boxes come back with a text of their own, Text[7] with "1" and Text[10] with "0";
        // the rest must be empty. The hidden boxes 17 and 22 must show again too.
        const std::string expected = n == 7 ? "1" : n == 10 ? "0" : "";
        EXPECT_EQ(f.Text[n].text, expected) << "Text" << n;
        EXPECT_TRUE(f.Text[n].visible) << "Text" << n;
    }
    for (const forms::OptionButton* option : {&f.Option1, &f.Option2, &f.Option3}) {
        EXPECT_TRUE(option->visible);
        EXPECT_TRUE(option->enabled);
        EXPECT_FALSE(option->value);
    }
    const engine::Value zero(0);
    for (const engine::Value* field :
         {&a.inputs.MotorRatingSelected, &a.inputs.MotorRatingUsed, &a.inputs.DriveEfficiencyPct,
          &a.inputs.MotorEfficiencyPct, &a.inputs.FanPumpEfficiencyPct, &a.inputs.MaxFlow,
          &a.inputs.MaxPressure, &a.inputs.StaticHeadPct, &a.inputs.AnnualHours,
          &a.inputs.CostPerKwhCents, &a.inputs.DriveUnitCost, &a.inputs.InstallationCost,
          &a.results.TotalSavingsVsMethodA, &a.results.TotalSavingsVsMethodB,
          &a.results.PaybackYearsVsMethodA, &a.results.PaybackYearsVsMethodB}) {
        EXPECT_EQ(*field, zero);
    }
    // These two return to a starting value other than zero, which is why they stand outside the
    // list above. FillScreen had set 1.2 and 135, so an untouched field would fail.
    EXPECT_EQ(a.inputs.DensityRatio, engine::Value(1));
    EXPECT_EQ(a.inputs.PeakPressurePct, engine::Value(120));
    for (int i = 0; i < engine::kPoints; ++i) {
        EXPECT_EQ(a.profile.FlowPct[i], zero);
        EXPECT_EQ(a.profile.TimePct[i], zero);
        for (int m = 0; m < engine::kMethods; ++m) {
            EXPECT_EQ(a.work.ShaftPower[m][i], 0);
            EXPECT_EQ(a.work.PartLoadEff[m][i], 0);
        }
    }
    const std::array<double, 3> none{0, 0, 0};
    EXPECT_EQ(a.results.AnnualKwh, none);
    EXPECT_EQ(a.results.AnnualCost, none);
    EXPECT_EQ(a.results.AvgEfficiency, none);
    EXPECT_EQ(a.results.SavingsVsMethodA, 0);
    EXPECT_EQ(a.results.SavingsVsMethodB, 0);
    EXPECT_EQ(a.results.DemandChargesIncluded, 0);
    EXPECT_EQ(a.work.SummerDemandPart, 0);
    EXPECT_EQ(a.work.WinterDemandPart, 0);
    EXPECT_EQ(a.work.CrossDemandPart, 0);
    EXPECT_EQ(a.program.UnitCode, "");
    EXPECT_EQ(a.program.UnitsUS, 0);
    EXPECT_EQ(a.program.UnitsChosen, 0);
    EXPECT_EQ(a.program.UnitsWarningRepeat, 0);
    // The units stage has to be unlocked again, or the options just shown would take no new
    // choice.
    EXPECT_EQ(a.tutorial.StageLocked[StageUnits], 0);
}

// Called after a Yes and after a No alike, so it may only list values that neither path touches. A
// field that clearing starts to reset has to move from here to ExpectCleared.
void ExpectKeptByClearing(OpenScreen& o)
{
    const program::ComparisonForm& f = o.form();
    const program::AppState& a = o.h.state;
    EXPECT_EQ(a.inputs.CurveExponentMethodA, engine::Value(1.1));
    EXPECT_EQ(a.inputs.CurveExponentMethodB, engine::Value(2.2));
    EXPECT_EQ(a.inputs.CurveExponentDrive, engine::Value(2.5));
    EXPECT_EQ(a.inputs.SummerDemandCharge, engine::Value("8"));
    EXPECT_EQ(a.inputs.WinterDemandCharge, engine::Value("6"));
    EXPECT_EQ(a.results.DemandSavings, engine::Value("12.5"));
    EXPECT_EQ(a.work.PointHours[0], 400);
    EXPECT_EQ(a.work.StaticPower[engine::Drive][4], 5);
    EXPECT_EQ(a.work.PointKwh[engine::MethodA][2], 5);
    EXPECT_EQ(a.profile.SortedFlowPct[3], 70);
    EXPECT_EQ(a.profile.TimeTotalPct, 100);
    EXPECT_EQ(a.profile.ProfilePointsLeft, engine::Value(0));
    // Closing the list does not end the entry: the step and its instruction stay as they were.
    EXPECT_EQ(a.program.CurrentEntryStep, program::StepDriveEfficiency);
    EXPECT_EQ(a.program.CommentsOff, 0);
    EXPECT_EQ(f.mnudemofile.caption, "Report");
    EXPECT_EQ(f.lblText1.caption, "Select the drive efficiency from the list.");
}

struct ResetCase {
    SystemKind kind;
    forms::Answer answer;
    bool clears;
    int beeps;
    std::string name;
};

// Only No keeps the data; the row with Ok shows that an answer other than Yes also clears. The fan
// screen beeps once when it clears, while the pump screen stays silent in both its rows.
const ResetCase kResets[] = {
    {SystemKind::Fan, forms::Answer::Yes, true, 1, "FanYes"},
    {SystemKind::Pump, forms::Answer::Yes, true, 0, "PumpYes"},
    {SystemKind::Fan, forms::Answer::Ok, true, 1, "FanAnyAnswerButNo"},
    {SystemKind::Fan, forms::Answer::No, false, 0, "FanNo"},
    {SystemKind::Pump, forms::Answer::No, false, 0, "PumpNo"},
};

void PrintTo(const ResetCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResetCommand : public ::testing::TestWithParam<ResetCase> {
  protected:
    OpenScreen o;
};

TEST_P(ResetCommand, AsksThenClearsOrKeeps)
{
    const ResetCase& c = GetParam();
    screens::ComparisonScreen& screen = o.open(c.kind, 0);
    FillScreen(o);
    o.h.dialogs.expectMessage(c.answer);

    screen.clickMnuReset();

    ASSERT_EQ(o.h.dialogs.shown.size(), 1u);
    const testing_support::ShownBox& box = o.h.dialogs.last();
    EXPECT_EQ(box.title, "Clear all data windows and reset values to zero.");
    EXPECT_EQ(box.text, o.h.msg.MsgResetWarning + "\n\n" + o.h.msg.MsgResetQuestion + "\n\n" +
                            o.h.msg.MsgResetYes + "\n\n" + o.h.msg.MsgResetNo);
    EXPECT_EQ(box.style, forms::BoxStyle::YesNo);

    const program::ComparisonForm& f = o.form();
    // Checked for every answer: the last two boxes are emptied and the list is closed even when No
    // keeps the rest.
    EXPECT_EQ(f.Text[23].text, "");
    EXPECT_EQ(f.Text[24].text, "");
    EXPECT_FALSE(f.Picture6.visible);
    EXPECT_FALSE(f.List1.visible);
    EXPECT_EQ(o.h.platform.beeps, c.beeps);
    if (c.clears) {
        ExpectCleared(o);
    } else {
        EXPECT_EQ(f.Text[2].text, "2");
        EXPECT_FALSE(f.Text[17].visible);
        EXPECT_TRUE(f.Option3.value);
        EXPECT_FALSE(f.Option1.visible);
        EXPECT_EQ(o.h.state.inputs.MaxFlow, engine::Value("16949"));
        EXPECT_EQ(o.h.state.program.UnitCode, "US");
        EXPECT_EQ(o.h.state.results.SavingsVsMethodA, 200);
    }
    ExpectKeptByClearing(o);
}

INSTANTIATE_TEST_SUITE_P(Answers, ResetCommand, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return info.param.name; });

TEST(ResetCommandInTutorial, DoesNothingWhileTheStageIsLocked)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 1);
    FillScreen(o);
    // The lock comes from opening the screen with 1; FillScreen does not touch it, and without it
    // the reset would go on to ask its question.
    ASSERT_EQ(o.h.state.tutorial.StageLocked[StageReset], 1);

    screen.clickMnuReset();

    EXPECT_TRUE(o.h.dialogs.shown.empty());
    EXPECT_EQ(o.form().Text[23].text, "23");
    EXPECT_TRUE(o.form().List1.visible);
    EXPECT_EQ(o.h.state.inputs.MaxFlow, engine::Value("16949"));
    EXPECT_EQ(o.h.platform.beeps, 0);
}

TEST(ResetCommandOwnKind, ClearsItsOwnScreenAfterTheKindHasMoved)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Pump, 0);
    FillScreen(o);
    // The shared kind now names the other system. Reset must put back the kind of its own screen;
    // zero beeps shows that the pump's path ran, since a fan reset would beep once.
    o.h.state.program.CurrentSystemKind = SystemKind::Fan;
    o.h.dialogs.expectMessage(forms::Answer::Yes);

    screen.clickMnuReset();

    EXPECT_EQ(o.h.state.program.CurrentSystemKind, SystemKind::Pump);
    EXPECT_EQ(o.form().Text[2].text, "");
    EXPECT_EQ(o.h.platform.beeps, 0);
}

struct CommentsCase {
    SystemKind kind;
    // The two rows differ in this first caption, where the pump's carries an access-key ampersand.
    // After one click both screens use the same plain captions.
    std::string atStart;
};

void PrintTo(const CommentsCase& c, std::ostream* os)
{
    *os << screens_test::KindName(c.kind);
}

class CommentsCommand : public ::testing::TestWithParam<CommentsCase> {};

TEST_P(CommentsCommand, TogglesAndNamesTheNextAction)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(GetParam().kind, 1);
    const forms::MenuItem& menu = screen.form().mnucomments;
    int& off = o.h.state.program.CommentsOff;
    EXPECT_EQ(menu.caption, GetParam().atStart);
    EXPECT_EQ(off, 1);

    screen.clickMnuComments();
    EXPECT_EQ(off, 0);
    // The caption names what the next click will do, so it is the opposite of the current state: 0
    // means comments are on and offers to disable them.
    EXPECT_EQ(menu.caption, "Disable Comments");
    screen.clickMnuComments();
    EXPECT_EQ(off, 1);
    EXPECT_EQ(menu.caption, "Enable Comments");
    screen.clickMnuComments();
    EXPECT_EQ(off, 0);
    EXPECT_EQ(menu.caption, "Disable Comments");
    EXPECT_TRUE(o.h.dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, CommentsCommand,
                         ::testing::Values(CommentsCase{SystemKind::Fan, "Enable Comments"},
                                           CommentsCase{SystemKind::Pump, "&Enable Comments"}),
                         [](const auto& info) { return screens_test::KindName(info.param.kind); });

} // namespace
