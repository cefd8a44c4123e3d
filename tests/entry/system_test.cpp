#include <string>

#include "entry/steps.h"
#include "entry_fixture.h"
#include "program/comparison_form.h"

namespace {

using engine::SystemKind;
using engine::Value;
using entry_testing::EntryFixture;
using entry_testing::kIdle;
using entry_testing::Units;
using forms::Answer;
using forms::BoxStyle;

// Shared wording for the static head step; unlike the pressure instructions, it names no unit.
const char* const kStaticHead = "Select a value for static head in percent of maximum system "
                                "pressure from the list by clicking on that value.";

using FullSequences = EntryFixture;

// Every entry of the fan screen in US units, in the tutorial's order. The
// ratings are chosen so that the calculated rating exceeds the selected one
// and the motor rating calculation asks nothing.
TEST_F(FullSequences, FanScreenUs)
{
    open(SystemKind::Fan, Units::US);
    entry::ClickPicture(s, *f, 1);
    pick("97.5");
    entry::ClickPicture(s, *f, 2);
    pick("50");
    pick("93");

    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectOneValue([](forms::OneValueDialog& d) {
        d.keyPressText1('1');
        d.keyPressText1('3');
        d.keyPressText1('0');
        d.clickCommand1();
    });
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectMessage(Answer::Ok);
    entry::ClickPicture(s, *f, 3);
    pick("15000");
    expectOffered(program::StepMaxPressure, "Select a value of maximum pressure in INCHES(water) "
                                            "from the list by clicking on that value.");
    pick("25.");
    expectOffered(program::StepStaticHead, kStaticHead);
    expectBox(3, "Help screen", h.msg.MsgStaticHeadHelpFan, BoxStyle::Information);
    pick("10");
    pick("70");
    expectIdle();

    entry::ClickPicture(s, *f, 4);
    pickCount("3");
    pick("100");
    pick("20");
    pick("80");
    pick("30");
    pick("50");
    pick("50");
    expectIdle();

    entry::ClickPicture(s, *f, 8);
    pick("2016");
    entry::ClickPicture(s, *f, 5);
    pick("10.");
    entry::ClickText(s, *f, 7);
    pick("1.2");
    EXPECT_FALSE(f->Picture6.visible);

    const char* const boxes[][2] = {
        {"2", "70"},    {"3", "93"},  {"4", "97.5"}, {"5", "50"},    {"7", "1.2"},
        {"8", "15000"}, {"9", "25."}, {"10", "10"},  {"11", "2016"}, {"12", "10."},
        {"13", "100"},  {"14", "80"}, {"15", "50"},  {"16", ""},     {"17", ""},
        {"18", "20"},   {"19", "30"}, {"20", "50"},  {"21", ""},     {"22", ""},
    };
    for (const auto& [box, text] : boxes) {
        EXPECT_EQ(f->Text[std::stoi(box)].text, text) << "Text" << box;
    }
    const program::ComparisonInputs& in = h.state.inputs;
    EXPECT_EQ(in.DriveEfficiencyPct, Value("97.5"));
    EXPECT_EQ(in.MotorRatingSelected, Value("50"));
    EXPECT_EQ(in.MotorEfficiencyPct, Value("93"));
    EXPECT_EQ(in.MaxFlow, Value("15000"));
    EXPECT_EQ(in.MaxPressure, Value("25."));
    EXPECT_EQ(in.StaticHeadPct, Value("10"));
    EXPECT_EQ(in.FanPumpEfficiencyPct, Value("70"));
    EXPECT_EQ(in.AnnualHours, Value("2016"));
    EXPECT_EQ(in.CostPerKwhCents, Value("10."));
    EXPECT_EQ(in.DensityRatio, Value("1.2"));
    EXPECT_EQ(in.PeakPressurePct, Value(130));
    EXPECT_EQ(in.CurveExponentMethodA, Value(0.77));
    EXPECT_EQ(in.CurveExponentMethodB, Value(1.54));
    const program::OperatingProfile& p = h.state.profile;
    EXPECT_EQ(p.FlowPct, (std::array<Value, 5>{"100", "80", "50", 0, 0}));
    EXPECT_EQ(p.TimePct, (std::array<Value, 5>{"20", "30", "50", 0, 0}));
    EXPECT_EQ(p.ProfilePointsLeft, Value(0));
    expectBox(0, "Select Fan Curve", h.msg.MsgCurveQuestionFan, BoxStyle::YesNo);
    expectBox(2, "Calculate Motor Power rating",
              h.msg.MsgMotorPowerQuestionFan + "\n\n" + h.msg.MsgMotorPowerNoFan, BoxStyle::YesNo);
    EXPECT_EQ(h.dialogs.shown.size(), 4U);
}

// The pump screen in Metric units, entered from the data-table boxes.
TEST_F(FullSequences, PumpScreenMetricThroughTheBoxes)
{
    open(SystemKind::Pump, Units::Metric);
    entry::ClickText(s, *f, 4);
    pick("96");
    entry::ClickText(s, *f, 5);
    pick("37.5");
    pick("94.5");

    h.dialogs.expectMessage(Answer::No);
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectMessage(Answer::Ok);
    entry::ClickText(s, *f, 9);
    expectOffered(program::StepMaxFlow,
                  "Select a value of maximum flow in LPM from the list by clicking on that value.");
    pick("40000");
    expectOffered(program::StepMaxPressure,
                  "Select a value of maximum pressure in 'metres' from the "
                  "list by clicking on that value.");
    pick("100.");
    expectBox(2, "Help screen", h.msg.MsgStaticHeadHelpPump, BoxStyle::Information);
    pick("0");
    expectOffered(program::StepFanPumpEfficiency,
                  "Select a value of pump efficiency from the list by clicking on that value.");
    pick("75");
    expectIdle();

    entry::ClickText(s, *f, 20);
    pickCount("1");
    pick("70");
    expectIdle();

    entry::ClickText(s, *f, 11);
    pick("8760");
    entry::ClickText(s, *f, 12);
    pick("1.5");
    entry::ClickText(s, *f, 10);
    pick("15");
    entry::ClickText(s, *f, 7);
    pick(".9");

    const char* const boxes[][2] = {
        {"2", "75"},   {"3", "94.5"}, {"4", "96"},    {"5", "37.5"}, {"7", ".9"},  {"8", "40000"},
        {"9", "100."}, {"10", "15"},  {"11", "8760"}, {"12", "1.5"}, {"13", "70"}, {"18", "100"},
    };
    for (const auto& [box, text] : boxes) {
        EXPECT_EQ(f->Text[std::stoi(box)].text, text) << "Text" << box;
    }
    for (int box : {14, 15, 16, 17, 19, 20, 21, 22}) {
        EXPECT_FALSE(f->Text[box].visible) << "Text" << box;
    }
    const program::ComparisonInputs& in = h.state.inputs;
    EXPECT_EQ(in.MaxFlow, Value("40000"));
    EXPECT_EQ(in.MaxPressure, Value("100."));
    EXPECT_EQ(in.StaticHeadPct, Value("15"));
    EXPECT_EQ(in.FanPumpEfficiencyPct, Value("75"));
    EXPECT_EQ(in.DensityRatio, Value(".9"));
    EXPECT_EQ(in.PeakPressurePct, Value(120));
    EXPECT_EQ(in.CurveExponentMethodA, Value(0.92));
    EXPECT_EQ(h.state.profile.TimePct[0], Value(100));
    expectBox(0, "Select Pump Curve", h.msg.MsgCurveQuestionPump, BoxStyle::YesNo);
    expectBox(1, "Calculate Motor Power rating",
              h.msg.MsgMotorPowerQuestionPump + "\n\n" + h.msg.MsgMotorPowerNoPump,
              BoxStyle::YesNo);
    EXPECT_EQ(h.dialogs.shown.size(), 3U);
}

using SystemEntries = EntryFixture;

TEST_F(SystemEntries, StaticHeadThroughItsBoxEndsWithoutAnEfficiencyList)
{
    open(SystemKind::Fan);
    f->Text[10].enabled = true;
    entry::ClickText(s, *f, 10);
    EXPECT_TRUE(h.dialogs.shown.empty()) << "no help box on the re-entry";
    pick("25");
    EXPECT_EQ(f->Text[10].text, "25");
    EXPECT_EQ(h.state.inputs.StaticHeadPct, Value("25"));
    EXPECT_FALSE(f->Picture6.visible);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepStaticHeadOnly);
    EXPECT_EQ(f->lblText1.caption, entry_testing::kIdle);
}

