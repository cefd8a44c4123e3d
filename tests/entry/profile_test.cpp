#include <string>

#include "entry/steps.h"
#include "entry_fixture.h"
#include "program/comparison_form.h"

namespace {

using engine::SystemKind;
using engine::Value;
using entry_testing::EntryFixture;
using forms::Answer;
using forms::BoxStyle;

// Points count from 1, and remaining is 100 less the times already accepted: after 30 at the first
// point, the second prompt says 70.
std::string TimePrompt(int point, int remaining)
{
    return "Select a value for time" + std::to_string(point) +
           " in percent from the list by clicking on that value. Time remaining = " +
           std::to_string(remaining);
}

std::string FlowPrompt(int point)
{
    return "Select a value for flow" + std::to_string(point) +
           " in percent of maximum flow from the list by clicking on that value.";
}

class ProfileEntry : public EntryFixture {
  protected:
    // Runs before each test body with the default US units, so waitFor and start can use the form
    // without a call to open.
    void SetUp() override { open(SystemKind::Fan); }

    void start(const std::string& count)
    {
        entry::ClickPicture(s, *f, 4);
        pickCount(count);
    }

    // Picks flow and time for each point in turn.
    void enter(std::initializer_list<std::pair<const char*, const char*>> points)
    {
        // Each pick depends on the list loaded by the one before, so flow must come before time. A
        // missing row ends only that pick call; the remaining picks still run.
        for (const auto& [flow, time] : points) {
            pick(flow);
            pick(time);
        }
    }

    void expectComplete()
    {
        expectIdle();
        // The number 0 is expected even when the times reach 100 early and chosen points were left
        // unentered.
        EXPECT_EQ(h.state.profile.ProfilePointsLeft, Value(0));
    }
};

TEST_F(ProfileEntry, TheCountIsOfferedInTheSecondList)
{
    entry::ClickPicture(s, *f, 4);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepPointCount);
    EXPECT_TRUE(f->Picture6.visible);
    EXPECT_EQ(f->Picture6.rect.height, 1100);
    EXPECT_TRUE(f->List2.visible);
    EXPECT_FALSE(f->List1.visible);
    EXPECT_EQ(f->List2.items, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(f->lblText1.caption,
              "Select how many points in the profile by clicking on that value.");

    pickCount("2");
    EXPECT_FALSE(f->List2.visible);
    EXPECT_EQ(h.state.profile.ProfilePointsLeft, Value("2"));
    expectOffered(program::StepFlow1, FlowPrompt(1));
    EXPECT_EQ(f->List1.items.size(), 101U);
}

TEST_F(ProfileEntry, EachTimePromptTellsTheTimeRemaining)
{
    start("3");
    pick("90");
    expectOffered(program::StepTime1, TimePrompt(1, 100));
    EXPECT_EQ(f->List1.items.back(), "100");
    pick("30");
    expectOffered(program::StepFlow2, FlowPrompt(2));
    // From the second point on, the flow list starts at 99 and the time list ends at 99, while the
    // first time list reaches 100.
    EXPECT_EQ(f->List1.items.front(), "99");
    pick("60");
    expectOffered(program::StepTime2, TimePrompt(2, 70));
    // The list is not cut to the 70 that remain. A larger time can therefore be picked, and the
    // total has to be checked after the pick.
    EXPECT_EQ(f->List1.items.back(), "99");
}

TEST_F(ProfileEntry, ARepeatedFlowIsRefusedAndOfferedAgainFromOneHundred)
{
    start("3");
    enter({{"80", "30"}});
    h.dialogs.expectMessage(Answer::Ok);
    pick("80");

    ASSERT_EQ(h.dialogs.shown.size(), 1U);
    expectBox(0, "Flow2 Entry Error",
              "Duplicate entry in flow2. Change value to different flow percentage.",
              BoxStyle::Exclamation);
    EXPECT_EQ(f->Text[14].text, "");
    // Back at 0 when pick returns, so the rejection cannot carry over into the next flow pick.
    EXPECT_EQ(h.state.profile.DuplicateFlowRejected, 0);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepFlow2);
    EXPECT_TRUE(f->List1.visible);
    // The repeated offer starts at 100, unlike the first offer for this point, which starts at 99.
    // The pick of 100 below relies on that.
    EXPECT_EQ(f->List1.items.front(), "100");
    // The label keeps the flow instruction while StatusText is the idle hint.
    EXPECT_EQ(f->lblText1.caption, FlowPrompt(2));

