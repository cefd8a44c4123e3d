/*
 * Checks the ways a comparison screen can end: its Exit menu, its close box, a plain unload and
 * the Escape key. The ScreenClose suite opens a screen, fills it with values that differ from the
 * defaults and hooks the platform's close event, recording a snapshot for each window as it
 * closes. That hook also acts for the windows themselves, re-arming the timer for the report and
 * unloading the screen for its own window. The remaining tests cover pointers left in the session,
 * list picks that arrive after Exit, and Escape, which ends the program without closing or
 * clearing anything.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "program/stages.h"
#include "screen_fixture.h"

namespace {

using engine::SystemKind;
using forms::WindowId;
using screens_test::OpenScreen;

struct CloseCase {
    std::string name;
    SystemKind kind;
    bool byExitMenu; // else the window's close box
    WindowId screenWindow;
    WindowId reportWindow;
};

// Exit and the close box must give the same result for both kinds, so one set of checks serves all
// four rows.
const CloseCase kCloses[] = {
    {"FanExit", SystemKind::Fan, true, WindowId::FanPrg, WindowId::FanReport},
    {"PumpExit", SystemKind::Pump, true, WindowId::PumpPrg, WindowId::PumpReport},
    {"FanCloseBox", SystemKind::Fan, false, WindowId::FanPrg, WindowId::FanReport},
    {"PumpCloseBox", SystemKind::Pump, false, WindowId::PumpPrg, WindowId::PumpReport},
};

// What the screen looked like when each window was asked to close.
void Close(screens::ComparisonScreen& screen, const CloseCase& c)
{
    if (c.byExitMenu) {
        screen.clickMnuExit();
    } else {
        screen.closeBox();
    }
}

// Values are copied at the moment of closing, because the end state alone could not show the
// order: the screen is registered at the first entry and no longer at the second.
struct AtClose {
    WindowId window;
    bool screenRegistered;
    bool timer1;
    bool timer2;
    std::size_t startScreensShown;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScreenClose : public ::testing::TestWithParam<CloseCase> {
  protected:
    void SetUp() override
    {
        const CloseCase& c = GetParam();
        screen = &o.open(c.kind, 1);
        program::ComparisonForm& f = screen->form();
        // 5 is none of the values expected after the clearing (empty, 1 or 0), so a box that was
        // skipped stands out.
        for (int n = 2; n <= 24; ++n) {
            f.Text[n].text = "5";
        }
        // From here on, controls and records are moved away from the state expected after closing;
        // a check on an untouched default would prove nothing.
        f.Option2.value = true;
        f.Option1.visible = false;
        f.Option3.visible = false;
        f.Picture6.visible = true;
        f.List1.visible = true;
        f.Timer2.enabled = true;
        o.h.state.inputs.MaxFlow = "16949";
        o.h.state.program.UnitCode = "UK";
        o.h.state.program.UnitsUK = 1;
        o.h.state.program.UnitsChosen = 1;
        o.h.state.tutorial.StageWaiting = {0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

        // Runs inside the closing call, so it sees the half-finished state. It reads the screen
        // member, which therefore has to be set before any window closes.
        o.h.platform.onClose = [this](WindowId w) {
            const program::ComparisonForm* registered =
                GetParam().kind == SystemKind::Fan ? o.h.session.FanPrg : o.h.session.PumpPrg;
            // The report window's exit re-arms the tutorial timer of the open screen.
            if (w == GetParam().reportWindow) {
                // This can switch Timer1 back on in the middle of the exit, so stopping the timer
                // before the report closes would not be enough.
                program::ReportWindowRearm(o.h.session);
            }
            const program::ComparisonForm& f = screen->form();
            // Taken after the re-arm but before the unload below. The second entry thus shows what
            // the closing code had already done by itself, not what unload cleaned up.
            log.push_back({w, registered != nullptr, f.Timer1.enabled, f.Timer2.enabled,
                           o.h.platform.shownWindows.size()});
            if (w == GetParam().screenWindow) {
                screen->unload();
            }
        };
    }

    OpenScreen o;
    // Borrowed from o through the reference that open returns. The object outlasts its own unload,
    // so the tests can still read the form afterwards.
    screens::ComparisonScreen* screen = nullptr;
    std::vector<AtClose> log;
};

TEST_P(ScreenClose, ClosesTheReportFirstThenClearsAndLeavesNothingPointingAtIt)
{
    const CloseCase& c = GetParam();
    Close(*screen, c);

    // An ASSERT, since the lines below index both entries and must not run on a shorter log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].window, c.reportWindow);
    EXPECT_TRUE(log[0].screenRegistered) << "the report closes while the screen is still there";
    EXPECT_EQ(log[0].startScreensShown, 0u);
    EXPECT_EQ(log[1].window, c.screenWindow);
    EXPECT_FALSE(log[1].timer1) << "the report's re-arm must not outlive the screen";
    EXPECT_FALSE(log[1].timer2);
    EXPECT_FALSE(log[1].screenRegistered);
    // The start screen is already shown when the comparison screen closes, and was not yet shown
    // when the report closed.
    EXPECT_EQ(log[1].startScreensShown, 1u);

    EXPECT_EQ(o.h.platform.shownWindows, std::vector<WindowId>{WindowId::Disclaimer});
    EXPECT_FALSE(screen->isLoaded());
    EXPECT_EQ(o.h.session.FanPrg, nullptr);
    EXPECT_EQ(o.h.session.PumpPrg, nullptr);
    EXPECT_EQ(o.h.session.screen(), nullptr);
    EXPECT_TRUE(o.h.dialogs.shown.empty());
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);

    const program::ComparisonForm& f = screen->form();
    for (int n = 2; n <= 24; ++n) {
        // Two boxes return to a default instead of going blank: Text7 to 1 and Text10 to 0.
        const std::string expected = n == 7 ? "1" : n == 10 ? "0" : "";
        EXPECT_EQ(f.Text[n].text, expected) << "Text" << n;
    }
    EXPECT_TRUE(f.Option1.visible);
    EXPECT_FALSE(f.Option2.value);
    EXPECT_FALSE(f.Picture6.visible);
    EXPECT_FALSE(f.List1.visible);
    // The text 16949 has to give way to a numeric zero, not to an empty value.
    EXPECT_EQ(o.h.state.inputs.MaxFlow, engine::Value(0));
    EXPECT_EQ(o.h.state.program.UnitCode, "");
    EXPECT_EQ(o.h.state.program.UnitsChosen, 0);
    EXPECT_EQ(o.h.state.tutorial.StageWaiting, (std::array<int, program::kStages>{}));
    EXPECT_EQ(o.h.state.tutorial.TutorialMode, 1) << "the start screen sets it for the next visit";
}

TEST_P(ScreenClose, ASecondCloseDoesNothing)
{
    Close(*screen, GetParam());
    // Both routes are tried again whichever one closed the screen first; neither may add a log
    // entry or show the start screen twice.
    screen->closeBox();
    screen->clickMnuExit();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(o.h.platform.shownWindows.size(), 1u);
}

TEST_P(ScreenClose, ReopeningStartsFromTheDefaults)
{
    Close(*screen, GetParam());
    // The hook works on the first screen, so it is removed before another one is loaded in the
    // same session.
    o.h.platform.onClose = nullptr;
    screens::ComparisonScreen again(o.h.session, GetParam().kind);
    again.load();
    EXPECT_EQ(again.form().Text[2].text, "");
    EXPECT_EQ(again.form().Text[7].text, "1");
    EXPECT_TRUE(again.form().Timer1.enabled);
    EXPECT_EQ(o.h.session.screen(), &again.form());
}

INSTANTIATE_TEST_SUITE_P(ExitAndCloseBox, ScreenClose, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return info.param.name; });

TEST(ScreenUnload, LeavesNoPointerToTheForm)
{
    testing_support::Harness h;
    {
        // Nothing calls unload in this block; leaving the scope has to clear the session's pointer
        // through the destructor.
        screens::ComparisonScreen fan(h.session, SystemKind::Fan);
        fan.load();
        // Confirms the registration first, otherwise the null check after the block would pass for
        // a screen that never registered.
        ASSERT_EQ(h.session.FanPrg, &fan.form());
    }
    EXPECT_EQ(h.session.FanPrg, nullptr);

    screens::ComparisonScreen pump(h.session, SystemKind::Pump);
    pump.load();
    pump.unload();
    EXPECT_EQ(h.session.PumpPrg, nullptr);
    EXPECT_FALSE(pump.form().Timer1.enabled);
}

TEST(ScreenUnload, LeavesAnotherFormOfTheSameKindRegistered)
{
    testing_support::Harness h;
    h.state.tutorial.TutorialMode = 1;
    screens::ComparisonScreen first(h.session, SystemKind::Fan);
    first.load();
    screens::ComparisonScreen second(h.session, SystemKind::Fan);
    second.load();
    // The second load has taken over the pointer for this kind. Unloading the first may clear the
    // pointer only if it still refers to its own form, or the open screen would be lost to the
    // session and its timer.
    first.unload();
    EXPECT_EQ(h.session.FanPrg, &second.form());
    EXPECT_TRUE(second.form().Timer1.enabled);
}

// A list event arriving after Exit does nothing at any step, also the
// one-point time that needs no selected item, even with a list left showing.
TEST(ListPicksAfterExit, EveryStepDoesNothing)
{
    // A new screen is opened for every step, so one pass cannot hide a change made by another.
    for (int step : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 91}) {
        OpenScreen o;
        screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 0);
        screen.clickMnuExit();
        program::ComparisonForm& f = screen.form();
        // Set after Exit, because closing hides the list and clears the records. Each list has an
        // item at index 0, so the picks below are not ignored merely for want of one.
        f.List1.items = {"80"};
        f.List1.visible = true;
        f.List2.items = {"1"};
        f.List2.visible = true;
        o.h.state.program.CurrentEntryStep = step;
        o.h.state.profile.TimePct[0] = engine::Value();
        // One point left with an empty time is the case in which a pick could fill in the time
        // without a selected item.
        o.h.state.profile.ProfilePointsLeft = 1;
        o.h.state.tutorial.TutorialMode = 1;
        // Every stage waits in tutorial mode, so a hand-off triggered by a pick would drop the
        // profile stage's flag from 1 to 0.
        o.h.state.tutorial.StageWaiting.fill(1);
        o.h.dialogs.shown.clear();
        screen.pickList1(0);
        screen.pickList2(0);
        EXPECT_EQ(o.h.state.profile.TimePct[0], engine::Value()) << "step " << step;
        EXPECT_EQ(o.h.state.profile.ProfilePointsLeft, engine::Value(1)) << "step " << step;
        EXPECT_EQ(o.h.state.tutorial.StageWaiting[program::StageProfile], 1) << "step " << step;
        EXPECT_EQ(o.h.state.program.CurrentEntryStep, step);
        EXPECT_TRUE(o.h.dialogs.shown.empty());
    }
}

class EscapeKey : public ::testing::TestWithParam<SystemKind> {};

TEST_P(EscapeKey, EndsTheProgramAtOnceWithoutClearingAnything)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(GetParam(), 1);
    program::ComparisonForm& f = screen.form();
    f.Text[2].text = "80";
    f.Text[23].text = "1,200";
    f.Picture6.visible = true;
    f.List1.visible = true;
    f.List1.add("98");
    o.h.state.inputs.MaxFlow = "16949";
    o.h.state.program.UnitCode = "US";
    o.h.state.tutorial.StageWaiting[program::StageDrive] = 1;

    screen.keyDown(forms::kKeyEscape);

    // The harness counts the request instead of ending the process, which lets the checks below
    // inspect what was left behind.
    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
    EXPECT_TRUE(o.h.dialogs.shown.empty());
    // No window is closed one by one, so the closing sequence and its clearing are never entered.
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
    EXPECT_TRUE(o.h.platform.shownWindows.empty());
    EXPECT_EQ(f.Text[2].text, "80");
    EXPECT_EQ(f.Text[23].text, "1,200");
    EXPECT_TRUE(f.List1.visible);
    EXPECT_EQ(f.List1.items.size(), 1u);
    EXPECT_EQ(o.h.state.inputs.MaxFlow, engine::Value("16949"));
    EXPECT_EQ(o.h.state.program.UnitCode, "US");
    EXPECT_EQ(o.h.state.tutorial.StageWaiting[program::StageDrive], 1);
}

TEST_P(EscapeKey, OtherKeysMeanNothing)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(GetParam(), 0);
    screen.form().Text[2].text = "80";
    // The braces turn the letter into an int; a braced list in a range-based for needs a single
    // element type. Zero and -1 stand in for codes that belong to no key.
    for (int key : {forms::kKeyF9, forms::kKeyBackspace, 13, int{'A'}, 0, -1}) {
        screen.keyDown(key);
    }
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
    EXPECT_EQ(screen.form().Text[2].text, "80");
}

INSTANTIATE_TEST_SUITE_P(BothScreens, EscapeKey,
                         ::testing::Values(SystemKind::Fan, SystemKind::Pump),
                         [](const auto& info) { return screens_test::KindName(info.param); });

} // namespace
