/*
 * Sends clicks, list picks and typed text to a comparison screen and checks what they do to the
 * form, the input records, the message boxes and the tutorial stages. Data entry needs an order: a
 * unit option first, then a picture, which opens List1, then a pick, which fills the box and its
 * record. In tutorial mode a locked stage ignores its picture, and a pick in a waiting stage hands
 * the tutorial on.
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace {

using engine::SystemKind;
using screens_test::OpenScreen;

// The screen forwards its events to the entry steps of the open screen.
TEST(ScreenEvents, UnitsThenDrivePictureThenPickFillTheDriveBox)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 0);
    program::ComparisonForm& f = screen.form();

    o.h.dialogs.expectMessage(forms::Answer::Ok);
    screen.clickPicture(1);
    ASSERT_EQ(o.h.dialogs.shown.size(), 1u);
    EXPECT_EQ(o.h.dialogs.last().title, "Metric, UK or English Measurement Unit Selection");
    EXPECT_EQ(o.h.dialogs.last().style, forms::BoxStyle::Exclamation);
    EXPECT_FALSE(f.Picture6.visible);

    screen.clickOption(3);
    screen.clickPicture(1);
    ASSERT_TRUE(f.List1.visible);
    ASSERT_FALSE(f.List1.items.empty());
    // Copied before the pick, as the pick closes the list.
    const std::string first = f.List1.items.front();

    screen.pickList1(0);
    EXPECT_EQ(f.Text[4].text, first);
    EXPECT_EQ(o.h.state.inputs.DriveEfficiencyPct, engine::Value(first));
    EXPECT_FALSE(f.Picture6.visible);

    screen.clickText(6);
    EXPECT_FALSE(f.Text[6].enabled);
}

TEST(ScreenEvents, LockedStagesIgnorePicturesDuringTheTutorial)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Pump, 1);
    // No unit is chosen either, so without the locks the first click would bring up the unit
    // warning; the empty dialog log shows that the lock comes first.
    for (int picture : {1, 2, 3, 4, 5, 8}) {
        screen.clickPicture(picture);
    }
    EXPECT_TRUE(o.h.dialogs.shown.empty());
    EXPECT_FALSE(screen.form().Picture6.visible);
}

TEST(ScreenEvents, AWaitingDriveStageHandsOnAfterThePick)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Fan, 1);
    program::ComparisonForm& f = screen.form();
    program::TutorialState& t = o.h.state.tutorial;
    // Turned off so that finding it on at the end proves the hand-off started it.
    f.Timer1.enabled = false;
    t.StageLocked[program::StageUnits] = 0;
    screen.clickOption(2);
    t.StageLocked[program::StageDrive] = 0;
    t.StageWaiting[program::StageDrive] = 1;

    screen.clickPicture(1);
    screen.pickList1(0);

    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_EQ(t.StageLocked[program::StageDrive], 1);
    EXPECT_EQ(t.StageWaiting[program::StageDrive], 0);
}

// Typing reaches only an enabled box of the data table; other box numbers
// are ignored.
TEST(ScreenEvents, TypingChangesOnlyAnEnabledDataTableBox)
{
    OpenScreen o;
    screens::ComparisonScreen& screen = o.open(SystemKind::Pump, 0);
    program::ComparisonForm& f = screen.form();
    f.Text[6].text = "84.3";
    // A click on a box disables it, which is how boxes 6 and 23 come to refuse typing below.
    screen.clickText(6);
    f.Text[23].text = "1,200";
    screen.clickText(23);

    const struct {
        int box;
        bool takes;
    } cases[] = {{2, true},  {11, true}, {24, true},  {6, false},  {23, false},
                 {0, false}, {1, false}, {25, false}, {-1, false}, {1000, false}};
    for (const auto& c : cases) {
        // Keeps the test itself from indexing Text[-1] or Text[1000]; such numbers are still
        // passed to editText, which has to ignore them.
        const bool inTable = c.box >= 2 && c.box <= 24;
        const std::string before = inTable ? f.Text[c.box].text : "";
        screen.editText(c.box, "75");
        if (inTable) {
            EXPECT_EQ(f.Text[c.box].text, c.takes ? "75" : before) << "Text" << c.box;
        }
    }
    EXPECT_EQ(f.Text[6].text, "84.3");
    EXPECT_EQ(f.Text[23].text, "1,200");
}

} // namespace
