// The report window's load in and out of the tutorial, Exit and the close
// box, Esc, a new Report while the report is open, and the screen's Exit.
#include <algorithm>

#include "program/stages.h"
#include "report_fixture.h"

namespace reports_test {
namespace {

// Tells whether a window was shown or closed at some point, whatever its place in the list; tests
// that care about order compare the list itself.
bool Contains(const std::vector<WindowId>& windows, WindowId id)
{
    return std::find(windows.begin(), windows.end(), id) != windows.end();
}

// A screen in the tutorial with its stages open, as its steps open them.
void OpenInTutorial(ReportedScreen& o, SystemKind kind)
{
    o.open(kind, 1);
    // Without this the menu commands used by the tests would meet locked stages.
    program::UnlockAllStages(o.h.state.tutorial);
}

// Gives the timer values unlike those of a re-arm, enabled at 200 ms, so that a re-arm can be
// seen.
void StopTimer(program::ComparisonForm& f)
{
    f.Timer1.enabled = false;
    f.Timer1.intervalMs = 1000;
}

TEST(ReportLoad, InTheTutorialReArmsTheScreensTimerAndCentres)
{
    ReportedScreen o;
    OpenInTutorial(o, SystemKind::Fan);
    o.calculateSample();
    // The Report command that offered the sample has used up its stage, so it is opened again by
    // hand, as reportSample does.
    o.h.state.tutorial.StageLocked[program::StageReport] = 0;
    o.h.state.tutorial.StageWaiting[program::StageReport] = 1;
    // Done right before the command, so that earlier steps can't account for a running timer.
    StopTimer(o.form());
    o.screen->clickMnuReport();
    ASSERT_NE(o.report, nullptr);
    EXPECT_TRUE(o.form().Timer1.enabled);
    EXPECT_EQ(o.form().Timer1.intervalMs, 200);
    // The report window's re-arm leaves the stage flags alone.
    EXPECT_EQ(o.h.state.tutorial.StageWaiting[program::StageReport], 1);
    EXPECT_EQ(o.h.state.tutorial.StageLocked[program::StageReport], 0);
    const forms::Rect& rect = o.report->form().window.rect;
    // Half of what the window leaves free on a screen of 1024 by 768 pixels at 15 units each: left
    // is (15360 - 12870) / 2 = 1245 and top (11520 - 9000) / 2 = 1260.
    EXPECT_EQ(rect.left, (1024 * 15 - 12870) / 2);
    EXPECT_EQ(rect.top, (768 * 15 - 9000) / 2);
}

TEST(ReportLoad, InFreeUseKeepsItsPlaceAndTheTimer)
{
    ReportedScreen o;
    o.open(SystemKind::Pump);
    // Taken from a newly made form, as the open report's own rectangle could already have been
    // moved.
    const forms::Rect designed = reports::MakeReportForm(SystemKind::Pump).window.rect;
    o.reportSample();
    EXPECT_FALSE(o.form().Timer1.enabled);
    EXPECT_EQ(o.report->form().window.rect, designed);
}

// Holds a way of closing as a member pointer, so each test below runs for both Exit and the close
// box.
struct ClosingCase {
    const char* name;
    void (reports::SummaryReport::*close)();
};

class ReportClosing : public ::testing::TestWithParam<ClosingCase> {};

// The close box does what Exit does: otherwise the tutorial would wait
// for good once its step 10 has disabled the Report menu.
TEST_P(ReportClosing, ShowsTheScreenAndMovesTheTutorialOn)
{
    ReportedScreen o;
    OpenInTutorial(o, SystemKind::Fan);
    // The reference outlives the closing: the fixture moves the closed report to its closed list,
    // and the object stays where it is in memory.
    reports::SummaryReport& report = o.reportSample();
    StopTimer(o.form());
    // Drops what opening has shown, so the exact comparison below sees just the windows shown by
    // closing.
    o.h.platform.shownWindows.clear();
    (report.*GetParam().close)();
    EXPECT_EQ(o.report, nullptr);
    EXPECT_TRUE(Contains(o.h.platform.closedWindows, WindowId::FanReport));
    EXPECT_EQ(o.h.platform.shownWindows, std::vector<WindowId>{WindowId::FanPrg});
    EXPECT_TRUE(o.form().Timer1.enabled);
    EXPECT_EQ(o.form().Timer1.intervalMs, 200);
}

TEST_P(ReportClosing, OutsideTheTutorialLeavesTheTimerAlone)
{
    ReportedScreen o;
    o.open(SystemKind::Pump);
    reports::SummaryReport& report = o.reportSample();
    o.h.platform.shownWindows.clear();
    (report.*GetParam().close)();
    EXPECT_EQ(o.report, nullptr);
    EXPECT_EQ(o.h.platform.shownWindows, std::vector<WindowId>{WindowId::PumpPrg});
    EXPECT_FALSE(o.form().Timer1.enabled);
}

TEST_P(ReportClosing, NeverOpensAScreenThatHasClosed)
{
    ReportedScreen o;
    o.open(SystemKind::Fan);
    reports::SummaryReport& report = o.reportSample();
    // The screen is unloaded but its object still exists, so the report must go by whether it is
    // loaded.
    o.screen->unload();
    o.h.platform.shownWindows.clear();
    (report.*GetParam().close)();
    EXPECT_TRUE(o.h.platform.shownWindows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , ReportClosing,
    ::testing::Values(ClosingCase{"Exit", &reports::SummaryReport::clickCommand1},
                      ClosingCase{"CloseBox", &reports::SummaryReport::closeBox}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportKeys, EscEndsTheProgramEvenInTheTutorial)
{
    ReportedScreen o;
    OpenInTutorial(o, SystemKind::Fan);
    reports::SummaryReport& report = o.reportSample();
    // F9 ends the program from some other windows but not from this one.
    report.keyDown(forms::kKeyF9);
    report.keyDown(65);
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
    report.keyDown(forms::kKeyEscape);
    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
}

// An open report would otherwise go on showing an earlier Calculate.
TEST(ReportCommandWhileOpen, FillsTheReportAfresh)
{
    ReportedScreen o;
    o.open(SystemKind::Fan);
    o.reportSample();
    EXPECT_EQ(o.report->form().Text21.text, "2,000");
    // Set by hand so that the last check can see the new report reset it.
    o.h.state.program.ReportSaved = 1;
    o.form().Text[11].text = "4000";
    o.calculate();
    o.screen->clickMnuReport();
    ASSERT_NE(o.report, nullptr);
    // The fixture makes a report only when none is open, so a second load proves that the first
    // was closed.
    EXPECT_EQ(o.reportLoads, 2);
    EXPECT_EQ(o.report->form().Text21.text, "4,000");
    // The fifth point keeps its 25 percent of the hours: 500 of 2000 before, 1000 of 4000 now.
    EXPECT_EQ(o.report->form().Text18[4].text, "1000");
    EXPECT_EQ(o.h.state.program.ReportSaved, 0);
}

TEST(ScreenExit, ClosesItsReportFirstWithoutShowingTheScreenAgain)
{
    ReportedScreen o;
    o.open(SystemKind::Pump);
    o.reportSample();
    o.h.platform.closedWindows.clear();
    o.h.platform.shownWindows.clear();
    o.screen->clickMnuExit();
    EXPECT_EQ(o.report, nullptr);
    // front() on an empty list is undefined, so the test stops here if nothing was closed.
    ASSERT_FALSE(o.h.platform.closedWindows.empty());
    EXPECT_EQ(o.h.platform.closedWindows.front(), WindowId::PumpReport);
    EXPECT_TRUE(Contains(o.h.platform.closedWindows, WindowId::PumpPrg));
    // Closing a report normally brings its screen forward, which must not happen while that screen
    // is itself closing.
    EXPECT_FALSE(Contains(o.h.platform.shownWindows, WindowId::PumpPrg));
}

} // namespace
} // namespace reports_test
