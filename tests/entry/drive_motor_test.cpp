/*
 * Follows the single-value entries for drive, motor, annual hours and energy cost from the picture
 * click to the stored pick. A click shows any advice boxes, sets the step and fills List1; the
 * pick stores the item in the inputs and in its box, then closes the list or offers the next one.
 * The last tests run the same entries once in the tutorial and once in free use, to show that the
 * stage flags and the timer react only in the tutorial.
 */
#include <string>

#include "entry/steps.h"
#include "entry_fixture.h"
#include "program/comparison_form.h"

namespace {

using engine::SystemKind;
using entry_testing::EntryFixture;
using entry_testing::kIdle;
using entry_testing::Units;
using forms::BoxStyle;

const std::string kPara = "\n\n";

using DriveMotorEntries = EntryFixture;

TEST_F(DriveMotorEntries, DrivePickStoresTheTextAndEndsTheEntry)
{
    open(SystemKind::Fan);
    entry::ClickPicture(s, *f, 1);
    pick("99.5");

    // The input keeps the item as text, not as a number, so the box can show it exactly as it
    // stood in the list.
    EXPECT_EQ(h.state.inputs.DriveEfficiencyPct, engine::Value("99.5"));
    EXPECT_EQ(f->Text[4].text, "99.5");
    EXPECT_EQ(h.state.program.StatusText, kIdle);
    expectIdle();
    // The step stays, but a second pick has no list to land on.
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepDriveEfficiency);
    entry::PickList1(s, *f, 0);
    EXPECT_EQ(f->Text[4].text, "99.5");
}

// The motor entry takes two picks. The rating goes to Text[5] and also to Text[6], where it
// replaces a calculated rating, and then the efficiency list opens by itself.
TEST_F(DriveMotorEntries, MotorRatingPickFillsBothRatingBoxesAndOffersTheEfficiency)
{
    open(SystemKind::Fan, Units::Metric);
    // Values of an earlier calculation, which the click has to clear from the boxes.
    f->Text[6].text = "84.3";
    f->Text[8].text = "17797";
    f->Text[9].text = "25";
    h.state.inputs.MaxFlow = 17797;
    entry::ClickPicture(s, *f, 2);

    // Emptied at the click, before any pick; the records keep their values.
    EXPECT_EQ(f->Text[6].text, "");
    EXPECT_EQ(f->Text[8].text, "");
    EXPECT_EQ(f->Text[9].text, "");
    EXPECT_EQ(h.state.inputs.MaxFlow, engine::Value(17797));

    pick("37.5");
    EXPECT_EQ(h.state.inputs.MotorRatingSelected, engine::Value("37.5"));
    EXPECT_EQ(f->Text[5].text, "37.5");
    EXPECT_EQ(f->Text[6].text, "37.5");
    expectOffered(program::StepMotorEfficiency,
                  "Select a value of motor efficiency from the list by clicking on that value.");
    EXPECT_EQ(f->List1.items.size(), 39U);

    // The second pick needs no further click, because the first one has already moved the step to
    // the motor efficiency.
    pick("95.5");
    EXPECT_EQ(h.state.inputs.MotorEfficiencyPct, engine::Value("95.5"));
    EXPECT_EQ(f->Text[3].text, "95.5");
    expectIdle();
}

// The item "10." keeps its trailing point in both the input and the box; turning it into a number
// on the way would lose it.
TEST_F(DriveMotorEntries, HoursAndCostPicksKeepTheListText)
{
    open(SystemKind::Pump, Units::UK);
    entry::ClickPicture(s, *f, 8);
    pick("8736");
    EXPECT_EQ(h.state.inputs.AnnualHours, engine::Value("8736"));
    EXPECT_EQ(f->Text[11].text, "8736");
    expectIdle();

    entry::ClickPicture(s, *f, 5);
    pick("10.");
    EXPECT_EQ(h.state.inputs.CostPerKwhCents, engine::Value("10."));
    EXPECT_EQ(f->Text[12].text, "10.");
    expectIdle();
}

