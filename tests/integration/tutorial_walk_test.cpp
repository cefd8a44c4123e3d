// The whole tutorial on each screen, as a new user goes through it: every
// step's boxes, pictures, instruction, button and menus, with the entries,
// Calculate and the report window in between, to free use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "program/stages.h"
#include "report_fixture.h"
#include "screens/comparison_screen.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace {

using engine::SystemKind;
using forms::Answer;

using testing_support::kAllHidden;
using testing_support::kAllShown;
using testing_support::Shown;
using testing_support::ShownOf;
constexpr Shown kDriveOnly{true, false, false, false, false, false};
constexpr Shown kMotorOnly{false, true, false, false, false, false};
constexpr Shown kSystemOnly{false, false, true, false, false, false};
constexpr Shown kProfileOnly{false, false, false, true, false, false};
constexpr Shown kCostOnly{false, false, false, false, true, false};
constexpr Shown kClockOnly{false, false, false, false, false, true};

// What a step leaves on the screen.
struct StepSeen {
    int step;
    std::vector<std::string> boxes;
    Shown pictures;
    std::string status;
    bool command5;
    bool calculate;
    bool report;
    bool back;
};

std::vector<StepSeen> ExpectedSteps(const catalogue::MessageCatalogue& m, SystemKind kind)
{
    using forms::Paragraphs;
    const bool fan = kind == SystemKind::Fan;
    const std::string units = "Select a unit of measure to be used when entering data.";
    const std::string report =
        fan ? "Select Report on the command line." : "Click on Report on the command line.";
    std::vector<std::string> motorBoxes;
    if (!fan) {
        motorBoxes.push_back(m.MsgTutorMotorText);
    }
    return {
        {1,
         {Paragraphs(
              {m.MsgTutorIntroText1, fan ? m.MsgTutorIntroText2Fan : m.MsgTutorIntroText2Pump}),
          Paragraphs({m.MsgTutorUnitsText1, m.MsgTutorUnitsText2})},
         kAllHidden,
         units,
         false,
         false,
         false,
         false},
        {2, {}, kDriveOnly, "Click on the picture of the AC Drive.", false, false, false, true},
        {3, motorBoxes, kMotorOnly, "Click on the picture of the AC Motor.", false, false, false,
         true},
        {4,
         {Paragraphs({fan ? m.MsgTutorAssumedText1Fan : m.MsgTutorAssumedText1Pump,
                      m.MsgTutorAssumedText2,
                      fan ? m.MsgTutorAssumedText3Fan : m.MsgTutorAssumedText3Pump}),
          Paragraphs(
              {fan ? m.MsgTutorSystemText1Fan : m.MsgTutorSystemText1Pump,
               fan ? m.MsgTutorSystemText2Fan : m.MsgTutorSystemText2Pump,
               fan ? m.MsgTutorSystemText3Fan : m.MsgTutorSystemText3Pump,
               (fan ? m.MsgTutorSystemText4Fan : m.MsgTutorSystemText4Pump) + m.MsgTutorSystemText5,
               fan ? m.MsgTutorSystemText6Fan : m.MsgTutorSystemText6Pump})},
         kSystemOnly,
         fan ? "Click on the picture of the Fan System."
             : "Click on the picture of the Pump System.",
         false,
         false,
         false,
         true},
        {5,
         {Paragraphs({m.MsgTutorProfileText1, m.MsgTutorProfileText2, m.MsgTutorProfileText3,
                      m.MsgTutorProfileText4, m.MsgTutorProfileText5})},
         kProfileOnly,
         "Click on the picture of the Operating Profile.",
         false,
         false,
         false,
         true},
        {6,
         {m.MsgTutorHoursText},
         kClockOnly,
         "Click on the picture of the Clock.",
         false,
         false,
         false,
         true},
        {7,
         {m.MsgTutorCostText},
         kCostOnly,
         "Click on the picture of the Operating Cost.",
         false,
         false,
         false,
         true},
        {8,
         {Paragraphs({m.MsgTutorCalcText1, m.MsgTutorCalcText2, m.MsgTutorCalcText3,
                      m.MsgTutorCalcText4, m.MsgTutorCalcText5})},
         kAllHidden,
         "Click on Calculate or Select Calculate Savings on the command line.",
         true,
         true,
         false,
         true},
        {9,
         {Paragraphs({m.MsgTutorReportText1, m.MsgTutorReportText2})},
         kAllHidden,
         report,
         false,
         false,
         true,
         true},
        {10,
         {Paragraphs({m.MsgTutorSaveText1, m.MsgTutorSaveText2, m.MsgTutorSaveText3})},
         kAllHidden,
         report,
         false,
         false,
         false,
         true},
        {11, {m.MsgTutorEndText}, kAllShown, m.MsgHintScreenStart, true, true, true, false},
    };
}

