/*
 * Checks the explanation window: its home page, its fan and pump curve pages with moving dots, its
 * layout from measured text, and the ways to leave it. The window is opened from the start screen
 * on a scripted platform that supplies the text sizes. Each curve page has its own picture, timer
 * and ten dots; showing it lights its first dot and enables its timer, and the tests make a tick
 * by calling the step method. One table runs the curve tests for both pages. Leaving must enable
 * the start screen before the window closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace {

using forms::WindowId;
using shell_test::ShellProgram;

// This text ends its lines with carriage return and line feed, the later ones with line feeds
// alone. The comparison is exact, so that must stay, as must the space that ends one line of the
// second text.
const std::string kHome1 =
    "\r\n"
    "Energy savings is calculated by determining the power at each operating\r\n"
    "flow point, for all methods of flow control. The percent time at each\r\n"
    "operating point determines the consumed power at that flow point.\r\n"
    "The total power, based on the sum of power at each point of flow\r\n"
    "controlled, is then compared against the alternate methods of control.\r\n";

const std::string kHome2 =
    "   Determining the power at each operating point begins by calculating the\n"
    "    power at the maximum operating point. By using:\n"
    "\n"
    "            BHP = CFM x Fan Pressure/Fan efficiency x 6356 for the fan\n"
    "       or\n"
    "            BHP = GPM x System Head/Pump efficiency x 3960 for the pump.\n"
    "\n"
    "    Determining power at other operating point requires some assumptions.\n"
    "    The program assumes that the curve is continuous and that its slope is\n"
    "    controlled by the intersection point at the Y axis or when flow = 0.\n"
    "\n"
    "    If an operating point of 80% of maximum is selected, that point on the\n"
    "    curve is determined by using an exponential factor that approximates\n"
    "    the shape of the fan or pump curve. From the estimated shape, each \n"
    "    operating point can be selected. If there are concerns about the curve\n"
    "    accuracy, program calculated values can be checked against actual\n"
    "    values determined from the manufacturer's fan or pump data sheets.";

const std::string kHome3 =
    "\n"
    "    On the next pages, you will see fan and pump curves which show that\n"
    "    flow operation changes drastically between restrictive and variable speed\n"
    "    operation. Following the fan or pump curve versus following the system\n"
    "    curves will result in a large difference in pressure or head. It is this\n"
    "    difference which accounts for the potential energy savings.";

// Five lines long, like the pump's text; the chart test relies on this when it expects a label
// five lines high.
const std::string kFanText =
    "   In following the fan curve from high to low flow, you can see that as\n"
    "    the flow decreases, pressure increases. Although power decreases,\n"
    "    it does not decrease as rapidly when compared with the results\n"
    "    achieved when following the curve from point 1 to point 2a. A greater\n"
    "    reduction in power consumption occurs following the duct system curve.";

const std::string kPumpText =
    "   In following the pump curve from high to low flow, you can see that as\n"
    "    the flow decreases, pressure increases. Although power decreases,\n"
    "    it does not decrease as rapidly when compared with the results\n"
    "    achieved when following the curve from point 1 to point 2a. A greater\n"
    "    reduction in power consumption occurs following the system curve.";

// The explanation window opened from the start screen.
struct OpenExplanation : ShellProgram {
    // Bound once, to the window the constructor opens. After a close and a second opening, the new
    // window has to be reached through howWork instead.
    shell::HowWork& how;
    // The base class is complete before how is bound, so open can already start the program and
    // read howWork.
    OpenExplanation() : how(open()) {}
    shell::HowWork& open()
    {
        startUp().openMethodExplanation();
        return *howWork;
    }
    const shell::HowWork::Form& f() const { return how.form(); }
};

// Returns the numbers of the lit dots, so one comparison checks both that the right ones are on
// and that no others are. Index 0 is included although the dots count from 1, so a lit Shape 0
// would show up.
std::set<int> VisibleDots(const shell::HowWork::Form& f)
{
    std::set<int> visible;
    for (int n = 0; n <= 20; ++n) {
        if (f.Shape[n].visible) {
            visible.insert(n);
        }
    }
    return visible;
}

struct MenuState {
    bool home;
    bool fan;
    bool pump;
};

// The page on show has its own menu item disabled and the other pages' items enabled, while back
// stays enabled throughout.
void ExpectMenus(const shell::HowWork::Form& f, MenuState m)
{
    EXPECT_EQ(f.mnuhome.enabled, m.home);
    EXPECT_EQ(f.mnufan.enabled, m.fan);
    EXPECT_EQ(f.mnupump.enabled, m.pump);
    EXPECT_TRUE(f.mnuback.enabled);
}

// Shared by the first load, the return from a curve page and a reopened window. It does not look
// at the dots; the tests of a fresh window do that themselves.
void ExpectHomePage(const shell::HowWork::Form& f)
{
    EXPECT_EQ(f.Label[1].caption, kHome1);
    EXPECT_EQ(f.Label[2].caption, kHome2);
    EXPECT_EQ(f.Label[3].caption, kHome3);
    EXPECT_TRUE(f.Label[2].visible);
    EXPECT_TRUE(f.Label[3].visible);
    EXPECT_FALSE(f.Picture1.visible);
    EXPECT_FALSE(f.Picture2.visible);
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(f.Timer2.enabled);
    ExpectMenus(f, {false, true, true});
}

TEST(ExplanationLoad, ShowsTheHomePage)
{
    OpenExplanation o;
    const shell::HowWork::Form& f = o.f();
    EXPECT_EQ(f.window.caption, "Method used for Calculating Savings");
    EXPECT_EQ(f.window.backColor, forms::kDarkGreen);
    EXPECT_EQ(f.mnuhome.caption, "&Home Page");
    EXPECT_EQ(f.mnufan.caption, "&Fan");
    EXPECT_EQ(f.mnupump.caption, "&Pump");
    EXPECT_EQ(f.mnuback.caption, "&Back to Program");
    ExpectHomePage(f);
    EXPECT_TRUE(VisibleDots(f).empty());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(f.Label[n].foreColor, forms::kWhite);
        EXPECT_FALSE(f.Label[n].wordWrap);
        EXPECT_EQ(f.Label[n].fontTwips, 195);
    }
    // These are the designed places. Showing a curve page may move its picture down to clear the
    // text.
    EXPECT_EQ(f.Picture1.rect, (forms::Rect{120, 1320, 6750, 4875}));
    EXPECT_EQ(f.Picture2.rect, (forms::Rect{120, 1320, 6795, 4920}));
    EXPECT_EQ(f.Timer1.intervalMs, 500);
    EXPECT_EQ(f.Timer2.intervalMs, 500);
}

TEST(ExplanationLayout, CentresTheLabelsAndStacksThemWithTheirGaps)
{
    OpenExplanation o;
    const shell::HowWork::Form& f = o.f();
    const forms::Rect& w = f.window.rect;
    // The labels do not wrap, so each takes its measured size and is centred in the final window
    // width. That width depends on the widest label, so all three must be measured before one can
    // be placed.
    for (int n = 1; n <= 3; ++n) {
        const forms::TextSize size = o.h.platform.labelTextSize(f.Label[n]);
        EXPECT_EQ(f.Label[n].rect.width, size.width) << "Label" << n << " is as wide as its text";
        EXPECT_EQ(f.Label[n].rect.height, size.height);
        EXPECT_EQ(f.Label[n].rect.left, (w.width - size.width) / 2);
    }
    EXPECT_EQ(f.Label[1].rect.top, 50);
    EXPECT_EQ(f.Label[2].rect.top, 50 + f.Label[1].rect.height + 200);
    EXPECT_EQ(f.Label[3].rect.top, f.Label[2].rect.top + f.Label[2].rect.height + 200);
    EXPECT_EQ(w.left, (15360 - w.width) / 2);
    EXPECT_EQ(w.top, (11520 - w.height) / 2);
}

TEST(ExplanationLayout, TheWindowGrowsToHoldItsTextsButNotBelowItsDesign)
{
    {
        // The home texts are taller than the designed window (and, in the
        // scripted font, wider).
        OpenExplanation o;
        const shell::HowWork::Form& f = o.f();
        const int widest =
            std::max({f.Label[1].rect.width, f.Label[2].rect.width, f.Label[3].rect.width});
        // The side margins come to 480 together: a widest text of 7000 gives 7480, while one of
        // 6000 would need only 6480 and leaves the designed 6945.
        EXPECT_EQ(f.window.rect.width, std::max(6945, widest + 480));
        EXPECT_EQ(f.window.rect.height, f.Label[3].rect.top + f.Label[3].rect.height + 200);
        EXPECT_GT(f.window.rect.height, 6360);
        EXPECT_GT(f.window.rect.width, 6945);
    }
    {
        ShellProgram small;
        // A font small enough for the texts to fit the designed size, set before opening because
        // the layout is made on load.
        small.h.platform.charWidth = 20;
        small.h.platform.lineHeight = 60;
        small.startUp().openMethodExplanation();
        EXPECT_EQ(small.howWork->form().window.rect.width, 6945);
        EXPECT_EQ(small.howWork->form().window.rect.height, 6360);
    }
}

// One row per curve page. The member function pointers let one test body drive either page, and
// firstDot begins the page's ten dots, two rows of five.
struct PageCase {
    std::string name;
    void (shell::HowWork::*show)();
    void (shell::HowWork::*step)();
    int firstDot;
    std::string text;
    MenuState menus;
    bool fanPicture;
};

const PageCase kPages[] = {
    {"Fan",
     &shell::HowWork::showFanCurvePage,
     &shell::HowWork::stepFanCurveDots,
     11,
     kFanText,
     {true, false, true},
     true},
    {"Pump",
     &shell::HowWork::showPumpCurvePage,
     &shell::HowWork::stepPumpCurveDots,
     1,
     kPumpText,
     {true, true, false},
     false},
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

class CurvePage : public ::testing::TestWithParam<PageCase> {
  protected:
    void show() { (o.how.*GetParam().show)(); }
    // Makes one timer event by calling the step method, so no time has to pass.
    void tick() { (o.how.*GetParam().step)(); }
    // The fan page runs on Timer2 and the pump page on Timer1, the reverse of their pictures'
    // numbers.
    const forms::Timer& timer() const
    {
        return GetParam().fanPicture ? o.f().Timer2 : o.f().Timer1;
    }
    const forms::Timer& otherTimer() const
    {
        return GetParam().fanPicture ? o.f().Timer1 : o.f().Timer2;
    }
    // Dot k of the first row with dot k of the second, k from 1 to 5.
    std::set<int> pair(int k) const
    {
        // For k = 2 the pump, starting at 1, gives dots 2 and 7, and the fan, starting at 11,
        // gives 12 and 17.
        const int first = GetParam().firstDot;
        return {first + k - 1, first + 5 + k - 1};
    }

    OpenExplanation o;
};

TEST_P(CurvePage, ShowsItsPictureTextMenusAndFirstDot)
{
    const PageCase& c = GetParam();
    const forms::Rect label1 = o.f().Label[1].rect;
    show();
    const shell::HowWork::Form& f = o.f();
    EXPECT_EQ(f.Label[1].caption, c.text);
    EXPECT_EQ(f.Label[1].rect.left, label1.left) << "the page keeps the home layout's place";
    EXPECT_EQ(f.Label[1].rect.top, label1.top);
    EXPECT_EQ(f.Label[1].rect.width, o.h.platform.labelTextSize(f.Label[1]).width);
    EXPECT_FALSE(f.Label[2].visible);
    EXPECT_FALSE(f.Label[3].visible);
    EXPECT_EQ(f.Picture1.visible, c.fanPicture);
    EXPECT_EQ(f.Picture2.visible, !c.fanPicture);
    EXPECT_TRUE(timer().enabled);
    EXPECT_FALSE(otherTimer().enabled);
    ExpectMenus(f, c.menus);
    // One dot is lit at first; from the first tick on, dots are lit in pairs, beginning with the
    // second place.
    EXPECT_EQ(VisibleDots(f), std::set<int>{c.firstDot});
}

TEST_P(CurvePage, TheChartStandsUnderTheTextsLastLine)
{
    // Text heights of five lines that leave room above the designed place,
    // and that do not.
    const struct {
        int lineHeight;
        int chartTop;
    } cases[] = {{200, 1320}, {240, 50 + 5 * 240 + 120}, {400, 50 + 5 * 400 + 120}};
    for (const auto& c : cases) {
        OpenExplanation page;
        // Changed after the window was opened, so showing the page has to measure its text again.
        page.h.platform.lineHeight = c.lineHeight;
        (page.how.*GetParam().show)();
        const shell::HowWork::Form& f = page.f();
        const forms::Rect& chart = GetParam().fanPicture ? f.Picture1.rect : f.Picture2.rect;
        EXPECT_EQ(f.Label[1].rect.height, 5 * c.lineHeight);
        EXPECT_EQ(chart.top, c.chartTop) << "lines " << c.lineHeight << " high";
        EXPECT_EQ(chart.left, 120);
    }
}

TEST_P(CurvePage, LightsOnePairPerTickFromTheSecondToTheFifthThenTheFirst)
{
    show();
    // On the pump page these are dots 2 and 7, then 3 and 8, up to 5 and 10, then 1 and 6. Seven
    // ticks run past the return to the first pair.
    const int expected[] = {2, 3, 4, 5, 1, 2, 3};
    for (int n = 0; n < 7; ++n) {
        tick();
        EXPECT_EQ(VisibleDots(o.f()), pair(expected[n])) << "tick " << n + 1;
        EXPECT_TRUE(timer().enabled) << "each tick starts its timer again";
    }
}

TEST_P(CurvePage, ATickWithNoDotLitChangesNothing)
{
    show();
    shell::HowWork::Form& f = o.how.form();
    // The step takes its position from the first row. With that row dark it has no place to go on
    // from, so the dots stay as they are, yet the timer keeps running.
    f.Shape[GetParam().firstDot].visible = false;
    f.Shape[GetParam().firstDot + 7].visible = true; // second row only
    tick();
    EXPECT_EQ(VisibleDots(f), std::set<int>{GetParam().firstDot + 7});
    EXPECT_TRUE(timer().enabled);
}

TEST_P(CurvePage, ShowingThePageAgainRestartsItsAnimation)
{
    show();
    tick();
    tick();
    tick();
    ASSERT_EQ(VisibleDots(o.f()), pair(4));
    // The other page leaves this page's dots as they were.
    GetParam().fanPicture ? o.how.showPumpCurvePage() : o.how.showFanCurvePage();
    // Filtered to the page's own numbers, pump 1 to 10 or fan 11 to 20, since the other page has
    // just lit its first dot.
    std::set<int> ownDots;
    for (int n : VisibleDots(o.f())) {
        if (n >= GetParam().firstDot && n < GetParam().firstDot + 10) {
            ownDots.insert(n);
        }
    }
    EXPECT_EQ(ownDots, pair(4));
    // The page left behind stands still because its timer is stopped, not because its dots were
    // cleared.
    EXPECT_FALSE(timer().enabled);

    show();
    std::set<int> afterReturn;
    for (int n : VisibleDots(o.f())) {
        if (n >= GetParam().firstDot && n < GetParam().firstDot + 10) {
            afterReturn.insert(n);
        }
    }
    // The old pair must be cleared on return, since a first-row dot left lit could mislead the
    // next step about its position.
    EXPECT_EQ(afterReturn, std::set<int>{GetParam().firstDot});
    tick();
    EXPECT_TRUE(VisibleDots(o.f()).contains(GetParam().firstDot + 1));
}

TEST_P(CurvePage, HomeStopsTheAnimationAndLaysTheTextsOutAgain)
{
    const forms::Rect label1 = o.f().Label[1].rect;
    show();
    tick();
    o.how.showExplanationHome();
    ExpectHomePage(o.f());
    // The whole rectangle is compared, because the curve page gave the label the size of its own
    // text and home has to measure again.
    EXPECT_EQ(o.f().Label[1].rect, label1);
}

INSTANTIATE_TEST_SUITE_P(Pages, CurvePage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return info.param.name; });

TEST(ExplanationDots, StandInTwoRowsOfFiveOnEachPicture)
{
    OpenExplanation o;
    // The rows are dots 1 to 5, 6 to 10, 11 to 15 and 16 to 20. Both dots of a pair share a left
    // edge, as 2 and 7 do at 4080. The first and last rows look alike but have different tops at
    // their second and fourth places.
    const struct {
        int left;
        int top;
    } places[] = {{4560, 1920}, {4080, 1560}, {3600, 1320}, {2880, 960},  {2280, 840},
                  {4560, 2040}, {4080, 2520}, {3600, 2880}, {2880, 3360}, {2280, 3720},
                  {4560, 2040}, {4080, 2520}, {3600, 2880}, {2880, 3360}, {2280, 3720},
                  {4560, 1920}, {4080, 1680}, {3600, 1320}, {2880, 1080}, {2280, 840}};
    for (int n = 1; n <= 20; ++n) {
        const forms::Shape& dot = o.f().Shape[n];
        EXPECT_EQ(dot.rect, (forms::Rect{places[n - 1].left, places[n - 1].top, 105, 105}))
            << "Shape" << n;
        // Red is the first row on the pump picture and the second on the fan's, so the colour does
        // not follow from a dot's row within its page.
        const bool red = n <= 5 || n >= 16;
        EXPECT_EQ(dot.fillColor, red ? forms::kRed : forms::kCyan) << "Shape" << n;
    }
}

TEST(ExplanationBack, EnablesTheStartScreenThenCloses)
{
    for (const bool byCloseBox : {false, true}) {
        OpenExplanation o;
        // The fan page has Timer2 running, which gives the later check that it is stopped
        // something to prove.
        o.how.showFanCurvePage();
        std::vector<std::string> order;
        o.h.platform.onClose = [&](WindowId id) {
            // Looks at the start screen at the moment of closing. In Windows, closing a window
            // while its owner is still disabled can activate some other window, so enabling has to
            // come first.
            order.push_back(o.h.platform.isDisabled(WindowId::Disclaimer) ? "close, disabled"
                                                                          : "close, enabled");
            o.close(id);
        };
        byCloseBox ? o.how.closeBox() : o.how.leaveMethodExplanation();
        EXPECT_EQ(order, std::vector<std::string>{"close, enabled"});
        EXPECT_EQ(o.h.platform.closedWindows, std::vector<WindowId>{WindowId::HowWork});
        EXPECT_FALSE(o.how.isLoaded());
        EXPECT_FALSE(o.f().Timer2.enabled);
        o.how.leaveMethodExplanation();
        EXPECT_EQ(o.h.platform.closedWindows.size(), 1u) << "leaving twice closes once";
        EXPECT_EQ(o.h.platform.endProgramCalls, 0);
    }
}

TEST(ExplanationBack, HowItWorksAgainLoadsAFreshWindow)
{
    OpenExplanation o;
    // Leaves another text, a picture and a lit dot in the old window, so showing that form again
    // unchanged would fail below.
    o.how.showPumpCurvePage();
    o.how.leaveMethodExplanation();
    o.start->openMethodExplanation();
    ASSERT_TRUE(o.howWork);
    ExpectHomePage(o.howWork->form());
    EXPECT_TRUE(VisibleDots(o.howWork->form()).empty());
}

TEST(ExplanationKeys, F9EndsTheWholeProgramAndOtherKeysMeanNothing)
{
    OpenExplanation o;
    o.how.showFanCurvePage();
    // In Windows key codes 119 and 121 are F8 and F10, on either side of F9. Esc, which ends the
    // program from the about box, is ignored here.
    for (int key : {forms::kKeyEscape, 13, 119, 121, int{'H'}}) {
        o.how.quitOnFunctionKey(key);
    }
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
    o.how.quitOnFunctionKey(forms::kKeyF9);
    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
    EXPECT_TRUE(o.h.dialogs.shown.empty());
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
    // Still disabled, because ending the program skips the steps of leaving this window.
    EXPECT_TRUE(o.h.platform.isDisabled(WindowId::Disclaimer));
}

} // namespace
