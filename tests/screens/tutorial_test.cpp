// The tutorial's steps one tick at a time: what shows while their boxes are
// up, the steps outside 1 to 11, the blink, the Back menu and the last step's
// clearing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "screens/picture_presets.h"
#include "support/pictures.h"

namespace {

using engine::SystemKind;
using forms::Answer;
using screens_test::OpenScreen;

using testing_support::kAllHidden;
using testing_support::kAllShown;
using testing_support::Shown;
using testing_support::ShownOf;

// What the screen shows behind a tutorial box.
struct Behind {
    Shown pictures;
    std::string status;
    bool calculate;
    bool report;
    int mode;
};

// Each test runs once per kind of system. SetUp opens the screen with 1, which leaves TutorialMode
// at 1, and Perform then puts the tutorial at any step without playing the ones before it.
class Tutorial : public ::testing::TestWithParam<SystemKind> {
  protected:
    void SetUp() override
    {
        o.open(GetParam(), 1);
        // The hook runs inside a step, while its box is up, so each record holds what the step had
        // done before that box and nothing it does afterwards. A later read of the form would show
        // only the end state.
        o.h.dialogs.whileShown = [this](const testing_support::ShownBox&) {
            const program::ComparisonForm& form = f();
            behind.push_back({ShownOf(form), form.lblText1.caption, form.mnucalculate.enabled,
                              form.mnureport.enabled, o.h.state.tutorial.TutorialMode});
        };
    }

    program::ComparisonForm& f() { return o.form(); }
    program::TutorialState& t() { return o.h.state.tutorial; }

    // Performs `step` with every box it shows answered.
    void Perform(int step, int boxes)
    {
        // Writing the counter directly skips the earlier steps, so a test must itself set up
        // whatever such a step would have left behind.
        t().CurrentTutorialStep = step;
        for (int n = 0; n < boxes; ++n) {
            o.h.dialogs.expectMessage(Answer::Ok);
        }
        behind.clear();
        o.screen->tickTimer1();
    }

