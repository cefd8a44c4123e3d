/*
 * Tests what happens between a click on the form and the entry it begins. A click on a picture or
 * box passes the stage lock first, then the units check, and only then sets the current step and
 * opens a list. A pick from that list is routed by the current step, so a pick without an item, on
 * a hidden list or under an unknown step must leave everything alone. Snapshots of the boxes and
 * entered fields taken before and after a pick prove that.
 */
#include <string>

#include "entry/steps.h"
#include "entry_fixture.h"
#include "program/comparison_form.h"

namespace {

using engine::SystemKind;
using engine::Value;
using entry_testing::EntryFixture;
using entry_testing::kNoUnitsTitle;
using entry_testing::NoUnitsText;
using entry_testing::Units;
using forms::Answer;
using forms::BoxStyle;

using UnitsCheck = EntryFixture;

// One flag is shared by all guarded clicks, whether on a picture or a box. It goes 0, 1, 0, 1 over
// the three clicks, so the first and third warnings open with the same line and the second with
// the other.
TEST_F(UnitsCheck, TheWarningAlternatesItsFirstLine)
{
    open(SystemKind::Fan, Units::None);
    f->lblText1.caption = "before";
    for (int i = 0; i < 3; ++i) {
        h.dialogs.expectMessage(Answer::Ok);
    }
    entry::ClickPicture(s, *f, 1);
    EXPECT_EQ(h.state.program.UnitsWarningRepeat, 1);
    entry::ClickText(s, *f, 12);
    EXPECT_EQ(h.state.program.UnitsWarningRepeat, 0);
    entry::ClickPicture(s, *f, 3);

    expectBox(0, kNoUnitsTitle, NoUnitsText(h.msg, false), BoxStyle::Exclamation);
    expectBox(1, kNoUnitsTitle, NoUnitsText(h.msg, true), BoxStyle::Exclamation);
    expectBox(2, kNoUnitsTitle, NoUnitsText(h.msg, false), BoxStyle::Exclamation);
    // Cut at 60 characters, which reaches just past the alternating first line.
    EXPECT_EQ(box(0).text.substr(0, 60),
              "No measurement units have been selected for this program. Th");
    EXPECT_EQ(box(1).text.substr(0, 60),
              "Please select the desired measurement unit before clicking o");
    EXPECT_FALSE(f->Picture6.visible);
    EXPECT_EQ(f->lblText1.caption, "before");
    // A refused click must not leave a step behind, or a later pick would be stored under it.
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepNone);
}

// The first click only notes that a unit option is selected; it shows no warning but begins
// nothing either. The second click finds UnitsChosen at 1 and opens the list.
TEST_F(UnitsCheck, ASelectedOptionIsTakenUpSilentlyAndTheNextClickProceeds)
{
    open(SystemKind::Pump, Units::UK);
    // Puts the program in the state where an option is selected but has not been taken up yet.
    h.state.program.UnitsChosen = 0;
    entry::ClickPicture(s, *f, 8);
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(h.state.program.UnitsChosen, 1);
    EXPECT_FALSE(f->Picture6.visible);

    entry::ClickPicture(s, *f, 8);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepAnnualHours);
    EXPECT_TRUE(f->List1.visible);
}

// A click together with the tutorial stage that guards it. The flow and pressure boxes 8 and 9
// appear with the pump only, because on the fan screen they begin no entry.
struct LockCase {
    const char* name;
    SystemKind kind;
    program::TutorialStage stage;
    int picture; // 0: a box
    int box;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LockCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LockCase& c, std::ostream* os)
{
    *os << c.name;
}

const LockCase kLockCases[] = {
    {"Picture1", SystemKind::Fan, program::StageDrive, 1, 0},
    {"Text4", SystemKind::Fan, program::StageDrive, 0, 4},
    {"Picture2", SystemKind::Fan, program::StageMotor, 2, 0},
    {"Text3", SystemKind::Pump, program::StageMotor, 0, 3},
    {"Text5", SystemKind::Fan, program::StageMotor, 0, 5},
    {"Picture3", SystemKind::Fan, program::StageSystem, 3, 0},
    {"Text2", SystemKind::Pump, program::StageSystem, 0, 2},
    {"Text8_pump", SystemKind::Pump, program::StageSystem, 0, 8},
    {"Text9_pump", SystemKind::Pump, program::StageSystem, 0, 9},
    {"Picture4", SystemKind::Pump, program::StageProfile, 4, 0},
    {"Text13", SystemKind::Fan, program::StageProfile, 0, 13},
    {"Text22", SystemKind::Fan, program::StageProfile, 0, 22},
    {"Picture8", SystemKind::Fan, program::StageHours, 8, 0},
    {"Text11", SystemKind::Pump, program::StageHours, 0, 11},
    {"Picture5", SystemKind::Pump, program::StageCost, 5, 0},
    {"Text12", SystemKind::Fan, program::StageCost, 0, 12},
};