    pick("100");
    EXPECT_EQ(f->Text[14].text, "100") << "shown whole beyond its typed length";
    expectOffered(program::StepTime2, TimePrompt(2, 70));
}

TEST_F(ProfileEntry, ADuplicateOfAnyEarlierPointIsRefused)
{
    start("3");
    enter({{"90", "30"}, {"70", "30"}});
    h.dialogs.expectMessage(Answer::Ok);
    // 90 matches the first flow, not the 70 just before it, so a check against the previous point
    // alone would let it through.
    pick("90");
    expectBox(0, "Flow3 Entry Error",
              "Duplicate entry in flow3. Change value to different flow percentage.",
              BoxStyle::Exclamation);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepFlow3);
}

TEST_F(ProfileEntry, TimesOverOneHundredAreRefusedAndOfferedAgain)
{
    start("2");
    enter({{"50", "40"}});
    pick("60");
    h.dialogs.expectMessage(Answer::Ok);
    // 40 + 70 = 110, which is over the limit. The answer is queued first because the box opens
    // during the pick.
    pick("70");

    expectBox(0, "Time2 Entry Error",
              "Percent time equals 110%\n\nSelect Time for a total no greater than 100%",
              BoxStyle::Exclamation);
    EXPECT_EQ(h.state.profile.TimeTotalPct, 110);
    EXPECT_EQ(h.state.profile.TimeTotalOver, 0) << "the next flow begin used it up";
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepTime2);
    EXPECT_EQ(f->List1.items.size(), 101U);
    EXPECT_EQ(f->Text[19].text, "");
    // One of two points is done; the refused time must not count the second one down.
    EXPECT_EQ(h.state.profile.ProfilePointsLeft, Value(1));

    // 40 + 60 = 100 completes the profile, which shows that the refused 70 no longer counts in the
    // total.
    pick("60");
    EXPECT_EQ(f->Text[19].text, "60");
    expectComplete();
}

TEST_F(ProfileEntry, OverOneHundredAtTheFifthTimeLeavesNoFlag)
{
    start("5");
    enter({{"100", "20"}, {"90", "20"}, {"80", "20"}, {"70", "20"}});
    pick("60");
    h.dialogs.expectMessage(Answer::Ok);
    // Four times 20 is 80, and 21 more makes 101, the smallest total that is refused. No sixth
    // flow follows to use up the flag, so it has to be cleared on this path too.
    pick("21");
    expectBox(0, "Time5 Entry Error",
              "Percent time equals 101%\n\nSelect Time for a total no greater than 100%",
              BoxStyle::Exclamation);
    EXPECT_EQ(h.state.profile.TimeTotalOver, 0);
    pick("20");
    EXPECT_EQ(f->Text[22].text, "20");
    expectComplete();
}

TEST_F(ProfileEntry, AShortTotalAtTheLastPointOffersItsTimeAgain)
{
    start("3");
    enter({{"90", "20"}, {"70", "30"}});
    pick("50");
    h.dialogs.expectMessage(Answer::Ok);
    // 20 + 30 + 10 = 60. A total below 100 is normal at earlier points and becomes an error only
    // at the last one.
    pick("10");

    expectBox(0, "Total Time Error", "Percent time equals 60%\n\nTotal Time is less than 100%",
              BoxStyle::Exclamation);
    EXPECT_EQ(f->Text[20].text, "");
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepTime3);
    EXPECT_TRUE(f->List1.visible);
    EXPECT_EQ(f->List1.items.size(), 101U);
    EXPECT_EQ(h.state.profile.TimeTotalShort, 0);

    // 20 + 30 + 50 = 100. Had the rejected 10 stayed in the sum, this would be 110 and refused.
    pick("50");
    EXPECT_EQ(f->Text[20].text, "50");
    expectComplete();
}

TEST_F(ProfileEntry, OnePointGetsAllTheTimeAtOnce)
{
    waitFor(program::StageProfile);
    start("1");
    EXPECT_FALSE(f->Timer1.enabled);
    // Only the flow is picked: with a single point there is no time to choose, and 100 is stored
    // as a number rather than as list text.
    pick("70");

    EXPECT_EQ(f->Text[13].text, "70");
    EXPECT_EQ(f->Text[18].text, "100");
    EXPECT_EQ(h.state.profile.TimePct[0], Value(100));
    expectComplete();
    EXPECT_TRUE(f->Timer1.enabled);
    EXPECT_EQ(h.state.tutorial.StageLocked[program::StageProfile], 1);
    EXPECT_EQ(h.state.tutorial.StageWaiting[program::StageProfile], 0);
}