    OpenScreen o;
    std::vector<Behind> behind;
};

TEST_P(Tutorial, BoxesOfSteps2To9ShowOverAllPicturesAndThePreviousInstruction)
{
    const bool fan = GetParam() == SystemKind::Fan;
    struct Case {
        int step;
        int boxes;
    };
    // Step 3 shows a box on the pump screen only. On the fan screen the loop over the records then
    // runs zero times, and just the changed caption is checked.
    const Case cases[] = {{3, fan ? 0 : 1}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        screens::ShowOnlyMotorPicture(f());
        // With all pictures hidden at the start, finding them all shown behind a box proves that
        // the step itself showed them before opening it.
        screens::HideAllPictures(f());
        // A text of the test's own: still there behind the box and gone after the tick, it shows
        // that the step writes its new instruction after its last box.
        f().lblText1.caption = "before";
        Perform(c.step, c.boxes);
        ASSERT_EQ(behind.size(), static_cast<std::size_t>(c.boxes));
        for (std::size_t n = 0; n < behind.size(); ++n) {
            // Step 4's first box comes before the pictures all show.
            const bool lead = c.step == 4 && n == 0;
            EXPECT_EQ(behind[n].pictures, lead ? kAllHidden : kAllShown) << "box " << n + 1;
            EXPECT_EQ(behind[n].status, "before");
        }
        EXPECT_NE(f().lblText1.caption, "before");
    }
}

TEST_P(Tutorial, Step4JoinsItsFourthAndFifthTextsWithoutALineFeed)
{
    Perform(4, 2);
    // Index 1 is the second box of the step. The two texts must meet as "pump, or selecting", so a
    // line feed between them would make the search fail.
    const std::string& text = o.h.dialogs.shown.at(1).text;
    const std::string machine = GetParam() == SystemKind::Fan ? "fan" : "pump";
    EXPECT_NE(text.find("a calculation of power needed to run the " + machine +
                        ", or selecting efficiency only and let the program 'reverse' calculate"),
              std::string::npos)
        << text;
}

TEST_P(Tutorial, Step10DisablesTheMenusBeforeItsBoxAndWaitsForTheReportWindow)
{
    f().mnucalculate.enabled = true;
    f().mnureport.enabled = true;
    f().Timer1.intervalMs = 200;
    screens::HideAllPictures(f());
    f().lblText1.caption = "Select Report on the command line.";
    Perform(10, 1);
    ASSERT_EQ(behind.size(), 1u);
    EXPECT_FALSE(behind[0].calculate);
    EXPECT_FALSE(behind[0].report);
    // The counter is already on 11 but Timer1 is stopped, so step 11 does not follow by itself:
    // something else has to start the timer again.
    EXPECT_EQ(t().CurrentTutorialStep, 11);
    EXPECT_FALSE(f().Timer1.enabled);
    EXPECT_EQ(ShownOf(f()), kAllHidden);
    EXPECT_EQ(f().lblText1.caption, "Select Report on the command line.");
    EXPECT_EQ(t().StageWaiting, (std::array<int, program::kStages>{}));
}

TEST_P(Tutorial, Step11ShowsItsBoxBeforeItClearsTheScreen)
{
    screens::HideAllPictures(f());
    Perform(11, 1);
    ASSERT_EQ(behind.size(), 1u);
    // Behind the box the pictures are still hidden and the mode is still 1; after the tick all
    // pictures show and the mode is 0. The two sets of checks together fix the order.
    EXPECT_EQ(behind[0].pictures, kAllHidden);
    EXPECT_EQ(behind[0].mode, 1);
    EXPECT_FALSE(behind[0].calculate);
    EXPECT_EQ(ShownOf(f()), kAllShown);
    EXPECT_EQ(t().TutorialMode, 0);
}

// Left open, a list would write its pick into the table the last step cleared.
TEST_P(Tutorial, Step11ClosesAnOpenListAndEndsItsEntry)
{
    t().StageLocked[program::StageUnits] = 0;
    t().StageLocked[program::StageDrive] = 0;
    o.screen->clickOption(3);
    o.screen->clickPicture(1);
    ASSERT_TRUE(f().List1.visible);
    ASSERT_EQ(o.h.state.program.CurrentEntryStep, program::StepDriveEfficiency);

    Perform(11, 1);
    EXPECT_FALSE(f().Picture6.visible);
    EXPECT_FALSE(f().List1.visible);
    EXPECT_TRUE(f().List1.items.empty());
    EXPECT_EQ(o.h.state.program.CurrentEntryStep, program::StepNone);
    EXPECT_EQ(f().lblText1.caption, o.h.msg.MsgHintScreenStart);
    EXPECT_EQ(o.h.state.program.StatusText, o.h.msg.MsgHintScreenStart);
    // A pick arriving after the clearing must find no entry to write to, so the box stays empty
    // and the efficiency stays 0.
    o.screen->pickList1(0);
    EXPECT_EQ(f().Text[4].text, "");
    EXPECT_EQ(o.h.state.inputs.DriveEfficiencyPct, engine::Value(0));
}

TEST_P(Tutorial, StepsFrom12OnDoNothing)
{
    for (int step : {12, 13, 99}) {
        SCOPED_TRACE(step);
        // Timer1 is on beforehand because such a tick does stop it, while the counter, the
        // pictures and the caption stay as they were.
        f().Timer1.enabled = true;
        f().Timer1.intervalMs = 200;
        f().lblText1.caption = "free use";
        const Shown pictures = ShownOf(f());
        Perform(step, 0);
        EXPECT_TRUE(o.h.dialogs.shown.empty());
        EXPECT_EQ(t().CurrentTutorialStep, step);
        EXPECT_FALSE(f().Timer1.enabled);
        EXPECT_EQ(ShownOf(f()), pictures);
        EXPECT_EQ(f().lblText1.caption, "free use");
        EXPECT_FALSE(f().mnuback.enabled);
        EXPECT_FALSE(f().Timer2.enabled);
    }
}

TEST_P(Tutorial, AStepOf0OrLessIsPerformedAsStep1)
{
    for (int step : {0, -3}) {
        SCOPED_TRACE(step);
        Perform(step, 2);
        // The counter goes up by one from its own value and is not set to 2: 0 becomes 1 and -3
        // becomes -2, though both ticks did the work of step 1.
        EXPECT_EQ(t().CurrentTutorialStep, step + 1);
        EXPECT_EQ(t().StageWaiting[program::StageUnits], 1);
        EXPECT_TRUE(f().Timer2.enabled);
        EXPECT_EQ(ShownOf(f()), kAllHidden);
    }
}

TEST_P(Tutorial, TheUnitsLabelBlinksRedAndBlackAndAnyOtherColourTurnsRed)
{
    const std::string statusText = o.h.state.program.StatusText;
    const std::pair<forms::Color, forms::Color> blinks[] = {
        {forms::kBlack, forms::kRed}, {forms::kRed, forms::kBlack}, {forms::kBlue, forms::kRed}};
    for (const auto& [from, to] : blinks) {
        f().Label[5].foreColor = from;
        // Each blink writes the units instruction again, so a hint put into this label lasts only
        // until the next tick.
        f().lblText1.caption = "a hover hint";
        f().Timer2.enabled = true;
        o.screen->tickTimer2();
        EXPECT_EQ(f().Label[5].foreColor, to);
        EXPECT_EQ(f().lblText1.caption, "Select a unit of measure to be used when entering data.");
        EXPECT_TRUE(f().Timer2.enabled);
        EXPECT_EQ(f().Timer2.intervalMs, 500);
    }
    EXPECT_EQ(o.h.state.program.StatusText, statusText);
    EXPECT_EQ(f().lblText1.foreColor, forms::kBlue);
}

TEST_P(Tutorial, EachBackItemPerformsItsStepAtTheNextTick)
{
    const bool fan = GetParam() == SystemKind::Fan;
    struct Case {
        int item;
        int step;
        program::TutorialStage stage;
        int boxes;
        Shown pictures;
    };
    // Item n leads to step n + 1. The last two rows cross over: the hours stage shows the sixth
    // flag of Shown and the cost stage the fifth.
    const Case cases[] = {
        {1, 2, program::StageDrive, 0, {true, false, false, false, false, false}},
        {2, 3, program::StageMotor, fan ? 0 : 1, {false, true, false, false, false, false}},
        {3, 4, program::StageSystem, 2, {false, false, true, false, false, false}},
        {4, 5, program::StageProfile, 1, {false, false, false, true, false, false}},
        {5, 6, program::StageHours, 1, {false, false, false, false, false, true}},
        {6, 7, program::StageCost, 1, {false, false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        // Step 10 and a stopped timer are a state no row expects, so both values checked after the
        // click must come from the click.
        t().CurrentTutorialStep = 10;
        f().Timer1.enabled = false;
        o.screen->clickMnuBack(c.item);
        EXPECT_EQ(t().CurrentTutorialStep, c.step);
        EXPECT_TRUE(f().Timer1.enabled);
        for (int n = 0; n < c.boxes; ++n) {
            o.h.dialogs.expectMessage(Answer::Ok);
        }
        o.screen->tickTimer1();
        EXPECT_EQ(t().CurrentTutorialStep, c.step + 1);
        EXPECT_EQ(t().StageWaiting[c.stage], 1);
        EXPECT_EQ(t().StageLocked[c.stage], 0);
        EXPECT_EQ(ShownOf(f()), c.pictures);
        EXPECT_TRUE(f().mnuback.enabled);
    }
    for (int item : {0, 7}) {
        t().CurrentTutorialStep = 10;
        o.screen->clickMnuBack(item);
        EXPECT_EQ(t().CurrentTutorialStep, 10);
        EXPECT_FALSE(f().Timer1.enabled);
    }
}

// Back > Drive Efficiency while the Calculate stage waits: the fan screen
// keeps its Calculate button, the pump screen hides it.
TEST_P(Tutorial, BackToTheDriveKeepsCalculateOnTheFanScreenOnly)
{
    Perform(8, 1);
    ASSERT_TRUE(f().Command5.visible);
    o.screen->clickMnuBack(1);
    o.screen->tickTimer1();
    EXPECT_EQ(f().Command5.visible, GetParam() == SystemKind::Fan);
    EXPECT_FALSE(f().mnucalculate.enabled);
    // Going back leaves the Calculate stage waiting and unlocked on both screens, although its
    // menu item is off. Only the visibility of the button depends on the kind.
    EXPECT_EQ(t().StageWaiting[program::StageCalc], 1);
    EXPECT_EQ(t().StageLocked[program::StageCalc], 0);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, Tutorial,
                         ::testing::Values(SystemKind::Fan, SystemKind::Pump),
                         [](const ::testing::TestParamInfo<SystemKind>& info) {
                             return std::string(screens_test::KindName(info.param));
                         });

} // namespace