class TutorialWalk : public ::testing::TestWithParam<SystemKind> {
  protected:
    void SetUp() override
    {
        screen = &o.open(GetParam(), 1);
        expected = ExpectedSteps(h.msg, GetParam());
    }

    program::ComparisonForm& f() { return screen->form(); }
    program::TutorialState& t() { return h.state.tutorial; }

    // The stage's completion has armed the tutorial timer for its next tick.
    void ExpectArmed(int intervalMs = 200)
    {
        EXPECT_TRUE(f().Timer1.enabled);
        EXPECT_EQ(f().Timer1.intervalMs, intervalMs);
    }

    // One tick of Timer1, which must perform `step`; its boxes are answered.
    void Tick(int step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        const StepSeen& e = expected[static_cast<std::size_t>(step - 1)];
        for (std::size_t n = 0; n < e.boxes.size(); ++n) {
            h.dialogs.expectMessage(Answer::Ok);
        }
        const std::size_t before = h.dialogs.shown.size();
        const std::string statusText = h.state.program.StatusText;
        const forms::Color statusColor = f().lblText1.foreColor;
        screen->tickTimer1();

        ASSERT_EQ(h.dialogs.shown.size() - before, e.boxes.size());
        for (std::size_t n = 0; n < e.boxes.size(); ++n) {
            const testing_support::ShownBox& box = h.dialogs.shown[before + n];
            EXPECT_EQ(box.text, e.boxes[n]) << "box " << n + 1;
            EXPECT_EQ(box.title, "Tarrowin Electric Program Tutor");
            EXPECT_EQ(box.style, forms::BoxStyle::Information);
        }
        EXPECT_EQ(ShownOf(f()), e.pictures);
        EXPECT_EQ(f().lblText1.caption, e.status);
        EXPECT_EQ(f().Command5.visible, e.command5);
        EXPECT_EQ(f().mnucalculate.enabled, e.calculate);
        EXPECT_EQ(f().mnureport.enabled, e.report);
        EXPECT_EQ(f().mnuback.enabled, e.back);
        EXPECT_FALSE(f().Timer1.enabled);
        if (step <= 9) {
            // The instruction goes straight into the label.
            EXPECT_EQ(h.state.program.StatusText, statusText);
            EXPECT_EQ(f().lblText1.foreColor, statusColor);
            EXPECT_EQ(f().Timer1.intervalMs, 200);
            EXPECT_EQ(t().CurrentTutorialStep, step + 1);
        }
    }

    // The stage opened by the last step and none other besides the earlier
    // ones that were never completed.
    void ExpectOnlyOpen(program::TutorialStage stage)
    {
        for (int n = 0; n < program::kStages; ++n) {
            SCOPED_TRACE("stage " + std::to_string(n));
            EXPECT_EQ(t().StageLocked[n], n == stage ? 0 : 1);
            EXPECT_EQ(t().StageWaiting[n], n == stage ? 1 : 0);
        }
    }

    void Pick(const std::string& item)
    {
        ASSERT_TRUE(f().List1.visible) << "no list open for " << item;
        const auto& items = f().List1.items;
        const auto it = std::find(items.begin(), items.end(), item);
        ASSERT_NE(it, items.end()) << "no item " << item;
        screen->pickList1(static_cast<int>(it - items.begin()));
    }

    void EnterProfile()
    {
        screen->clickPicture(4);
        const auto& counts = f().List2.items;
        const auto one = std::find(counts.begin(), counts.end(), "1");
        ASSERT_NE(one, counts.end());
        screen->pickList2(static_cast<int>(one - counts.begin()));
        Pick("70");
    }