TEST_F(SystemEntries, StaticHeadThroughItsBoxNeedsNoUnitsAndNoOpenStage)
{
    open(SystemKind::Pump, Units::None);
    h.state.tutorial.StageLocked.fill(1);
    entry::ClickText(s, *f, 10);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepStaticHeadOnly);
    EXPECT_TRUE(f->List1.visible);
}

TEST_F(SystemEntries, DensityStoresTheTextWithItsPoint)
{
    open(SystemKind::Pump, Units::US);
    h.state.tutorial.StageLocked.fill(1);
    entry::ClickText(s, *f, 7);
    pick("1.");
    EXPECT_EQ(f->Text[7].text, "1.");
    EXPECT_EQ(h.state.inputs.DensityRatio, Value("1."));
    EXPECT_FALSE(f->Picture6.visible);
    EXPECT_EQ(f->lblText1.caption, entry_testing::kIdle);
}

// No fan efficiency yet: the recalculation has nothing to divide by and the
// calculated rating stays.
TEST_F(SystemEntries, DensityBeforeAnyEfficiencyKeepsTheCalculatedRating)
{
    for (Units units : {Units::US, Units::Metric}) {
        for (SystemKind kind : {SystemKind::Fan, SystemKind::Pump}) {
            open(kind, units);
            f->Text[5].text = "50";
            f->Text[6].text = "50";
            f->Text[8].text = "15000";
            f->Text[9].text = "25.";
            entry::ClickText(s, *f, 7);
            pick("1.2");
            EXPECT_EQ(f->Text[6].text, "50");
        }
    }
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(SystemEntries, DensityNeedsAUnitSystem)
{
    open(SystemKind::Fan, Units::None);
    h.dialogs.expectMessage(Answer::Ok);
    entry::ClickText(s, *f, 7);
    expectBox(0, entry_testing::kNoUnitsTitle, entry_testing::NoUnitsText(h.msg, false),
              BoxStyle::Exclamation);
    EXPECT_FALSE(f->Picture6.visible);
    EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepNone);
}

