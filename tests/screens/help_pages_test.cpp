/*
 * Drives the Help command through scripted dialogs. Each test queues its answers first, then
 * clicks Help, then reads back the boxes that were shown and the state of the screen. OK leads on
 * through eight pages and Cancel stops at the current one; in both cases the status line returns
 * to the idle hint in blue. The last test checks that an open list is closed while the entered
 * data, the savings and the entry step are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace {

using engine::SystemKind;
using screens_test::OpenScreen;

// Written out in full, unlike pages 1 to 6, whose expected text is joined from catalogue messages.
// A change to the wording must be repeated here.
const std::string kPage7 = "Calculate Savings.... Shows potential savings.\n"
                           "Report....Loads sample file or go to report screen.\n\n"
                           "Under the Functions menu are the following functions:\n"
                           "Reset....Clears all data fields.\n"
                           "Enable/Disable Comments...Locks out some of dialog windows.\n"
                           "Exit...Returns to the Main menu screen.";

// Only the last page depends on the kind of screen, because it gives the power equation for fans
// or for pumps.
struct HelpCase {
    SystemKind kind;
    std::string page8;
};

class HelpPages : public testing::TestWithParam<HelpCase> {
  protected:
    OpenScreen o;
};

TEST_P(HelpPages, OkOnEveryPageShowsAllEightJoinedPagesAndTheIdleInstruction)
{
    screens::ComparisonScreen& screen = o.open(GetParam().kind, 0);
    const catalogue::MessageCatalogue& m = o.h.msg;
    const std::vector<std::string> expected{
        m.MsgHelp1Text1 + "\n\n" + m.MsgHelp1Text2,
        m.MsgHelp2Text1 + "\n\n" + m.MsgHelp2Text2,
        m.MsgHelp3Text1 + "\n\n" + m.MsgHelp3Text2,
        m.MsgHelp4Text1 + "\n\n" + m.MsgHelp4Text2,
        m.MsgHelp5Text1 + "\n\n" + m.MsgHelp5Text2,
        m.MsgHelp6Text1 + "\n\n" + m.MsgHelp6Text2,
        kPage7,
        GetParam().page8,
    };
    // The answers must be queued before the click, since the whole run of pages takes place inside
    // clickMnuHelp(). One OK is needed for each page.
    for (std::size_t page = 0; page < expected.size(); ++page) {
        o.h.dialogs.expectMessage(forms::Answer::Ok);
    }

    screen.clickMnuHelp();

    // Guards the indexing below, and also shows that OK on page 8 ends the sequence instead of
    // starting it again.
    ASSERT_EQ(o.h.dialogs.shown.size(), expected.size());
    for (std::size_t page = 0; page < expected.size(); ++page) {
        const testing_support::ShownBox& box = o.h.dialogs.shown[page];
        // The index counts from 0 and the titles from 1, so page 2 of the loop expects "3/8".
        EXPECT_EQ(box.title, "Energy Comparison Help -- " + std::to_string(page + 1) + "/8");
        EXPECT_EQ(box.text, expected[page]) << "page " << page + 1;
        EXPECT_EQ(box.style, forms::BoxStyle::OkCancel);
    }
    const program::ComparisonForm& f = o.form();
    EXPECT_EQ(f.lblText1.caption, o.h.msg.MsgHintIdle);
    EXPECT_EQ(f.lblText1.foreColor, forms::kBlue);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HelpPages,
    testing::Values(HelpCase{SystemKind::Fan,
                             "The equations used to calculate potential energy savings are:\n\n"
                             "BHP = CFM x Fan Pressure / Fan efficiency x 6356\n"
                             "Input to Motor in kW = HP x .746 / motor efficiency"},
                    HelpCase{SystemKind::Pump,
                             "The equations used to calculate potential energy savings are:\n\n"
                             "BHP = GPM x System Head / Pump efficiency x 3960.\n"
                             "Input to Motor in kW = HP x .746 / motor efficiency"}),
    [](const testing::TestParamInfo<HelpCase>& info) {
        return std::string(screens_test::KindName(info.param.kind));
    });

TEST(HelpPagesCancel, CancelOnPageThreeEndsTheHelpAndRestoresTheStatusLine)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 0);
    program::ComparisonForm& f = o.form();
    // A hint is up when Help is chosen.
    screen.mouseMoveOver(screens::HoverControl::Picture2);
    // Proves that the line is grey before Help runs. Without this, a line that had been blue from
    // the start would pass the final check.
    ASSERT_EQ(f.lblText1.foreColor, forms::kGrey);

    // Two OKs and a Cancel give exactly three boxes, the last titled "3/8".
    o.h.dialogs.expectMessage(forms::Answer::Ok);
    o.h.dialogs.expectMessage(forms::Answer::Ok);
    o.h.dialogs.expectMessage(forms::Answer::Cancel);
    screen.clickMnuHelp();

    ASSERT_EQ(o.h.dialogs.shown.size(), 3u);
    EXPECT_EQ(o.h.dialogs.last().title, "Energy Comparison Help -- 3/8");
    EXPECT_EQ(f.lblText1.caption, o.h.msg.MsgHintIdle);
    EXPECT_EQ(f.lblText1.foreColor, forms::kBlue);
}

// Help closes whichever list is open, as the Report command does, but leaves
// the savings and the entered data alone.
TEST(HelpPagesLists, HelpClosesTheOpenListAndKeepsTheSavingsAndData)
{
    // Picture 1 opens List1 and picture 4 opens List2. Each pass builds its own screen, so the
    // first list can't affect the second.
    for (const int picture : {1, 4}) {
        SCOPED_TRACE(picture == 1 ? "List1 open" : "List2 open");
        OpenScreen o;
        screens::ComparisonScreen& screen = o.open(SystemKind::Pump, 0);
        program::ComparisonForm& f = o.form();
        screen.clickOption(3);
        f.Text[4].text = "97";
        screen.clickPicture(picture);
        // Written after the picture click, so that Help is the only command to run between setting
        // the savings and checking them.
        f.Text[23].text = "1,200";
        f.Text[24].text = "No Savings";
        // Without an open list the checks for a closed one would pass without testing anything.
        ASSERT_TRUE(f.List1.visible || f.List2.visible);
        const int step = o.h.state.program.CurrentEntryStep;

        // Cancelling on the first page shows that the list closes even if the help isn't read to
        // its end.
        o.h.dialogs.expectMessage(forms::Answer::Cancel);
        screen.clickMnuHelp();

        EXPECT_FALSE(f.List1.visible);
        EXPECT_TRUE(f.List1.items.empty());
        EXPECT_FALSE(f.List2.visible);
        EXPECT_TRUE(f.List2.items.empty());
        EXPECT_FALSE(f.Picture6.visible);
        EXPECT_EQ(o.h.state.program.StatusText, o.h.msg.MsgHintIdle);
        EXPECT_EQ(f.lblText1.caption, o.h.msg.MsgHintIdle);
        EXPECT_EQ(f.Text[4].text, "97");
        EXPECT_EQ(f.Text[23].text, "1,200");
        EXPECT_EQ(f.Text[24].text, "No Savings");
        EXPECT_EQ(o.h.state.program.CurrentEntryStep, step);
    }
}

} // namespace
