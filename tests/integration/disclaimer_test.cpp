/*
 * Drives the program's start screen through scripted dialogs and a recording platform, and checks
 * what it shows, asks and opens. Each test builds its own ShellProgram, calls startUp to load the
 * start screen, then calls the screen's handlers directly, as a menu, key or timer would. Answers
 * to message boxes are queued with expectMessage before the handler that asks. The results are
 * read back from the recorded dialogs, the platform's lists of shown and closed windows, and the
 * shared tutorial and program state. Ending the program is only counted, so a test can go on
 * checking after it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace {

using forms::Answer;
using forms::CloseReason;
using forms::WindowId;
using shell_test::ShellProgram;

const char* const kStartCaption = "Saving Energy with Tarrowin Electric Motors and Drives";

// The top edge is worked out from a height of 6915, yet the window ends up 7800 high, so the extra
// 885 all goes below. Integer division drops the halves: on the first screen the left is exactly
// 3465 and the top 4605 / 2 = 2302; on the second the left is 10785 / 2 = 5392 and the top exactly
// 4215.
TEST(StartScreenLoad, CentresWithTheDesignedHeightThenGrowsDownwards)
{
    const struct {
        forms::ScreenSize screen;
        forms::Rect window;
    } cases[] = {
        {{1024 * 15, 768 * 15}, {(15360 - 8430) / 2, (11520 - 6915) / 2, 8430, 7800}},
        {{1281 * 15, 1023 * 15}, {(19215 - 8430) / 2, (15345 - 6915) / 2, 8430, 7800}},
    };
    for (const auto& c : cases) {
        ShellProgram o;
        // The size has to be set before startUp, because the window is placed while the start
        // screen loads.
        o.h.platform.screen = c.screen;
        const shell::Disclaimer& start = o.startUp();
        const shell::Disclaimer::Form& f = start.form();
        EXPECT_EQ(f.window.rect, c.window);
        EXPECT_EQ(f.Image1.rect, (forms::Rect{255, 100, 7920, 6690}));
        EXPECT_EQ(f.Image1.picture, forms::Artwork::StartPicture);
        EXPECT_EQ(f.window.backColor, forms::kGrey);
    }
}

TEST(StartScreenLoad, TakesItsTextsFromTheCatalogueAndAsksNothingYet)
{
    ShellProgram o;
    const shell::Disclaimer::Form& f = o.startUp().form();
    EXPECT_EQ(f.window.caption, kStartCaption);
    const struct {
        const forms::MenuItem* item;
        const char* caption;
    } menus[] = {{&f.Continue, "&Program"}, {&f.Fan, "Fan"},       {&f.Pump, "Pump"},
                 {&f.XIT, "E&xit"},         {&f.mnuhelp, "&Help"}, {&f.works, "How it works"},
                 {&f.About, "&About"}};
    for (const auto& m : menus) {
        EXPECT_EQ(m.item->caption, m.caption);
        EXPECT_TRUE(m.item->enabled) << m.caption;
    }
    // The timer is running but no box has been shown, so loading only arms the question. The tests
    // that need it call askDisclaimerAcceptance themselves instead of waiting a second.
    EXPECT_EQ(f.Timer1.intervalMs, 1000);
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_TRUE(o.h.dialogs.shown.empty());
    // Exactly one load: starting up brings in no comparison screen or other window.
    EXPECT_EQ(o.loads, std::vector<WindowId>{WindowId::Disclaimer});
}

struct DisclaimerCase {
    Answer answer;
    // How often the program must have been told to end: 0 when it goes on, 1 when it stops.
    int ends;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// DisclaimerCase; otherwise a failing parameter is printed as raw bytes.
void PrintTo(const DisclaimerCase& c, std::ostream* os)
{
    *os << "answer " << static_cast<int>(c.answer);
}

class DisclaimerAnswer : public ::testing::TestWithParam<DisclaimerCase> {};

TEST_P(DisclaimerAnswer, OnlyYesGoesOn)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    o.h.dialogs.expectMessage(GetParam().answer);
    start.askDisclaimerAcceptance();

    ASSERT_EQ(o.h.dialogs.shown.size(), 1u);
    const testing_support::ShownBox& box = o.h.dialogs.last();
    EXPECT_EQ(box.text, o.h.msg.MsgDisclaimerText);
    EXPECT_EQ(box.title, "Continue with Energy Comparison Program");
    EXPECT_EQ(box.style, forms::BoxStyle::QuestionYesNo);
    EXPECT_FALSE(start.form().Timer1.enabled) << "the question is asked once";
    EXPECT_EQ(o.h.platform.endProgramCalls, GetParam().ends);
    // A refusal ends the program through endProgram alone, without closing windows one by one, so
    // the list is empty for all four answers.
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
}

// Cancel and Ok are not buttons of a yes/no box, but they are expected to count as a refusal:
// whatever is not Yes ends the program.
INSTANTIATE_TEST_SUITE_P(Answers, DisclaimerAnswer,
                         ::testing::Values(DisclaimerCase{Answer::Yes, 0},
                                           DisclaimerCase{Answer::No, 1},
                                           DisclaimerCase{Answer::Cancel, 1},
                                           DisclaimerCase{Answer::Ok, 1}),
                         [](const auto& info) {
                             switch (info.param.answer) {
                             case Answer::Yes:
                                 return "Yes";
                             case Answer::No:
                                 return "No";
                             case Answer::Ok:
                                 return "Ok";
                             case Answer::Cancel:
                                 // Leaves the switch for the return below, which also gives the
                                 // lambda a result for a value outside the enum. The names become
                                 // part of the test names, so they must differ from each other.
                                 break;
                             }
                             return "Cancel";
                         });

TEST(StartScreenTimer, TheMenusWorkBeforeTheQuestion)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    start.openFanScreen();
    ASSERT_TRUE(o.fan);
    // A typed text serves as a marker: if the late question reloaded or reset the open screen, the
    // "80" would be gone.
    o.fan->form().Text[2].text = "80";

    o.h.dialogs.expectMessage(Answer::Yes);
    start.askDisclaimerAcceptance();
    EXPECT_TRUE(o.fan->isLoaded());
    EXPECT_EQ(o.fan->form().Text[2].text, "80");
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
}

struct ExitCase {
    std::string name;
    CloseReason reason;
    std::string text;
};

// Only the close box gets the longer text, which warns that closing the form also exits; the other
// three reasons share one text.
const ExitCase kExits[] = {
    {"CloseBox", CloseReason::CloseBox,
     "Do you really want to close this form?\n\nClosing this form will also exit the program."},
    {"Program", CloseReason::Program, "Do you really want to exit this program?"},
    {"Shutdown", CloseReason::Shutdown, "Do you really want to exit this program?"},
    {"TaskManager", CloseReason::TaskManager, "Do you really want to exit this program?"},
};

void PrintTo(const ExitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExitQuestion : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitQuestion, YesEndsTheProgram)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    o.h.dialogs.expectMessage(Answer::Yes);
    EXPECT_TRUE(start.confirmProgramExit(GetParam().reason));

    ASSERT_EQ(o.h.dialogs.shown.size(), 1u);
    EXPECT_EQ(o.h.dialogs.last().text, GetParam().text);
    EXPECT_EQ(o.h.dialogs.last().title, kStartCaption);
    EXPECT_EQ(o.h.dialogs.last().style, forms::BoxStyle::QuestionYesNo);
    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
    EXPECT_TRUE(o.h.platform.closedWindows.empty()) << "ending at once closes nothing itself";
}

// Opens a comparison screen and the about box first, so that a refusal can be seen to leave both
// of them, the typed text and the running tutorial timer alone.
TEST_P(ExitQuestion, NoLeavesEveryWindowAsItWas)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    start.openPumpScreen();
    start.openAboutBox();
    o.pump->form().Text[11].text = "2000";
    // A copy, not a reference, so that a window shown during the question would make the two lists
    // differ.
    const std::vector<WindowId> shownBefore = o.h.platform.shownWindows;

    o.h.dialogs.expectMessage(Answer::No);
    EXPECT_FALSE(start.confirmProgramExit(GetParam().reason));

    EXPECT_EQ(o.h.dialogs.last().text, GetParam().text);
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
    EXPECT_EQ(o.h.platform.shownWindows, shownBefore);
    EXPECT_TRUE(o.pump->isLoaded());
    EXPECT_EQ(o.pump->form().Text[11].text, "2000");
    EXPECT_TRUE(o.pump->form().Timer1.enabled);
    EXPECT_TRUE(o.about->isLoaded());
    EXPECT_TRUE(start.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Reasons, ExitQuestion, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return info.param.name; });

TEST(StartScreenExit, TheExitMenuAsksAsTheProgramClosingTheWindow)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    o.h.dialogs.expectMessage(Answer::No);
    start.exitFromStartScreen();
    EXPECT_EQ(o.h.dialogs.last().text, "Do you really want to exit this program?");
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);

    // A refused exit leaves nothing behind: the same command asks again, and this time Yes ends
    // the program.
    o.h.dialogs.expectMessage(Answer::Yes);
    start.exitFromStartScreen();
    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
}

TEST(StartScreenKeys, F9EndsAtOnceEvenWithAScreenOpenAndOtherKeysMeanNothing)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    start.openFanScreen();
    // The keys all go to one program, so the single count of 0 below covers the whole loop.
    for (int key : {forms::kKeyEscape, 13, int{'X'}, 119, 121, 0, -1}) {
        start.quitOnFunctionKey(key);
    }
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
    start.quitOnFunctionKey(forms::kKeyF9);
    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
    EXPECT_TRUE(o.h.dialogs.shown.empty());
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
}

class OpenScreen : public ::testing::TestWithParam<engine::SystemKind> {
  protected:
    void open(shell::Disclaimer& start) { fan() ? start.openFanScreen() : start.openPumpScreen(); }
    bool fan() const { return GetParam() == engine::SystemKind::Fan; }
    // Returns the owning pointer by reference rather than the screen, as it is empty until the
    // screen has been opened and the tests check for that.
    std::unique_ptr<screens::ComparisonScreen>& screen(ShellProgram& o)
    {
        return fan() ? o.fan : o.pump;
    }
};

TEST_P(OpenScreen, LoadsTheScreenWithItsTutorial)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    o.h.state.program.CommentsOff = 1;
    open(start);

    ASSERT_TRUE(screen(o));
    EXPECT_TRUE(screen(o)->isLoaded());
    EXPECT_EQ(o.h.state.tutorial.TutorialMode, 1);
    // The screen's load turns the comments off again.
    EXPECT_EQ(o.h.state.program.CommentsOff, 1);
    EXPECT_TRUE(screen(o)->form().Timer1.enabled);
    EXPECT_EQ(screen(o)->form().Timer1.intervalMs, 1000);
    EXPECT_EQ(o.h.state.tutorial.CurrentTutorialStep, 1);
    EXPECT_TRUE(start.isLoaded()) << "the start screen stays underneath";
    EXPECT_FALSE(o.h.platform.isDisabled(WindowId::Disclaimer));
}

// Opening again still sets TutorialMode to 1 and CommentsOff to 0, but skips the load. The load is
// what starts the timer, sets step 1 and puts CommentsOff back to 1, so here step 4, the stopped
// timer and a CommentsOff of 0 remain.
TEST_P(OpenScreen, AnOpenScreenOnlyComesToTheFront)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    open(start);
    // This reference is used across the second open, which relies on the screen object being kept
    // and not built anew.
    program::ComparisonForm& f = screen(o)->form();
    f.Text[2].text = "80";
    f.Timer1.enabled = false;
    o.h.state.tutorial.TutorialMode = 0;
    o.h.state.tutorial.CurrentTutorialStep = 4;
    const std::size_t loads = o.loads.size();

    open(start);
    EXPECT_EQ(o.loads.size(), loads) << "not loaded again";
    EXPECT_EQ(f.Text[2].text, "80");
    EXPECT_FALSE(f.Timer1.enabled) << "the tutorial does not restart";
    EXPECT_EQ(o.h.state.tutorial.CurrentTutorialStep, 4);
    EXPECT_EQ(o.h.state.tutorial.TutorialMode, 1);
    EXPECT_EQ(o.h.state.program.CommentsOff, 0);
    EXPECT_EQ(o.h.platform.shownWindows.back(), fan() ? WindowId::FanPrg : WindowId::PumpPrg);
}

TEST_P(OpenScreen, OnlyOneComparisonScreenIsOpenAtATime)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    const shell::Disclaimer::Form& f = start.form();
    // The item of the screen under test and that of its rival; both refer into the live form, so
    // later checks see the current enabled state.
    const forms::MenuItem& own = fan() ? f.Fan : f.Pump;
    const forms::MenuItem& other = fan() ? f.Pump : f.Fan;
    open(start);
    EXPECT_TRUE(own.enabled);
    EXPECT_FALSE(other.enabled);

    // The other item's command does nothing while it is disabled.
    o.h.state.tutorial.TutorialMode = 0;
    // Both values are the opposite of what an opening command sets, so finding them unchanged
    // shows that the disabled command stopped before touching any state.
    o.h.state.program.CommentsOff = 1;
    fan() ? start.openPumpScreen() : start.openFanScreen();
    EXPECT_FALSE(fan() ? bool(o.pump) : bool(o.fan));
    EXPECT_EQ(o.h.state.tutorial.TutorialMode, 0);
    EXPECT_EQ(o.h.state.program.CommentsOff, 1);

    // Exit shows the start screen and closes the screen; the start screen's
    // items follow when the windows show their models again.
    screen(o)->clickMnuExit();
    start.followOpenScreens();
    EXPECT_TRUE(own.enabled);
    EXPECT_TRUE(other.enabled);
    EXPECT_EQ(o.h.platform.shownWindows.back(), WindowId::Disclaimer);

    // The roles now swap: opening the other screen disables the item that was in use before.
    fan() ? start.openPumpScreen() : start.openFanScreen();
    EXPECT_TRUE(fan() ? bool(o.pump) : bool(o.fan));
    EXPECT_FALSE(own.enabled);
    EXPECT_TRUE(other.enabled);
}

// Leaves by the close box instead of the screen's Exit menu; both routes must free the items once
// followOpenScreens has run.
TEST_P(OpenScreen, TheCloseBoxFreesTheOtherItemToo)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    open(start);
    screen(o)->closeBox();
    start.followOpenScreens();
    EXPECT_TRUE(start.form().Fan.enabled);
    EXPECT_TRUE(start.form().Pump.enabled);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, OpenScreen,
                         ::testing::Values(engine::SystemKind::Fan, engine::SystemKind::Pump),
                         [](const auto& info) {
                             return info.param == engine::SystemKind::Fan ? "Fan" : "Pump";
                         });

TEST(StartScreenMenus, HowItWorksDisablesTheStartScreenBeforeShowingTheExplanation)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    bool disabledAtShow = false;
    // The order can only be seen from inside the show call, since afterwards the start screen is
    // disabled either way. The hook notes the state at that moment.
    o.h.platform.onShow = [&](WindowId id) {
        if (id == WindowId::HowWork) {
            disabledAtShow = o.h.platform.isDisabled(WindowId::Disclaimer);
        }
        // Passes the window on to the fixture, which creates and loads it; without this howWork
        // would stay empty and the checks below would fail.
        o.open(id);
    };
    start.openMethodExplanation();
    EXPECT_TRUE(disabledAtShow);
    EXPECT_TRUE(o.howWork && o.howWork->isLoaded());
    EXPECT_TRUE(o.h.platform.isDisabled(WindowId::Disclaimer));

    // Leaving the explanation must enable the start screen again, or the user could not get back
    // to its menus.
    o.howWork->leaveMethodExplanation();
    EXPECT_FALSE(o.h.platform.isDisabled(WindowId::Disclaimer));
}

// Unlike the explanation, the about box does not block the start screen, and it is a window of its
// own rather than a message box.
TEST(StartScreenMenus, AboutLeavesTheStartScreenEnabled)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    start.openAboutBox();
    EXPECT_TRUE(o.about && o.about->isLoaded());
    EXPECT_FALSE(o.h.platform.isDisabled(WindowId::Disclaimer));
    EXPECT_TRUE(o.h.dialogs.shown.empty());
}

} // namespace