// The maximum flow is picked while no unit system counts as chosen: the US
// pressure list makes the units check first and is not offered, while the
// instruction is still shown; the Metric and UK lists need no check.
struct PressureUnitsCase {
    const char* name;
    SystemKind kind;
    Units selected;
    // True where a message box is expected. With the US option selected, the list is missing as
    // well but no box appears.
    bool warns;
    std::size_t listItems; // 0: no list offered
    const char* status;
};

// Covers each unit choice once. The two cases without a list differ in the selected option: with
// none the check warns, with US it takes the option up silently.
const PressureUnitsCase kPressureUnitsCases[] = {
    {"fan, none selected", SystemKind::Fan, Units::None, true, 0,
     "Select a value of maximum pressure in INCHES(water) from the list by clicking on that "
     "value."},
    {"pump, US selected", SystemKind::Pump, Units::US, false, 0,
     "Select a value of maximum head in FEET from the list by clicking on that value. (1Ft = "
     "0.433PSI)"},
    {"fan, UK selected", SystemKind::Fan, Units::UK, false, 400,
     "Select a value of maximum pressure in 'bars' from the list by clicking on that value."},
    {"pump, Metric selected", SystemKind::Pump, Units::Metric, false, 1000,
     "Select a value of maximum pressure in 'metres' from the list by clicking on that value."},
};

TEST_F(SystemEntries, TheUsPressureListChecksTheUnitsBeforeItIsOffered)
{
    for (const PressureUnitsCase& c : kPressureUnitsCases) {
        open(c.kind, c.selected);
        h.dialogs.shown.clear();
        h.state.program.UnitsWarningRepeat = 0;
        entry::BeginMaxFlowEntry(s, *f);
        h.state.program.UnitsChosen = 0;
        f->Text[23].text = "1,234.";
        if (c.warns) {
            h.dialogs.expectMessage(Answer::Ok);
        }
        pick(f->List1.items.at(1));

        EXPECT_EQ(h.state.inputs.MaxFlow, Value(f->Text[8].text)) << c.name;
        EXPECT_FALSE(f->Text[8].text.empty()) << c.name;
        EXPECT_EQ(h.state.program.CurrentEntryStep, program::StepMaxPressure) << c.name;
        EXPECT_EQ(f->Text[23].text, "") << c.name;
        EXPECT_EQ(f->lblText1.caption, c.status) << c.name;
        EXPECT_EQ(f->lblText1.foreColor, forms::kBlue) << c.name;
        EXPECT_EQ(f->Picture6.visible, c.listItems != 0) << c.name;
        EXPECT_EQ(f->List1.visible, c.listItems != 0) << c.name;
        EXPECT_EQ(f->List1.items.size(), c.listItems) << c.name;
        if (c.warns) {
            ASSERT_EQ(h.dialogs.shown.size(), 1U) << c.name;
            expectBox(0, entry_testing::kNoUnitsTitle, entry_testing::NoUnitsText(h.msg, false),
                      BoxStyle::Exclamation);
            EXPECT_EQ(h.state.program.UnitsChosen, 0) << c.name;
        } else {
            EXPECT_TRUE(h.dialogs.shown.empty()) << c.name;
            // A selected US option is taken up by the check; the others need none.
            EXPECT_EQ(h.state.program.UnitsChosen, c.selected == Units::US ? 1 : 0) << c.name;
        }
    }
}

} // namespace