// Only the parameter interface is added, because EntryFixture already brings in testing::Test;
// TestWithParam would add a second copy of that base.
class LockedStage : public EntryFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedStage, TheClickDoesNothingAtAll)
{
    const LockCase& c = GetParam();
    open(c.kind, Units::None); // the lock is tested before the units
    h.state.tutorial.TutorialMode = 1;
    h.state.tutorial.StageLocked[c.stage] = 1;
    // The step, the caption and the boxes get recognisable values, so that a click which runs even
    // partly shows up. An unlocked click on Picture2, for instance, empties Text[6] before any
    // pick.
    h.state.program.CurrentEntryStep = program::StepCostPerKwh;
    f->lblText1.caption = "tutorial text";
    f->Text[6].text = "84.3";
    f->Text[13].text = "50";
    f->Text[23].text = "1,234.";
    if (c.picture != 0) {
        entry::ClickPicture(s, *f, c.picture);
    } else {
        entry::ClickText(s, *f, c.box);
    }
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_FALSE(f->Picture6.visible);
    EXPECT_EQ(f->lblText1.caption, "tutorial text");
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepCostPerKwh);
    EXPECT_EQ(h.state.program.UnitsWarningRepeat, 0);
    EXPECT_EQ(f->Text[6].text, "84.3");
    EXPECT_EQ(f->Text[13].text, "50");
    EXPECT_EQ(f->Text[23].text, "1,234.");
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryGuardedClick, LockedStage, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoxCase {
    SystemKind kind;
    int box;
    int step; // StepNone: the click begins nothing
};

const BoxCase kBoxCases[] = {
    {SystemKind::Fan, 3, program::StepMotorRating},
    {SystemKind::Pump, 4, program::StepDriveEfficiency},
    {SystemKind::Fan, 5, program::StepMotorRating},
    {SystemKind::Pump, 7, program::StepDensity},
    {SystemKind::Fan, 8, program::StepNone},
    {SystemKind::Fan, 9, program::StepNone},
    {SystemKind::Pump, 10, program::StepStaticHeadOnly},
    {SystemKind::Fan, 11, program::StepAnnualHours},
    {SystemKind::Pump, 12, program::StepCostPerKwh},
    {SystemKind::Fan, 13, program::StepPointCount},
    {SystemKind::Pump, 17, program::StepPointCount},
    {SystemKind::Fan, 18, program::StepPointCount},
    {SystemKind::Pump, 22, program::StepPointCount},
};

using BoxClicks = EntryFixture;

// Picture6 must be visible exactly when a step has begun. Boxes 8 and 9 on the fan screen are the
// two cases that begin nothing.
TEST_F(BoxClicks, EachBoxBeginsTheEntryOfItsPicture)
{
    for (const BoxCase& c : kBoxCases) {
        open(c.kind);
        entry::ClickText(s, *f, c.box);
        EXPECT_EQ(h.state.program.CurrentEntryStep, c.step) << "Text" << c.box;
        EXPECT_EQ(f->Picture6.visible, c.step != program::StepNone) << "Text" << c.box;
        // Cleared by hand so that a case expecting StepNone is not judged by the step of the case
        // before it, as when Text8 of the fan follows Text7 of the pump.
        h.state.program.CurrentEntryStep = program::StepNone;
    }
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// These boxes do not open a list of their own but run the whole chain of questions, as Picture3
// does. With No to both questions the chain ends at the pump efficiency.
TEST_F(BoxClicks, OnThePumpScreenTheFlowAndPressureBoxesStartTheCurveSelection)
{
    for (int box : {2, 8, 9}) {
        open(SystemKind::Pump);
        // The harness is shared by all three rounds, and the box numbers checked below count from
        // the first box of the round.
        h.dialogs.shown.clear();
        h.dialogs.expectMessage(Answer::No);
        h.dialogs.expectMessage(Answer::No);
        entry::ClickText(s, *f, box);
        expectBox(0, "Select Pump Curve", h.msg.MsgCurveQuestionPump, BoxStyle::YesNo);
        expectBox(1, "Calculate Motor Power rating",
                  h.msg.MsgMotorPowerQuestionPump + "\n\n" + h.msg.MsgMotorPowerNoPump,
                  BoxStyle::YesNo);
        EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepFanPumpEfficiency);
    }
}

// These boxes show results, so a click only disables them and keeps the text. Text[6] stays
// disabled even when the motor rating is stored in it.
TEST_F(BoxClicks, TheCalculatedRatingAndSavingsBoxesGreyThemselves)
{
    open(SystemKind::Fan);
    for (int box : {6, 23, 24}) {
        f->Text[box].text = "12.5";
        entry::ClickText(s, *f, box);
        EXPECT_FALSE(f->Text[box].enabled) << "Text" << box;
        EXPECT_EQ(f->Text[box].text, "12.5") << "Text" << box;
    }
    EXPECT_FALSE(f->Picture6.visible);

    // A greyed rating box still shows what a later store writes into it.
    entry::ClickPicture(s, *f, 2);
    pick("75");
    EXPECT_EQ(f->Text[6].text, "75");
    EXPECT_FALSE(f->Text[6].enabled);
}

