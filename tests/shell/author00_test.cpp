/*
 * Checks the about box: which caption, text and layout it takes from the date, how it makes room
 * for tall text, and how it closes or ends the program. Each test scripts the platform of a
 * ShellProgram, starts it and opens the box from the start screen. The date is read when the box
 * loads, and the choice then holds until the box is closed. Closing by button or close box leads
 * back to the start screen, while Esc ends the program without closing the box first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace {

using forms::Rect;
using forms::WindowId;
using shell_test::ShellProgram;

// Compared as a whole, so spaces and line ends count: this text breaks with line feeds alone,
// while the credits also use carriage returns.
const std::string kMakerText =
    "This program is provided by Tarrowin Electric as a service and aid to promote "
    "understanding of Adjustable Frequency Drives, in the areas of energy saving applications. "
    "This program is part of the Brenlowe Automation software series.\n\n"
    "Energy Comparison Program  Windows 95/98/NT Version 1.0 -- January, 2001\n"
    " \n"
    "http://www.example.org";

const std::string kCreditsText =
    "This program was produced for Tarrowin Electric by Pat Example.\r\n\r\n"
    "This program is provided as a service and aid to promote understanding of Adjustable "
    "Frequency Drives.\n\n"
    "This program is part of the Pat Example software series.\n\n"
    "     example.com                      Windows 95 Version 1.0 -- January, 2001\n"
    "     author@example.com\n"
    "     Fax: 555-0142\n"
    "     http://www.example.com";

// The scripted screen is 15360 x 11520 twips.
constexpr int kCentredLeft = (15360 - 7650) / 2;

struct DateCase {
    std::string name;
    forms::Date date;
    std::string caption;
    const std::string* text;
    Rect window;
    int pictureTop;
    int buttonTop;
};

// 30 June and 1 July 2001 lie on either side of a change, and 2030 shows the same split in a later
// year. The last day of 2000 keeps the designed place; the later dates are centred, so a box 2715
// high has its top at 8805 / 2 = 4402.
const DateCase kDates[] = {
    {"LastDayOf2000",
     {2000, 12, 31},
     "ENERGY COMPARISON",
     &kMakerText,
     {2565, 3240, 7650, 2715},
     1800,
     2160},
    {"June2001",
     {2001, 6, 30},
     "ENERGY COMPARISON PROGRAM",
     &kMakerText,
     {kCentredLeft, (11520 - 2715) / 2, 7650, 2715},
     1800,
     2160},
    {"July2001",
     {2001, 7, 1},
     "EXAMPLE.COM",
     &kCreditsText,
     {kCentredLeft, (11520 - 4000) / 2, 7650, 4000},
     2500,
     3000},
    {"June2030",
     {2030, 6, 15},
     "ENERGY COMPARISON PROGRAM",
     &kMakerText,
     {kCentredLeft, (11520 - 2715) / 2, 7650, 2715},
     1800,
     2160},
    {"July2030",
     {2030, 7, 15},
     "EXAMPLE.COM",
     &kCreditsText,
     {kCentredLeft, (11520 - 4000) / 2, 7650, 4000},
     2500,
     3000},
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.name;
}

class AboutBoxDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(AboutBoxDate, ChoosesItsPresentation)
{
    const DateCase& c = GetParam();
    ShellProgram o;
    o.h.platform.date = c.date;
    o.startUp().openAboutBox();
    // The pointer is dereferenced next, so the test must stop here if no box was opened.
    ASSERT_TRUE(o.about);
    const shell::Author00::Form& f = o.about->form();

    EXPECT_EQ(f.window.caption, c.caption);
    EXPECT_EQ(f.Label1.caption, *c.text);
    EXPECT_EQ(f.window.rect, c.window);
    // Only the tops of the logo and the button vary with the date; their left edges and sizes do
    // not.
    EXPECT_EQ(f.Picture1.rect, (Rect{4680, c.pictureTop, 2685, 705}));
    EXPECT_EQ(f.Command1.rect, (Rect{240, c.buttonTop, 1695, 375}));
    EXPECT_EQ(f.Command1.caption, "OK");
    // The label wraps at its width and takes the height of its text.
    EXPECT_EQ(f.Label1.rect.left, 240);
    EXPECT_EQ(f.Label1.rect.top, 120);
    EXPECT_EQ(f.Label1.rect.width, 7170);
    EXPECT_EQ(f.Label1.rect.height, o.h.platform.labelTextSize(f.Label1).height);
    EXPECT_TRUE(f.Label1.wordWrap);
    EXPECT_EQ(f.Label1.foreColor, forms::kWhite);
    EXPECT_EQ(f.window.backColor, forms::kTeal);
    EXPECT_TRUE(o.h.dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Dates, AboutBoxDate, ::testing::ValuesIn(kDates),
                         [](const auto& info) { return info.param.name; });

TEST(AboutBox, ATextTooTallForTheBoxMovesTheLogoButtonAndBottomDown)
{
    // Taller lines than the designed font's: the maker's text would run into
    // the OK button.
    ShellProgram o;
    o.h.platform.date = {2030, 6, 15};
    o.h.platform.lineHeight = 400;
    o.startUp().openAboutBox();
    const shell::Author00::Form& f = o.about->form();
    const int textBottom = f.Label1.rect.top + f.Label1.rect.height;
    // How far the text plus a gap of 120 passes the button's designed top. A text ending at 2400
    // would put the button at 2520, an overflow of 360, which also moves the logo to 2160 and
    // makes the box 3075 high.
    const int overflow = textBottom + 120 - 2160;
    // Without a real overflow the expectations below would describe no move at all, so the test
    // stops.
    ASSERT_GT(overflow, 0);
    EXPECT_EQ(f.Command1.rect.top, textBottom + 120);
    EXPECT_EQ(f.Picture1.rect.top, 1800 + overflow);
    EXPECT_EQ(f.window.rect.height, 2715 + overflow);
    EXPECT_EQ(f.window.rect.top, (11520 - f.window.rect.height) / 2) << "centred again";

    // The designed place stays where the box is not centred.
    ShellProgram old;
    // For this date the box grows by the same amount, but only downwards.
    old.h.platform.date = {1999, 1, 1};
    old.h.platform.lineHeight = 400;
    old.startUp().openAboutBox();
    EXPECT_EQ(old.about->form().window.rect.top, 3240);
    EXPECT_EQ(old.about->form().window.rect.left, 2565);
    EXPECT_EQ(old.about->form().window.rect.height, 2715 + overflow);
}

TEST(AboutBox, OkClosesItThenShowsTheStartScreen)
{
    ShellProgram o;
    o.startUp().openAboutBox();
    o.h.platform.shownWindows.clear();
    std::vector<WindowId> order;
    // Records the close before passing it on to the fixture, so the list shows the box going
    // before the start screen comes.
    o.h.platform.onClose = [&](WindowId id) {
        order.push_back(id);
        o.close(id);
    };
    o.h.platform.onShow = [&](WindowId id) { order.push_back(id); };
    shell::Author00& about = *o.about;
    about.closeAboutBox();
    EXPECT_EQ(order, (std::vector<WindowId>{WindowId::Author00, WindowId::Disclaimer}));
    EXPECT_FALSE(about.isLoaded());
    about.closeAboutBox();
    EXPECT_EQ(order.size(), 2u) << "a second OK does nothing";
}

TEST(AboutBox, TheWindowManagersCloseDoesWhatOkDoes)
{
    ShellProgram o;
    o.startUp().openAboutBox();
    shell::Author00& about = *o.about;
    // Takes the close box's route; unlike Esc, it must not end the program.
    about.closeBox();
    EXPECT_EQ(o.h.platform.closedWindows, std::vector<WindowId>{WindowId::Author00});
    EXPECT_EQ(o.h.platform.shownWindows.back(), WindowId::Disclaimer);
    EXPECT_FALSE(o.about);
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
}

TEST(AboutBox, EscEndsTheWholeProgramAndOtherKeysMeanNothing)
{
    ShellProgram o;
    o.startUp().openAboutBox();
    // F9 ends the program from the explanation window, but here it is ignored, as are Enter (13)
    // and the space bar (32).
    for (int key : {forms::kKeyF9, 13, 32, int{'O'}, 0}) {
        o.about->quitOnEscape(key);
    }
    EXPECT_EQ(o.h.platform.endProgramCalls, 0);
    o.about->quitOnEscape(forms::kKeyEscape);
    EXPECT_EQ(o.h.platform.endProgramCalls, 1);
    EXPECT_TRUE(o.h.platform.closedWindows.empty());
    EXPECT_TRUE(o.h.dialogs.shown.empty());
}

TEST(AboutBox, TheDateIsTestedOncePerLoad)
{
    ShellProgram o;
    shell::Disclaimer& start = o.startUp();
    o.h.platform.date = {2030, 6, 15};
    start.openAboutBox();
    o.h.platform.date = {2030, 7, 15};
    // The date has moved to July, but the box is still open, so it is not loaded again and keeps
    // June's choice.
    start.openAboutBox();
    EXPECT_EQ(o.about->form().window.caption, "ENERGY COMPARISON PROGRAM")
        << "About again only brings the open box to the front";

    // Closing is what lets the next opening load again and read the new date.
    o.about->closeAboutBox();
    start.openAboutBox();
    EXPECT_EQ(o.about->form().window.caption, "EXAMPLE.COM");
    EXPECT_EQ(o.about->form().Label1.caption, kCreditsText);
}

} // namespace