// Storing a pick makes a disabled entry box usable again. The calculated rating box Text[6]
// behaves differently and stays disabled.
TEST_F(DriveMotorEntries, AStoreEnablesItsBox)
{
    open(SystemKind::Fan);
    f->Text[4].enabled = false;
    entry::ClickPicture(s, *f, 1);
    pick("90");
    EXPECT_TRUE(f->Text[4].enabled);
}

// There is only one current step, so the second click replaces the first. The list is refilled
// with the hours, and the abandoned rating leaves its box empty.
TEST_F(DriveMotorEntries, ClickingAnotherPictureAbandonsTheOpenStep)
{
    open(SystemKind::Fan);
    entry::ClickPicture(s, *f, 2);
    entry::ClickPicture(s, *f, 8);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepAnnualHours);
    EXPECT_EQ(f->List1.items.front(), "8760");
    EXPECT_EQ(f->Text[5].text, "");
}

TEST_F(DriveMotorEntries, DriveAdviceWithCommentsOnShowsFourBoxesBeforeTheList)
{
    open(SystemKind::Fan);
    // The flag is inverted: 0 means that the comments are shown.
    h.state.program.CommentsOff = 0;
    // One answer for each advice box. They are queued before the click because all four boxes
    // appear before ClickPicture returns.
    for (int i = 0; i < 4; ++i) {
        h.dialogs.expectMessage(forms::Answer::Ok);
    }
    entry::ClickPicture(s, *f, 1);

    const auto& m = h.msg;
    const std::string title = "Understanding the characteristics of PWM AC drive efficiency";
    ASSERT_EQ(h.dialogs.shown.size(), 4U);
    // The expected text mirrors the paragraphs: pieces joined with kPara are separated by a blank
    // line, pieces joined directly run on in the same paragraph.
    expectBox(0, title + " 1/4",
              m.MsgDriveEffGuide1Text1 + kPara + m.MsgDriveEffGuide1Text2 + kPara +
                  m.MsgDriveEffGuide1Text3 + m.MsgDriveEffGuide1Text4 + kPara +
                  m.MsgDriveEffGuide1Text5 + kPara + m.MsgDriveEffGuide1Text6,
              BoxStyle::Information);
    expectBox(1, title + " 2/4",
              m.MsgDriveEffGuide2Text1 + m.MsgDriveEffGuide2Text2 + kPara +
                  m.MsgDriveEffGuide2Text3 + m.MsgDriveEffGuide2Text4 + kPara +
                  m.MsgDriveEffGuide2Text5 + kPara + m.MsgDriveEffGuide2Text6,
              BoxStyle::Information);
    expectBox(2, title + " 3/4",
              m.MsgDriveEffGuide3Text1 + kPara + m.MsgDriveEffGuide3Text2 + kPara +
                  m.MsgDriveEffGuide3Text3 + kPara + m.MsgDriveEffGuide3Text4 + kPara +
                  m.MsgDriveEffGuide3Text5 + kPara + m.MsgDriveEffGuide3Text6,
              BoxStyle::Information);
    expectBox(3, title + " 4/4",
              m.MsgDriveEffGuide4Text1 + kPara + m.MsgDriveEffGuide4Text2 + kPara +
                  m.MsgDriveEffGuide4Text3 + m.MsgDriveEffGuide4Text4 + kPara +
                  m.MsgDriveEffGuide4Text5 + m.MsgDriveEffGuide4Text6,
              BoxStyle::Information);
    // The list is filled after the last advice box has been answered.
    EXPECT_EQ(f->List1.items.size(), 31U);
}