    // Calculate without demand charges or payback.
    void Calculate()
    {
        h.dialogs.expectMessage(Answer::No);
        h.dialogs.expectInput("");
        screen->clickCommand5();
    }

    // From the armed timer after the cost pick through steps 8 and 9.
    void CalculateStage()
    {
        ExpectArmed();
        Tick(8);
        ExpectOnlyOpen(program::StageCalc);
        Calculate();
        EXPECT_NE(f().Text[23].text, "");
        ExpectArmed();
        Tick(9);
        ExpectOnlyOpen(program::StageReport);
    }

    // The drive, motor, system, profile, hours and cost stages in turn.
    void EntryStages()
    {
        screen->clickPicture(1);
        Pick("98");
        ExpectArmed();
        Tick(3);
        ExpectOnlyOpen(program::StageMotor);

        screen->clickPicture(2);
        Pick("100");
        Pick("90");
        ExpectArmed();
        Tick(4);
        ExpectOnlyOpen(program::StageSystem);

        // The default curve, then the efficiency alone.
        h.dialogs.expectMessage(Answer::No);
        h.dialogs.expectMessage(Answer::No);
        screen->clickPicture(3);
        Pick("80");
        ExpectArmed();
        Tick(5);
        ExpectOnlyOpen(program::StageProfile);

        EnterProfile();
        ExpectArmed();
        Tick(6);
        ExpectOnlyOpen(program::StageHours);

        screen->clickPicture(8);
        Pick("1992");
        ExpectArmed();
        Tick(7);
        ExpectOnlyOpen(program::StageCost);

        screen->clickPicture(5);
        Pick("10.");
    }

    // The screen with the report window logic that its Report command opens.
    reports_test::ReportedScreen o;
    testing_support::Harness& h = o.h;
    screens::ComparisonScreen* screen = nullptr;
    std::vector<StepSeen> expected;
};

TEST_P(TutorialWalk, LeadsStageByStageFromTheUnitsToFreeUse)
{
    ExpectArmed(1000);
    EXPECT_EQ(t().CurrentTutorialStep, 1);
    EXPECT_FALSE(f().Timer2.enabled);
    // Nothing but the units stage answers before its step.
    screen->clickPicture(1);
    EXPECT_FALSE(f().List1.visible);

    Tick(1);
    ExpectOnlyOpen(program::StageUnits);
    EXPECT_TRUE(f().Timer2.enabled);
    EXPECT_EQ(f().Timer2.intervalMs, 500);

    // The units label blinks, and the instruction comes back at each blink.
    f().lblText1.caption = "a hover hint";
    screen->tickTimer2();
    EXPECT_EQ(f().Label[5].foreColor, forms::kRed);
    EXPECT_EQ(f().lblText1.caption, expected[0].status);
    screen->tickTimer2();
    EXPECT_EQ(f().Label[5].foreColor, forms::kBlack);
    screen->tickTimer2();
    EXPECT_TRUE(f().Timer2.enabled);

    // The first unit click stops the blink in the colour it has.
    screen->clickOption(3);
    EXPECT_FALSE(f().Timer2.enabled);
    EXPECT_EQ(f().Label[5].foreColor, forms::kRed);
    EXPECT_EQ(h.state.program.UnitCode, "US");
    ExpectArmed();
    Tick(2);
    ExpectOnlyOpen(program::StageDrive);

    EntryStages();
    CalculateStage();

    // The Report command opens the report window, whose load brings step 10
    // over it and whose Exit brings the last step.
    screen->clickMnuReport();
    ASSERT_NE(o.report, nullptr);
    EXPECT_EQ(o.reportLoads, 1);
    EXPECT_EQ(o.report->windowId(), screen->form().kind == SystemKind::Fan
                                        ? forms::WindowId::FanReport
                                        : forms::WindowId::PumpReport);
    ExpectArmed();
    Tick(10);
    EXPECT_EQ(t().CurrentTutorialStep, 11);
    EXPECT_EQ(t().TutorialMode, 1);
    // The report stage waits on until the end; the window moved the tutorial.
    EXPECT_EQ(t().StageWaiting[program::StageReport], 1);
    o.report->clickCommand1();
    EXPECT_EQ(o.report, nullptr);
    EXPECT_EQ(h.platform.shownWindows.back(), screen->windowId());
    ExpectArmed();
    Tick(11);

    // Free use: a clean screen, every stage open, nothing waiting.
    EXPECT_EQ(t().TutorialMode, 0);
    EXPECT_EQ(t().CurrentTutorialStep, 12);
    EXPECT_EQ(h.state.program.StatusText, h.msg.MsgHintScreenStart);
    EXPECT_EQ(f().lblText1.foreColor, forms::kBlue);
    for (int n = 0; n < program::kStages; ++n) {
        EXPECT_EQ(t().StageLocked[n], 0);
        EXPECT_EQ(t().StageWaiting[n], 0);
    }
    for (int n = 2; n <= 24; ++n) {
        EXPECT_EQ(f().Text[n].text, n == 7 ? "1" : n == 10 ? "0" : "") << "Text" << n;
    }
    EXPECT_TRUE(f().Option1.visible && f().Option2.visible && f().Option3.visible);
    EXPECT_FALSE(f().Option3.value);
    EXPECT_EQ(f().mnudemofile.caption, "&Load sample file");

    // No more ticks come, and one that did would change nothing.
    screen->tickTimer1();
    EXPECT_EQ(t().CurrentTutorialStep, 12);
    EXPECT_FALSE(f().Timer1.enabled);
    EXPECT_TRUE(f().mnucalculate.enabled && f().mnureport.enabled);

    // The entries run free and hand nothing on.
    screen->clickOption(1);
    screen->clickPicture(1);
    Pick("98");
    EXPECT_FALSE(f().Timer1.enabled);
    EXPECT_EQ(f().Text[4].text, "98");
}

