/*
 * Moves the mouse over the comparison screen's controls and checks lblText1, which shows either a
 * grey hint or the blue instruction kept in StatusText. The fixture opens a fresh screen in free
 * use for each test, once for the fan and once for the pump. A move over a hint control writes its
 * hint and raises its flag in ProgramState; a move over a restoring control puts the instruction
 * back. The tests set flags, StatusText or visibility by hand, then read the label to see which
 * rule decided.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screen_fixture.h"

namespace {

using engine::SystemKind;
using program::ProgramState;
using screens::HoverControl;
using screens_test::OpenScreen;

// Ties a hint control to its flag and texts. The flag is a pointer to member, so a test can read
// or set it in any ProgramState with p().*c.flag.
struct HintCase {
    HoverControl control;
    const char* name;
    int ProgramState::*flag;
    // The two texts differ only for Picture3, which names fan data or pump data.
    const char* fanHint;
    const char* pumpHint;
};

// Row order matters: tests below take kHints[0], kHints[1] and kHints[9] as Picture1, Picture2 and
// Command5. The array size must match the rows, since a row too few would compile and leave a null
// name and flag.
constexpr std::array<HintCase, 10> kHints{{
    {HoverControl::Picture1, "Picture1", &ProgramState::HintShownPicture1,
     "Click on this picture to open entry lists for drive efficiency",
     "Click on this picture to open entry lists for drive efficiency"},
    {HoverControl::Picture2, "Picture2", &ProgramState::HintShownPicture2,
     "Click on this picture to open the entry list for the motor.",
     "Click on this picture to open the entry list for the motor."},
    {HoverControl::Picture3, "Picture3", &ProgramState::HintShownPicture3,
     "Click on this button to open the entry list for fan data.",
     "Click on this button to open the entry list for pump data."},
    {HoverControl::Picture4, "Picture4", &ProgramState::HintShownPicture4,
     "Click on this button to open the entry list for profile data.",
     "Click on this button to open the entry list for profile data."},
    {HoverControl::Picture5, "Picture5", &ProgramState::HintShownPicture5,
     "Click on this button to open the entry list for cost data.",
     "Click on this button to open the entry list for cost data."},
    {HoverControl::Picture8, "Picture8", &ProgramState::HintShownPicture8,
     "Click on this button to open the entry list for operating hours.",
     "Click on this button to open the entry list for operating hours."},
    {HoverControl::Option1, "Option1", &ProgramState::HintShownOption1,
     "Click on this checkbox to select metric units of measurement.",
     "Click on this checkbox to select metric units of measurement."},
    {HoverControl::Option2, "Option2", &ProgramState::HintShownOption2,
     "Click on this checkbox to select UK/metric units of measurement.",
     "Click on this checkbox to select UK/metric units of measurement."},
    {HoverControl::Option3, "Option3", &ProgramState::HintShownOption3,
     "Click on this checkbox to select US units of measurement.",
     "Click on this checkbox to select US units of measurement."},
    {HoverControl::Command5, "Command5", &ProgramState::HintShownCommand5,
     "Click on this button to begin calculations based on entered data.",
     "Click on this button to begin calculations based on entered data."},
}};

constexpr std::array<HoverControl, 6> kRestoring{
    HoverControl::Surface,  HoverControl::lblText1, HoverControl::Picture7,
    HoverControl::Picture6, HoverControl::List1,    HoverControl::List2,
};

class HoverHints : public testing::TestWithParam<SystemKind> {
  protected:
    void SetUp() override
    {
        screen = &o.open(GetParam(), 0);
        // The Calculate button appears with the tutorial; here it is shown.
        o.form().Command5.visible = true;
    }
    ProgramState& p() { return o.h.state.program; }
    const char* hint(const HintCase& c) const
    {
        return GetParam() == SystemKind::Fan ? c.fanHint : c.pumpHint;
    }
    OpenScreen o;
    screens::ComparisonScreen* screen = nullptr;
};

// Each round starts with the flags inverted. For Picture1 its own flag is 0 and the other nine are
// 1; after the move it must be 1 and the others 0, so a flag the move failed to write shows up.
TEST_P(HoverHints, EachHintControlShowsItsGreyHintAndOwnsTheOnlyFlag)
{
    program::ComparisonForm& f = o.form();
    for (const HintCase& c : kHints) {
        SCOPED_TRACE(c.name);
        for (const HintCase& other : kHints) {
            p().*other.flag = other.control == c.control ? 0 : 1;
        }
        screen->mouseMoveOver(c.control);
        EXPECT_EQ(f.lblText1.caption, hint(c));
        EXPECT_EQ(f.lblText1.foreColor, forms::kGrey);
        for (const HintCase& other : kHints) {
            EXPECT_EQ(p().*other.flag, other.control == c.control ? 1 : 0) << other.name;
        }
        // The hint goes only into the label. StatusText has to keep the instruction, or there
        // would be nothing to restore later.
        EXPECT_EQ(p().StatusText, o.h.msg.MsgHintScreenStart);
    }
}

TEST_P(HoverHints, FurtherMovesOverTheSameControlDoNotRewriteTheHint)
{
    program::ComparisonForm& f = o.form();
    screen->mouseMoveOver(HoverControl::Picture1);
    // A rewritten hint would look the same as the first one, so other text is put in its place to
    // expose a second write.
    f.lblText1.caption = "written meanwhile";
    screen->mouseMoveOver(HoverControl::Picture1);
    EXPECT_EQ(f.lblText1.caption, "written meanwhile");

    // Picture2's hint takes the flag from Picture1, which is why Picture1 writes its hint again on
    // the move after this.
    screen->mouseMoveOver(HoverControl::Picture2);
    EXPECT_EQ(f.lblText1.caption, hint(kHints[1]));
    screen->mouseMoveOver(HoverControl::Picture1);
    EXPECT_EQ(f.lblText1.caption, hint(kHints[0]));
}

TEST_P(HoverHints, EveryRestoringControlPutsTheInstructionBackInBlue)
{
    program::ComparisonForm& f = o.form();
    for (const HoverControl restoring : kRestoring) {
        SCOPED_TRACE(static_cast<int>(restoring));
        screen->mouseMoveOver(HoverControl::Option2);
        // Changed while the hint is on view, so the restored text must come from StatusText at
        // that moment and not from a copy of the earlier caption.
        p().StatusText = "the current instruction";
        screen->mouseMoveOver(restoring);
        EXPECT_EQ(f.lblText1.caption, "the current instruction");
        EXPECT_EQ(f.lblText1.foreColor, forms::kBlue);
        EXPECT_EQ(p().HintShownOption2, 0);
    }
}

// The label is still blue after the load, so there is no hint to take away. The flag and
// StatusText get values that a restore would clear or copy, which makes an unwanted write visible.
TEST_P(HoverHints, RestoringABlueLabelChangesNothing)
{
    program::ComparisonForm& f = o.form();
    p().HintShownPicture5 = 1;
    p().StatusText = "not shown yet";
    screen->mouseMoveOver(HoverControl::Surface);
    EXPECT_EQ(f.lblText1.caption, o.h.msg.MsgHintScreenStart);
    EXPECT_EQ(p().HintShownPicture5, 1);
}

TEST_P(HoverHints, NoHintWhileAValueListIsVisible)
{
    program::ComparisonForm& f = o.form();
    for (forms::ListBox* list : {&f.List1, &f.List2}) {
        SCOPED_TRACE(list == &f.List1 ? "List1" : "List2");
        // Exactly one list is visible in each round, so each of them must block the hints by
        // itself.
        f.List1.visible = list == &f.List1;
        f.List2.visible = list == &f.List2;
        for (const HintCase& c : kHints) {
            screen->mouseMoveOver(c.control);
            EXPECT_EQ(f.lblText1.caption, o.h.msg.MsgHintScreenStart) << c.name;
            EXPECT_EQ(f.lblText1.foreColor, forms::kBlue) << c.name;
            // A flag raised without a hint on view would keep that hint from appearing once the
            // list is closed.
            EXPECT_EQ(p().*c.flag, 0) << c.name;
        }
    }
}

// A hidden or disabled control gets no mouse moves; the Calculate button is
// hidden until the tutorial shows it.
TEST_P(HoverHints, AHiddenOrDisabledControlShowsNoHint)
{
    program::ComparisonForm& f = o.form();
    struct Gone {
        const char* name;
        HoverControl control;
        bool* flag;
    } gone[] = {
        {"hidden Command5", HoverControl::Command5, &f.Command5.visible},
        {"disabled Command5", HoverControl::Command5, &f.Command5.enabled},
        {"hidden Picture3", HoverControl::Picture3, &f.Picture3.visible},
        {"disabled Option1", HoverControl::Option1, &f.Option1.enabled},
        {"hidden Option3", HoverControl::Option3, &f.Option3.visible},
    };
    for (const Gone& g : gone) {
        SCOPED_TRACE(g.name);
        *g.flag = false;
        screen->mouseMoveOver(g.control);
        EXPECT_EQ(f.lblText1.caption, o.h.msg.MsgHintScreenStart);
        *g.flag = true;
    }
    // Counter-check: with visible and enabled both true again, Command5 does show its hint, so the
    // silence above came from those switches.
    screen->mouseMoveOver(HoverControl::Command5);
    EXPECT_EQ(f.lblText1.caption, hint(kHints[9]));
}

// The hint's flag outlives the click that shows the list prompt in blue: the
// same hint comes back only after another control's hint.
TEST_P(HoverHints, AfterAClickTheSameHintWaitsForAnotherControlsHint)
{
    program::ComparisonForm& f = o.form();
    // A unit must be chosen first; otherwise the picture click brings up a message box instead of
    // the list.
    screen->clickOption(3);
    screen->mouseMoveOver(HoverControl::Picture1);
    screen->clickPicture(1);
    ASSERT_TRUE(f.List1.visible);
    const std::string prompt = f.lblText1.caption;
    screen->mouseMoveOver(HoverControl::List1);
    EXPECT_EQ(f.lblText1.caption, prompt);
    screen->pickList1(0);
    ASSERT_FALSE(f.List1.visible);
    ASSERT_EQ(f.lblText1.caption, o.h.msg.MsgHintIdle);

    // Picture1's flag is still 1 here. The move over Surface does not clear it because the label
    // is blue, so the next move over Picture1 writes nothing.
    screen->mouseMoveOver(HoverControl::Surface);
    screen->mouseMoveOver(HoverControl::Picture1);
    EXPECT_EQ(f.lblText1.caption, o.h.msg.MsgHintIdle);
    EXPECT_EQ(f.lblText1.foreColor, forms::kBlue);

    screen->mouseMoveOver(HoverControl::Picture2);
    screen->mouseMoveOver(HoverControl::Picture1);
    EXPECT_EQ(f.lblText1.caption, hint(kHints[0]));
    EXPECT_EQ(f.lblText1.foreColor, forms::kGrey);
}

INSTANTIATE_TEST_SUITE_P(Screens, HoverHints, testing::Values(SystemKind::Fan, SystemKind::Pump),
                         [](const testing::TestParamInfo<SystemKind>& info) {
                             return std::string(screens_test::KindName(info.param));
                         });

} // namespace