TEST_F(BoxClicks, ADisabledBoxTakesNoClick)
{
    open(SystemKind::Fan);
    f->Text[11].enabled = false;
    entry::ClickText(s, *f, 11);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepNone);
    EXPECT_FALSE(f->Picture6.visible);
}

// Every box text and entered field, to show that a pick changed nothing.
struct Snapshot {
    std::array<std::string, 25> texts;
    program::ComparisonInputs inputs;
    program::OperatingProfile profile;
    int step;

    // Fields are compared one by one, so a new input field is watched only after it has been added
    // here. The peak pressure and the curve exponents are not part of the comparison.
    friend bool operator==(const Snapshot& a, const Snapshot& b)
    {
        return a.texts == b.texts && a.step == b.step &&
               a.inputs.DriveEfficiencyPct == b.inputs.DriveEfficiencyPct &&
               a.inputs.MotorRatingSelected == b.inputs.MotorRatingSelected &&
               a.inputs.MotorEfficiencyPct == b.inputs.MotorEfficiencyPct &&
               a.inputs.FanPumpEfficiencyPct == b.inputs.FanPumpEfficiencyPct &&
               a.inputs.DensityRatio == b.inputs.DensityRatio &&
               a.inputs.MaxFlow == b.inputs.MaxFlow &&
               a.inputs.MaxPressure == b.inputs.MaxPressure &&
               a.inputs.StaticHeadPct == b.inputs.StaticHeadPct &&
               a.inputs.AnnualHours == b.inputs.AnnualHours &&
               a.inputs.CostPerKwhCents == b.inputs.CostPerKwhCents &&
               a.profile.ProfilePointsLeft == b.profile.ProfilePointsLeft &&
               a.profile.FlowPct == b.profile.FlowPct && a.profile.TimePct == b.profile.TimePct;
    }
};

using ListPicks = EntryFixture;

// Copies the state by value, so later changes to the form do not reach the snapshot. The texts
// keep the box number as index; elements 0 and 1 stay empty.
Snapshot Take(const testing_support::Harness& h, const program::ComparisonForm& f)
{
    Snapshot snap{{}, h.state.inputs, h.state.profile, h.state.program.CurrentEntryStep};
    for (int box = 2; box <= 24; ++box) {
        snap.texts[static_cast<std::size_t>(box)] = f.Text[box].text;
    }
    return snap;
}

// The lists hold two items, so the valid indexes are 0 and 1: -1 means no selection, 2 is just
// past the end and 7 far beyond it. The check is repeated for each step because each one stores
// into different fields.
TEST_F(ListPicks, APickWithNoItemUnderItChangesNothing)
{
    const int steps[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 91};
    for (int step : steps) {
        open(SystemKind::Fan);
        // A count above 0, so that a pick wrongly taken as a profile point could change it.
        h.state.profile.ProfilePointsLeft = 2;
        h.state.program.CurrentEntryStep = step;
        for (forms::ListBox* list : {&f->List1, &f->List2}) {
            list->items = {"5", "4"};
            list->visible = true;
        }
        f->Picture6.visible = true;
        const Snapshot before = Take(h, *f);

        entry::PickList1(s, *f, -1);
        entry::PickList1(s, *f, 2);
        entry::PickList2(s, *f, 7);
        entry::DispatchListPick(s, *f); // nothing selected
        EXPECT_TRUE(Take(h, *f) == before) << "step " << step;
        // The entry must still be open, so that the user can pick again.
        EXPECT_TRUE(f->Picture6.visible) << "step " << step;
    }
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// The pick must not even mark an item as selected: the index stays at -1.
TEST_F(ListPicks, AHiddenListTakesNoPick)
{
    open(SystemKind::Fan);
    entry::ClickPicture(s, *f, 1);
    f->List1.visible = false;
    entry::PickList1(s, *f, 0);
    EXPECT_EQ(f->Text[4].text, "");
    EXPECT_EQ(f->List1.selected, -1);
}

TEST_F(ListPicks, WithoutACurrentStepAPickDoesNothingAndTheListStaysOpen)
{
    // None of these numbers is among the steps of the test with empty picks above. The list is
    // opened through a real click first, so the pick itself is valid and only the step is not.
    for (int step : {0, 1, 23, 90}) {
        open(SystemKind::Pump);
        entry::ClickPicture(s, *f, 1);
        h.state.program.CurrentEntryStep = step;
        const Snapshot before = Take(h, *f);
        entry::PickList1(s, *f, 0);
        EXPECT_TRUE(Take(h, *f) == before) << "step " << step;
        EXPECT_TRUE(f->List1.visible) << "step " << step;
    }
}

} // namespace