TEST_F(ProfileEntry, CompletingInFreeUseChangesNoTutorialFlag)
{
    h.state.tutorial.StageWaiting[program::StageProfile] = 1;
    start("1");
    pick("70");
    expectComplete();
    EXPECT_FALSE(f->Timer1.enabled);
    EXPECT_EQ(h.state.tutorial.StageWaiting[program::StageProfile], 1);
}

TEST_F(ProfileEntry, TheCountHidesThePointsNotInUseAndALaterCountShowsThemAgain)
{
    // Filled beforehand so that the check below can tell the two cleared entries from the three
    // that are kept.
    h.state.profile.SortedFlowPct = {100, 90, 80, 70, 60};
    start("3");
    // With a count of 3, points four and five are out of use: flows 16 and 17, times 21 and 22.
    for (int box : {16, 17, 21, 22}) {
        EXPECT_FALSE(f->Text[box].visible) << "Text" << box;
    }
    for (int box : {13, 14, 15, 18, 19, 20}) {
        EXPECT_TRUE(f->Text[box].visible) << "Text" << box;
    }
    EXPECT_EQ(h.state.profile.SortedFlowPct, (std::array<double, 5>{100, 90, 80, 0, 0}));

    // Begins while the first profile is still open, so the new count has to undo the hiding done
    // by the old one.
    start("5");
    for (int box = 13; box <= 22; ++box) {
        EXPECT_TRUE(f->Text[box].visible) << "Text" << box;
    }
}

TEST_F(ProfileEntry, AClickInTheMiddleStartsOverWithEveryValueEmptied)
{
    start("3");
    enter({{"90", "20"}});
    pick("70");
    entry::ClickText(s, *f, 15);

    for (int box = 13; box <= 22; ++box) {
        EXPECT_EQ(f->Text[box].text, "") << "Text" << box;
    }
    EXPECT_EQ(h.state.profile.FlowPct, (std::array<Value, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(h.state.profile.TimePct, (std::array<Value, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepPointCount);
    EXPECT_TRUE(f->List2.visible);
}

TEST_F(ProfileEntry, ZeroFlowAndZeroTimeAreAccepted)
{
    start("3");
    // The times add up as 0 + 99 + 1 = 100. Zero is also what unused points hold, so the box must
    // read 0 and not be left empty.
    enter({{"0", "0"}, {"50", "99"}, {"40", "1"}});
    EXPECT_EQ(f->Text[13].text, "0");
    EXPECT_EQ(f->Text[18].text, "0");
    expectComplete();
}

// The times reach 100 before the last chosen point: the remaining points
// take no part and the profile is complete.
TEST_F(ProfileEntry, TimeUsedUpBeforeTheLastPointCompletesTheProfile)
{
    waitFor(program::StageProfile);
    start("4");
    // 60 + 40 = 100 at the second of four points, so no time is left to share out.
    enter({{"90", "60"}, {"60", "40"}});

    EXPECT_TRUE(h.dialogs.shown.empty());
    expectComplete();
    EXPECT_EQ(f->Text[19].text, "40");
    // Points three and four were shown for the count of 4 and must be hidden now; 17 and 22 belong
    // to point five, outside that count.
    for (int box : {15, 16, 20, 21}) {
        EXPECT_FALSE(f->Text[box].visible) << "Text" << box;
    }
    EXPECT_EQ(h.state.profile.FlowPct[2], Value(0));
    EXPECT_TRUE(f->Timer1.enabled);
    EXPECT_EQ(h.state.tutorial.StageLocked[program::StageProfile], 1);
}

TEST_F(ProfileEntry, AllTheTimeAtTheFirstOfSeveralPointsCompletesTheProfile)
{
    start("3");
    enter({{"80", "100"}});
    expectComplete();
    EXPECT_EQ(f->Text[18].text, "100");
    EXPECT_FALSE(f->Text[14].visible);
    // The step stays on the first time, because the second flow is not begun.
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepTime1);
}

} // namespace