// Unlike the drive advice, the three boxes share one title without a page count. In the second and
// third box the heading "EXAMPLE:" is followed by a single line break, so the example stands
// directly below it.
TEST_F(DriveMotorEntries, MotorAdviceWithCommentsOnShowsThreeBoxes)
{
    open(SystemKind::Pump);
    h.state.program.CommentsOff = 0;
    for (int i = 0; i < 3; ++i) {
        h.dialogs.expectMessage(forms::Answer::Ok);
    }
    entry::ClickPicture(s, *f, 2);

    const auto& m = h.msg;
    const std::string title = "Estimating the motor rating";
    ASSERT_EQ(h.dialogs.shown.size(), 3U);
    expectBox(0, title,
              m.MsgRatingGuide1Text1 + kPara + m.MsgRatingGuide1Text2 + kPara +
                  m.MsgRatingGuide1Text3 + kPara + m.MsgRatingGuide1Text4 + kPara +
                  m.MsgRatingGuide1Text5,
              BoxStyle::Information);
    expectBox(1, title,
              m.MsgRatingGuide2Text1 + kPara + m.MsgRatingGuide2Text2 + kPara + "EXAMPLE:\n" +
                  m.MsgRatingGuide2Text4 + kPara + m.MsgRatingGuide2Text5 + kPara +
                  m.MsgRatingGuide2Text6,
              BoxStyle::Information);
    expectBox(2, title,
              m.MsgRatingGuide3Text1 + kPara + m.MsgRatingGuide3Text2 + kPara + "EXAMPLE:\n" +
                  m.MsgRatingGuide3Text4 + kPara + m.MsgRatingGuide3Text5 + kPara +
                  m.MsgRatingGuide3Text6,
              BoxStyle::Information);
    EXPECT_EQ(f->List1.items.front(), "1");
}

// No answers are queued, because neither click may ask for one.
TEST_F(DriveMotorEntries, CommentsOffShowsNoAdvice)
{
    open(SystemKind::Fan);
    h.state.program.CommentsOff = 1;
    entry::ClickPicture(s, *f, 1);
    entry::ClickPicture(s, *f, 2);
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// A pick that completes a stage, from the picture click on.
struct HandOffCase {
    const char* name;
    program::TutorialStage stage;
    int picture;
    std::vector<const char*> picks;
};

void PrintTo(const HandOffCase& c, std::ostream* os)
{
    *os << c.name;
}

const HandOffCase kHandOffCases[] = {
    {"drive", program::StageDrive, 1, {"95"}},
    {"motor", program::StageMotor, 2, {"100", "95"}},
    {"hours", program::StageHours, 8, {"2016"}},
    {"cost", program::StageCost, 5, {"10."}},
};

class StageHandOffs : public EntryFixture, public ::testing::WithParamInterface<HandOffCase> {};

// The timer must stay off until the last item. For the motor stage this means that the rating
// "100" alone hands nothing on; the efficiency "95" starts the timer, locks the stage and clears
// the wait.
TEST_P(StageHandOffs, InTheTutorialTheCompletingPickRearmsTheTimerAndLocksTheStage)
{
    const HandOffCase& c = GetParam();
    open(SystemKind::Fan);
    waitFor(c.stage);
    entry::ClickPicture(s, *f, c.picture);
    for (std::size_t i = 0; i < c.picks.size(); ++i) {
        EXPECT_FALSE(f->Timer1.enabled) << "handed on before the last pick";
        pick(c.picks[i]);
    }
    EXPECT_TRUE(f->Timer1.enabled);
    EXPECT_EQ(f->Timer1.intervalMs, 200);
    EXPECT_EQ(h.state.tutorial.StageLocked[c.stage], 1);
    EXPECT_EQ(h.state.tutorial.StageWaiting[c.stage], 0);
}

// The same picks with a waiting flag set but the tutorial not running. The hand-off must depend on
// the tutorial mode and not on the flag alone, so the flag stays 1 and the timer stays off.
TEST_P(StageHandOffs, InFreeUseTheSamePicksChangeNoTutorialFlag)
{
    const HandOffCase& c = GetParam();
    open(SystemKind::Pump);
    h.state.tutorial.StageWaiting[c.stage] = 1; // a wait left over does not count
    entry::ClickPicture(s, *f, c.picture);
    for (const char* item : c.picks) {
        pick(item);
    }
    EXPECT_FALSE(f->Timer1.enabled);
    EXPECT_EQ(h.state.tutorial.StageLocked[c.stage], 0);
    EXPECT_EQ(h.state.tutorial.StageWaiting[c.stage], 1);
}

INSTANTIATE_TEST_SUITE_P(DriveMotorHoursCost, StageHandOffs, ::testing::ValuesIn(kHandOffCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
