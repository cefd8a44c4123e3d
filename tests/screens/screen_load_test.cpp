/*
 * Checks that opening either comparison screen puts its window, controls and shared records into a
 * known starting state, and how much of that the initialisation does alone. The parameterised
 * tests run once for the fan and once for the pump, taking the differing expectations from one
 * table. Where a reset is tested, the records are dirtied first and the screen opened afterwards,
 * since loading does the resetting. The later tests call the initialisation directly, on a screen
 * in use and on a form that no session has open, to separate its resets from those of a load.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "program/stages.h"
#include "screen_fixture.h"
#include "screens/screen_init.h"

namespace {

using engine::SystemKind;
using screens_test::OpenScreen;

// Holds only what differs between the two screens; an expectation that is the same for both
// belongs in the test body.
struct VariantCase {
    SystemKind kind;
    std::string caption;
    std::string comments;
    std::array<std::string, 4> variantLabels; // Label3, Label9, Label17, Label18
    double exponentA;
    double exponentB;
    forms::Artwork systemPicture;
    // Left and top are half the space the window leaves, rounded down, at 15 twips to the pixel.
    // The screen is 15360 wide, so the fan's 12885 gives 2475 / 2 = 1237 and the pump's 12630
    // gives 1365.
    forms::Rect centred; // on a 1024 x 768 pixel screen
};

// Captions are compared character for character. The ampersand, which marks a menu's access key,
// stands in the pump's comments caption but not in the fan's, and the pump's Label18 is in
// capitals, so neither row can be derived from the other.
const VariantCase kVariants[] = {
    {SystemKind::Fan,
     "Fan System Cost Comparison Program -- Windows 95/98/NT Version 1.0",
     "Enable Comments",
     {"Fan", "Density", "Outlet Damper", "Inlet Vane"},
     0.97,
     1.94,
     forms::Artwork::FanSystem,
     {1237, 1372, 12885, 8775}},
    {SystemKind::Pump,
     "Pump System Cost Comparison Program -- Windows 95/98/NT Version 1.0",
     "&Enable Comments",
     {"Pump", "Specific Gravity", "Throttling Valve", "EDDY CURRENT CLUTCH"},
     0.92,
     2.8,
     forms::Artwork::PumpSystem,
     {1365, 1222, 12630, 9075}},
};

// GoogleTest finds this overload by argument type, so a failure names the kind and does not dump
// the struct's bytes.
void PrintTo(const VariantCase& c, std::ostream* os)
{
    *os << screens_test::KindName(c.kind);
}

// GoogleTest builds a new fixture, and with it a new OpenScreen, for each test and each kind.
class ScreenLoad : public ::testing::TestWithParam<VariantCase> {
  protected:
    OpenScreen o;
};

TEST_P(ScreenLoad, SetsCaptionsMenusAndControlsOfItsVariant)
{
    const VariantCase& v = GetParam();
    o.open(v.kind, 1);
    const program::ComparisonForm& f = o.form();

    EXPECT_EQ(f.window.caption, v.caption);
    EXPECT_EQ(f.window.rect, v.centred);
    EXPECT_EQ(f.Frame1.caption, " DATA TABLE");

    // The numbers are used directly as indexes into Label and start at 2. Only 3, 9, 17 and 18
    // take their text from the variant; the others must read the same on both screens.
    const std::pair<int, std::string> labels[] = {
        {2, "EFFICIENCY"},
        {3, v.variantLabels[0]},
        {4, "Motor"},
        {5, "Units Selection"},
        {6, "Drive"},
        {7, "Motor Rating"},
        {8, "Calc Motor Rating"},
        {9, v.variantLabels[1]},
        {10, "Maximum Flow"},
        {11, "Maximum Pressure"},
        {12, "Static Head"},
        {13, "Annual Hours"},
        {14, "Cost/Kwhrs"},
        {15, "% Flow"},
        {16, "% Time"},
        {17, v.variantLabels[2]},
        {18, v.variantLabels[3]},
        {19, "Potential Cost Saving --- AC DRIVE versus "},
        {20, "1"},
        {21, "2"},
        {22, "3"},
        {23, "4"},
        {24, "5"},
        {25, "PROFILE"},
    };
    for (const auto& [n, caption] : labels) {
        EXPECT_EQ(f.Label[n].caption, caption) << "Label" << n;
    }

    EXPECT_EQ(f.Option1.caption, "Metric");
    EXPECT_EQ(f.Option2.caption, "UK");
    EXPECT_EQ(f.Option3.caption, "US");
    for (const forms::OptionButton* option : {&f.Option1, &f.Option2, &f.Option3}) {
        EXPECT_TRUE(option->visible);
        EXPECT_TRUE(option->enabled);
        EXPECT_FALSE(option->value);
    }

    struct MenuCase {
        const char* name;
        const forms::MenuItem& item;
        std::string caption;
        bool enabled;
    };
    // Calculate, report and back start disabled. Back stays disabled in tutorial mode and in free
    // use alike, as the two mode tests below check.
    const MenuCase menus[] = {
        {"mnufunctions", f.mnufunctions, "&Functions", true},
        {"mnudemofile", f.mnudemofile, "&Load sample file", true},
        {"mnureset", f.mnureset, "&Reset", true},
        {"mnucomments", f.mnucomments, v.comments, true},
        {"mnuexit", f.mnuexit, "E&xit", true},
        {"mnucalculate", f.mnucalculate, "&Calculate Savings", false},
        {"mnureport", f.mnureport, "&Report", false},
        {"mnuback", f.mnuback, "&Back", false},
        {"mnuhelp", f.mnuhelp, "&Help", true},
    };
    for (const MenuCase& m : menus) {
        EXPECT_EQ(m.item.caption, m.caption) << m.name;
        EXPECT_EQ(m.item.enabled, m.enabled) << m.name;
    }
    // The sample item is enabled yet hidden; the table above looks at the first attribute only.
    EXPECT_FALSE(f.mnudemofile.visible);

    EXPECT_FALSE(f.Command5.visible);
    EXPECT_FALSE(f.Picture6.visible);
    EXPECT_FALSE(f.List1.visible);
    EXPECT_FALSE(f.List2.visible);
    EXPECT_EQ(f.Picture3.picture, v.systemPicture);
    EXPECT_EQ(f.Picture1.picture, forms::Artwork::AcDrive);
    EXPECT_EQ(f.Picture8.picture, forms::Artwork::Clock);

    EXPECT_EQ(f.lblText1.caption,
              "Click on any button to enter the data required to calculate the energy "
              "comparisons.");
    EXPECT_EQ(f.lblText1.foreColor, forms::kBlue);
    EXPECT_EQ(o.h.state.program.StatusText, f.lblText1.caption);
}

TEST_P(ScreenLoad, GivesTheDataTableAndRecordsTheirDefaults)
{
    const VariantCase& v = GetParam();
    // Each value written here differs from the one expected after the load, so a missed reset
    // fails. For example, 1.5 is neither 0.97 nor 0.92, and the drive exponent is 2 where 3 is
    // expected.
    program::AppState& a = o.h.state;
    // Left behind by the other screen or an earlier visit.
    a.inputs.CurveExponentMethodA = 1.5;
    a.inputs.CurveExponentMethodB = 1.5;
    a.inputs.CurveExponentDrive = 2;
    a.inputs.MaxFlow = "16949";
    a.inputs.PeakPressurePct = 140;
    a.profile.FlowPct[3] = "70";
    a.profile.ProfilePointsLeft = 4;
    a.program.UnitCode = "UK";
    a.program.UnitsUK = 1;
    a.program.UnitsChosen = 1;
    a.program.UnitsWarningRepeat = 1;
    a.program.CommentsOff = 0;
    a.program.HintShownPicture4 = 1;
    a.program.HintShownCommand5 = 1;
    a.results.AnnualKwh = {1, 2, 3};
    a.results.DemandChargesIncluded = 1;

    o.open(v.kind, 1);
    const program::ComparisonForm& f = o.form();

    // Text7 opens with 1 and Text10 with 0; the other boxes from 2 to 24 open blank.
    for (int n = 2; n <= 24; ++n) {
        const std::string expected = n == 7 ? "1" : n == 10 ? "0" : "";
        EXPECT_EQ(f.Text[n].text, expected) << "Text" << n;
        EXPECT_TRUE(f.Text[n].visible) << "Text" << n;
    }

    EXPECT_EQ(a.program.CurrentSystemKind, v.kind);
    EXPECT_EQ(a.inputs.CurveExponentMethodA, engine::Value(v.exponentA));
    EXPECT_EQ(a.inputs.CurveExponentMethodB, engine::Value(v.exponentB));
    EXPECT_EQ(a.inputs.CurveExponentDrive, engine::Value(3));
    EXPECT_EQ(a.inputs.DensityRatio, engine::Value(1));
    EXPECT_EQ(a.inputs.PeakPressurePct, engine::Value(120));
    EXPECT_EQ(a.inputs.MaxFlow, engine::Value(0));
    EXPECT_EQ(a.profile.FlowPct[3], engine::Value(0));
    EXPECT_EQ(a.profile.ProfilePointsLeft, engine::Value(1));
    EXPECT_EQ(a.program.UnitCode, "");
    EXPECT_EQ(a.program.UnitsUK, 0);
    EXPECT_EQ(a.program.UnitsChosen, 0);
    EXPECT_EQ(a.program.UnitsWarningRepeat, 0);
    // The flags have no common resting value: comments go to off, which is 1, while the units and
    // hint flags go to 0.
    EXPECT_EQ(a.program.CommentsOff, 1);
    EXPECT_EQ(a.program.HintShownPicture4, 0);
    EXPECT_EQ(a.program.HintShownCommand5, 0);
    EXPECT_EQ(a.results.AnnualKwh, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(a.results.DemandChargesIncluded, 0);

    EXPECT_EQ(o.screen->isLoaded(), true);
    // Addresses are compared, not contents. The session's slot for this kind and its current
    // screen must both be the form just opened, or code using the session would work on another
    // form.
    EXPECT_EQ(v.kind == SystemKind::Fan ? o.h.session.FanPrg : o.h.session.PumpPrg, &f);
    EXPECT_EQ(o.h.session.screen(), &f);
}

TEST_P(ScreenLoad, TutorialModeArmsTheTimerAndLocksEveryStage)
{
    const VariantCase& v = GetParam();
    program::TutorialState& t = o.h.state.tutorial;
    // Mixed ones and zeros, so that both clearing and filling the array would show.
    t.StageWaiting = {1, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    const auto waitsBefore = t.StageWaiting;
    o.h.state.tutorial.TutorialMode = 1;
    // Building and loading are separate steps here, because the label has to be painted red after
    // the form exists and before the load that must turn it black again.
    o.screen = std::make_unique<screens::ComparisonScreen>(o.h.session, v.kind);
    o.form().Label[5].foreColor = forms::kRed;
    o.screen->load();
    const program::ComparisonForm& f = o.form();

    EXPECT_EQ(f.Timer1.intervalMs, 1000);
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_EQ(f.Timer2.intervalMs, 500);
    EXPECT_FALSE(f.Timer2.enabled);
    EXPECT_EQ(f.Label[5].foreColor, forms::kBlack);
    EXPECT_EQ(t.CurrentTutorialStep, 1);
    EXPECT_EQ(t.StageLocked, (std::array<int, program::kStages>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Tutorial mode locks the stages but keeps what was waiting; free use clears both arrays.
    EXPECT_EQ(t.StageWaiting, waitsBefore);
    EXPECT_FALSE(f.mnuback.enabled);
}

TEST_P(ScreenLoad, FreeUseLeavesTheTimerIdleAndOpensEveryStage)
{
    const VariantCase& v = GetParam();
    program::TutorialState& t = o.h.state.tutorial;
    t.StageWaiting.fill(1);
    t.StageLocked.fill(1);
    t.CurrentTutorialStep = 12;
    o.open(v.kind, 0);
    const program::ComparisonForm& f = o.form();

    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(f.Timer2.enabled);
    // Tutorial mode sets the step counter to 1; free use must leave the 12 in place.
    EXPECT_EQ(t.CurrentTutorialStep, 12);
    EXPECT_EQ(t.StageLocked, (std::array<int, program::kStages>{}));
    EXPECT_EQ(t.StageWaiting, (std::array<int, program::kStages>{}));
    EXPECT_FALSE(f.mnuback.enabled);
    EXPECT_FALSE(f.Command5.visible);
    EXPECT_FALSE(f.mnucalculate.enabled);
    EXPECT_FALSE(f.mnureport.enabled);
}

// The designed attributes of the boxes and the list panel, which no load or
// initialisation changes.
TEST_P(ScreenLoad, BoxesListsAndOptionsKeepTheirDesignedAttributes)
{
    const VariantCase& v = GetParam();
    const bool fan = v.kind == SystemKind::Fan;
    o.open(v.kind, 0);
    const program::ComparisonForm& f = o.form();

    // Box, typed-length limit (0: none), right-aligned.
    const struct {
        int box;
        int maxTyped;
        bool right;
    } boxes[] = {{2, 0, true},   {3, 0, true},    {4, 0, true},   {5, 0, false},  {6, 0, false},
                 {7, 4, false},  {8, 0, false},   {9, 0, false},  {10, 2, false}, {11, 4, false},
                 {12, 3, false}, {13, 3, true},   {14, 2, true},  {15, 2, true},  {16, 2, true},
                 {17, 2, true},  {18, 3, true},   {19, 2, true},  {20, 2, true},  {21, 2, true},
                 {22, 2, true},  {23, 10, false}, {24, 10, false}};
    for (const auto& b : boxes) {
        EXPECT_EQ(f.Text[b.box].maxTypedLength, b.maxTyped) << "Text" << b.box;
        // A box not marked right must be centred, so false is a real expectation too.
        EXPECT_EQ(f.Text[b.box].align, b.right ? forms::Align::Right : forms::Align::Center)
            << "Text" << b.box;
        EXPECT_TRUE(f.Text[b.box].enabled) << "Text" << b.box;
    }

    EXPECT_EQ(f.Picture6.backColor, forms::kLightGrey);
    EXPECT_EQ(f.List1.backColor, forms::kWhite);
    EXPECT_EQ(f.List1.foreColor, forms::kBlack);
    EXPECT_EQ(f.List2.backColor, forms::kNavy);
    EXPECT_EQ(f.List2.foreColor, forms::kCyan);
    EXPECT_EQ(f.window.backColor, forms::kScreenGrey);

    // Picture4 and Picture7 are kept out of this list: the first has the hand cursor on the fan
    // screen only, the second on neither.
    for (const forms::PictureButton* button :
         {&f.Picture1, &f.Picture2, &f.Picture3, &f.Picture5, &f.Picture8}) {
        EXPECT_TRUE(button->handCursor);
        EXPECT_TRUE(button->visible);
    }
    EXPECT_EQ(f.Picture4.handCursor, fan);
    EXPECT_FALSE(f.Picture7.handCursor);

    // The pump's two method options: shown, the first selected; the fan has none.
    EXPECT_EQ(f.Option4.visible, !fan);
    EXPECT_EQ(f.Option5.visible, !fan);
    EXPECT_TRUE(f.Option4.value);
    EXPECT_FALSE(f.Option5.value);
}

// The generator's result becomes part of the test name, so KindName has to give distinct names of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothScreens, ScreenLoad, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return screens_test::KindName(info.param.kind); });

// The tutorial's last step runs the initialisation on a screen in use.
TEST(ScreenInitialisation, ClearsAScreenInUseAndLeavesWhatItDoesNotOwn)
{
    OpenScreen o;
    // The open screen is altered by hand below, so that a field the initialisation resets can be
    // told from one it leaves.
    program::ComparisonForm& f = o.open(SystemKind::Pump, 1).form();
    program::AppState& a = o.h.state;

    for (int n = 2; n <= 24; ++n) {
        f.Text[n].text = "12";
    }
    f.Text[16].visible = false;
    f.Text[21].visible = false;
    f.Option2.value = true;
    f.Option1.visible = false;
    f.Option3.visible = false;
    f.Option2.enabled = false;
    f.mnudemofile.caption = "Report";
    f.mnucomments.caption = "Disable Comments";
    f.Command5.visible = true;
    f.mnucalculate.enabled = true;
    f.mnureport.enabled = true;
    f.Picture6.visible = true;
    f.List1.visible = true;
    f.Label[5].foreColor = forms::kRed;
    f.Timer1.enabled = false;
    a.inputs.CurveExponentMethodA = 0.5;
    a.inputs.DriveUnitCost = "5000";
    a.inputs.SummerDemandCharge = "9";
    a.profile.ProfilePointsLeft = 3;
    a.program.CurrentEntryStep = program::StepTime2;
    a.program.UnitCode = "UK";
    a.program.UnitsUK = 1;
    a.program.UnitsChosen = 1;
    a.program.CommentsOff = 0;
    a.results.TotalSavingsVsMethodA = "10";
    a.results.TotalSavingsVsMethodB = "20";
    a.results.PaybackYearsVsMethodA = "1.5";
    a.results.PaybackYearsVsMethodB = "2.5";
    a.results.DemandSavings = "30";
    // Neighbouring cells get the same value because only index 0 is cleared: index 1 here and
    // index 4 in PartLoadEff must survive, so clearing the whole arrays would fail. The results
    // above are split likewise, with method A zeroed and method B kept.
    a.work.ShaftPower[engine::MethodB][0] = 7;
    a.work.ShaftPower[engine::MethodB][1] = 7;
    a.work.PartLoadEff[engine::Drive][0] = 0.9;
    a.work.PartLoadEff[engine::Drive][4] = 0.9;
    a.work.CrossDemandPart = 4;
    a.tutorial.CurrentTutorialStep = 11;
    a.tutorial.StageLocked.fill(1);

    screens::InitComparisonScreen(o.h.session, f);

    for (int n = 2; n <= 24; ++n) {
        const std::string expected = n == 7 ? "1" : n == 10 ? "0" : "";
        EXPECT_EQ(f.Text[n].text, expected) << "Text" << n;
    }
    EXPECT_TRUE(f.Text[16].visible);
    EXPECT_TRUE(f.Text[21].visible);
    for (const forms::OptionButton* option : {&f.Option1, &f.Option2, &f.Option3}) {
        EXPECT_TRUE(option->visible);
        EXPECT_TRUE(option->enabled);
        EXPECT_FALSE(option->value);
    }
    EXPECT_EQ(f.mnudemofile.caption, "&Load sample file");
    // The caption returns to its opening text while CommentsOff, checked below, keeps its 0: the
    // initialisation resets the caption, and the load sets the flag.
    EXPECT_EQ(f.mnucomments.caption, "&Enable Comments");
    EXPECT_EQ(a.inputs.CurveExponentMethodA, engine::Value(0.92));
    EXPECT_EQ(a.inputs.DriveUnitCost, engine::Value(0));
    EXPECT_EQ(a.program.UnitCode, "");
    EXPECT_EQ(a.program.UnitsUK, 0);
    EXPECT_EQ(a.program.UnitsChosen, 0);
    EXPECT_EQ(a.results.TotalSavingsVsMethodA, engine::Value(0));
    EXPECT_EQ(a.results.PaybackYearsVsMethodA, engine::Value(0));
    EXPECT_EQ(a.work.ShaftPower[engine::MethodB][0], 0);
    EXPECT_EQ(a.work.PartLoadEff[engine::Drive][0], 0);
    EXPECT_EQ(a.work.CrossDemandPart, 0);

    // Not the initialisation's to change.
    EXPECT_EQ(a.inputs.SummerDemandCharge, engine::Value("9"));
    // A load sets ProfilePointsLeft and CommentsOff to 1, so their survival here marks where a
    // load does more than the initialisation.
    EXPECT_EQ(a.profile.ProfilePointsLeft, engine::Value(3));
    EXPECT_EQ(a.program.CurrentEntryStep, program::StepTime2);
    EXPECT_EQ(a.program.CommentsOff, 0);
    EXPECT_EQ(a.results.TotalSavingsVsMethodB, engine::Value("20"));
    EXPECT_EQ(a.results.PaybackYearsVsMethodB, engine::Value("2.5"));
    EXPECT_EQ(a.results.DemandSavings, engine::Value("30"));
    EXPECT_EQ(a.work.ShaftPower[engine::MethodB][1], 7);
    EXPECT_EQ(a.work.PartLoadEff[engine::Drive][4], 0.9);
    EXPECT_EQ(a.tutorial.CurrentTutorialStep, 11);
    EXPECT_EQ(a.tutorial.StageLocked[program::StageDrive], 1);
    // After a load Command5, the two menu items, the panel and the list are hidden or disabled;
    // the initialisation must keep them as they were in use.
    EXPECT_TRUE(f.Command5.visible);
    EXPECT_TRUE(f.mnucalculate.enabled);
    EXPECT_TRUE(f.mnureport.enabled);
    EXPECT_TRUE(f.Picture6.visible);
    EXPECT_TRUE(f.List1.visible);
    EXPECT_EQ(f.Label[5].foreColor, forms::kRed);
    EXPECT_FALSE(f.Timer1.enabled);
}

// The form comes straight from MakeComparisonForm and is not opened through the session. The
// initialisation must still set the pump's exponent of 2.8, zero the flow and write the status
// text.
TEST(ScreenInitialisation, SetsTheRecordsWhenNoScreenIsOpen)
{
    testing_support::Harness h;
    h.state.program.CurrentSystemKind = SystemKind::Pump;
    h.state.inputs.MaxFlow = "10560";
    program::ComparisonForm closed = program::MakeComparisonForm(SystemKind::Pump);
    screens::InitComparisonScreen(h.session, closed);
    EXPECT_EQ(h.state.inputs.MaxFlow, engine::Value(0));
    EXPECT_EQ(h.state.inputs.CurveExponentMethodB, engine::Value(2.8));
    EXPECT_EQ(h.state.program.StatusText,
              "Click on any button to enter the data required to calculate the energy "
              "comparisons.");
}

// The fan window is 12885 by 8775 twips. At 15 twips to the pixel this screen is 19200 by 15360,
// which leaves 6315 and 6585; the halves round down to 3157 and 3292.
TEST(ScreenLoadCentring, CentresOnTheScreenItIsGiven)
{
    OpenScreen o;
    // Set before opening, because the window is placed while the screen loads.
    o.h.platform.screen = {1280 * forms::kTwipsPerPixel, 1024 * forms::kTwipsPerPixel};
    const forms::Rect r = o.open(SystemKind::Fan, 0).form().window.rect;
    EXPECT_EQ(r.left, 3157);
    EXPECT_EQ(r.top, 3292);
}

} // namespace