TEST_P(TutorialWalk, BackToCostsAfterTheReportStepOpensTheCostStageAgain)
{
    Tick(1);
    screen->clickOption(3);
    Tick(2);
    EntryStages();
    CalculateStage();

    // Back > Costs: step 7 again, then 8 and 9 as their stages complete.
    screen->clickMnuBack(6);
    EXPECT_EQ(t().CurrentTutorialStep, 7);
    ExpectArmed();
    Tick(7);
    EXPECT_EQ(t().StageWaiting[program::StageCost], 1);
    EXPECT_EQ(t().StageLocked[program::StageCost], 0);
    // The report stage opened before stays open and waiting.
    EXPECT_EQ(t().StageWaiting[program::StageReport], 1);
    EXPECT_EQ(t().StageLocked[program::StageReport], 0);

    screen->clickPicture(5);
    Pick("12.");
    EXPECT_EQ(f().Text[12].text, "12.");
    ExpectArmed();
    Tick(8);
    Calculate();
    ExpectArmed();
    Tick(9);
    EXPECT_EQ(t().StageWaiting[program::StageReport], 1);
}

// Kept as the tutorial has it: a refused Calculate and a refused Report hand
// their stages on, so step 10 runs at once and the last step waits for a
// report window that the disabled Report menu can no longer open.
TEST_P(TutorialWalk, ARefusedReportBringsStep10AtOnceAndLeavesTheLastStepWaiting)
{
    Tick(1);
    screen->clickOption(3);
    Tick(2);
    EntryStages();
    ExpectArmed();
    Tick(8);
    screen->editText(3, "");
    h.dialogs.expectMessage(Answer::Ok);
    screen->clickCommand5();
    EXPECT_EQ(h.dialogs.last().title, "Saving Calculation Error");
    ExpectArmed();
    Tick(9);

    // No results yet: the sample question, answered No.
    h.dialogs.expectMessage(Answer::No);
    screen->clickMnuReport();
    EXPECT_EQ(h.dialogs.last().title, "Load an application example");
    EXPECT_EQ(o.report, nullptr);
    ExpectArmed();
    Tick(10);
    EXPECT_EQ(t().CurrentTutorialStep, 11);
    EXPECT_FALSE(f().Timer1.enabled);
    EXPECT_FALSE(f().mnureport.enabled);
    EXPECT_TRUE(f().mnuback.enabled);
    EXPECT_EQ(t().TutorialMode, 1);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, TutorialWalk,
                         ::testing::Values(SystemKind::Fan, SystemKind::Pump),
                         [](const ::testing::TestParamInfo<SystemKind>& info) {
                             return std::string(info.param == SystemKind::Fan ? "Fan" : "Pump");
                         });

} // namespace
