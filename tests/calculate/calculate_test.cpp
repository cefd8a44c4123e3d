/*
 * Tests calculate::RunCalculation from the outside: a test types into the boxes of a sample
 * screen, scripts the answers to the dialogs, runs, then checks boxes, shown dialogs and records.
 * An accepted run asks about demand charges, may offer the payback, and sets the caption "Report".
 * A refused one shows a single message, empties the two savings boxes and leaves the other entries
 * alone. The answers must be queued before the run, in the order in which the dialogs appear.
 * Boxes 13 to 17 hold the flows of the five points and boxes 18 to 22 their times.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calculate/calculate.h"
#include "calculate_fixture.h"
#include "support/case_name.h"

namespace {

using calculate_tests::ExpectBox;
using calculate_tests::ExpectDemandQuestion;
using engine::SystemKind;
using forms::BoxStyle;

// The expected wording is spelled out here rather than read from the program's messages, so a
// changed text makes the tests fail.
const std::string kIncomplete = "Complete data entry is required before calculations can be made.";
const std::string kValueError = "Input Value Error";
// The leading space here and in kExceeds is needed because Refusal joins the tail directly to the
// closing quote.
const std::string kRequired = " is required for calculation.";
const std::string kExceeds = " exceeds 100%";
const std::string kCalcError = "Saving Calculation Error";

// Builds the text of a refusal for one field: kValueError, "Fan Efficiency" and kExceeds give the
// headline, an empty line and then: Entry for "Fan Efficiency" exceeds 100%.
std::string Refusal(const std::string& headline, const std::string& name, const std::string& tail)
{
    return headline + "\n\nEntry for \"" + name + "\"" + tail;
}

struct Calculate : calculate_tests::SampleScreen {
    // Needs an open screen: form is null until openFan, openPump or open has run.
    void run() { calculate::RunCalculation(h.session, *form); }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        // Stops at 22 because boxes 23 and 24 hold the savings, which a refusal empties; a
        // snapshot with them would differ after each refusal.
        for (int n = 2; n <= 22; ++n) {
            texts.push_back(form->Text[n].text);
        }
        return texts;
    }
};

struct SampleCase {
    SystemKind kind;
    double kwhA;
    double kwhB;
    double kwhDrive;
};

// Calculate already brings in the test base class, so WithParamInterface is added for the
// parameter alone; TestWithParam would bring the base in twice.
class SampleEnergy : public Calculate, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SampleEnergy, UsSampleDataGivesTheYearlyEnergyOfEachMethod)
{
    const SampleCase& c = GetParam();
    open(c.kind);
    answerNoDemandNoPayback();
    run();
    const auto& kwh = h.state.results.AnnualKwh;
    // The expected figures have four decimals, so the tolerance is half of the last one.
    EXPECT_NEAR(kwh[engine::MethodA], c.kwhA, 5e-5);
    EXPECT_NEAR(kwh[engine::MethodB], c.kwhB, 5e-5);
    EXPECT_NEAR(kwh[engine::Drive], c.kwhDrive, 5e-5);
    // Two boxes are the demand question and the drive cost input, whose empty answer declines the
    // payback.
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    ExpectDemandQuestion(h.dialogs.shown[0]);
    EXPECT_EQ(form->mnudemofile.caption, "Report");
    EXPECT_TRUE(form->Text[23].enabled);
}

// The drive's energy is the same in both rows; the kinds differ in what methods A and B use.
INSTANTIATE_TEST_SUITE_P(
    FanAndPump, SampleEnergy,
    ::testing::Values(SampleCase{SystemKind::Fan, 141892.3201, 105749.5824, 68632.3201},
                      SampleCase{SystemKind::Pump, 144140.6463, 82964.0714, 68632.3201}),
    [](const auto& info) { return info.param.kind == SystemKind::Fan ? "Fan" : "Pump"; });

TEST_F(Calculate, SampleSavingsStandInTheSavingsBoxesAndTheRecordsHoldNumbers)
{
    openFan();
    text(12) = "10.";
    // The record gets the same typed text as the box, so the checks below can show that the run
    // leaves a number in its place.
    h.state.inputs.CostPerKwhCents = "10.";
    answerNoDemandNoPayback();
    run();
    // The drive saves 141892.3201 - 68632.3201 = 73260 kWh against method A, which at 10 cents is
    // 7,326. Against method B it saves 37117.2623 kWh, shown as 3,711.73 in box 24.
    EXPECT_EQ(text(23), "7,326.");
    EXPECT_EQ(text(24), "3,711.73");
    EXPECT_TRUE(h.state.inputs.CostPerKwhCents.isNumber());
    EXPECT_EQ(h.state.inputs.CostPerKwhCents.number(), 10);
    EXPECT_EQ(h.state.inputs.MaxFlow.number(), 16949);
    EXPECT_EQ(h.state.work.SnapshotMaxPressure, 30);
    EXPECT_NEAR(h.state.results.AvgEfficiency[engine::MethodA], 0.577368, 1e-9);
    EXPECT_NEAR(h.state.results.AvgEfficiency[engine::Drive], 0.7648198764, 1e-9);
    // The format ".##" rounds to two places and writes no leading zero, so 0.577368 becomes ".58".
    EXPECT_EQ(engine::FormatNumber(h.state.results.AvgEfficiency[engine::MethodA], ".##"), ".58");
    EXPECT_EQ(engine::FormatNumber(h.state.results.AvgEfficiency[engine::Drive], ".##"), ".76");
}

TEST_F(Calculate, UkAndMetricRunTheKilowattFormAndUsTheHorsepowerForm)
{
    openFan();
    answerNoDemandNoPayback();
    run();
    // A copy, not a reference: the runs in the loop overwrite AnnualKwh.
    const auto us = h.state.results.AnnualKwh;

    // No option was selected in the run above, which is the US form. Both other unit systems must
    // give the same result as each other.
    for (forms::OptionButton program::ComparisonForm::*option :
         {&program::ComparisonForm::Option1, &program::ComparisonForm::Option2}) {
        openFan();
        (form->*option).value = true;
        answerNoDemandNoPayback();
        run();
        for (int m = 0; m < engine::kMethods; ++m) {
            // The same rating number is read as kilowatts here and as horsepower above, so the two
            // energies differ by 0.746, the kilowatts in one horsepower.
            EXPECT_NEAR(h.state.results.AnnualKwh[m] * 0.746, us[m], 1e-6);
        }
        EXPECT_EQ(h.state.work.StaticPowerUnitFactor, 14186.44);
    }
}

TEST_F(Calculate, MetricStaticHeadUsesTheScreensUnitFactor)
{
    openPump();
    form->Option1.value = true;
    // Gives the run a static head of 50% of the maximum, so that static power enters the result.
    text(10) = "50";
    answerNoDemandNoPayback();
    run();
    EXPECT_EQ(h.state.work.StaticPowerUnitFactor, 0.8668);
    // 10560 LPM x 0.6 against 15 m of a 30 m head, in kW.
    const double expected =
        (10560 * 60 * 0.01) * (50 * 30 * 0.01) * 1 * 0.8668 / (3960 * 80 * 0.01 * 1.34);
    // Index 4 is the fifth point, at 60% flow: 6336 x 15 x 0.8668 / (3960 x 0.8 x 1.34) is about
    // 19.41. The comparison allows almost no rounding difference, so the expected value has to be
    // computed in full rather than typed as a rounded figure.
    EXPECT_DOUBLE_EQ(h.state.work.StaticPower[engine::Drive][4], expected);
}

// One entry that must be refused. The flag exceeds picks both the headline and the tail of the
// message; name is the field's name as the message shows it.
struct RefusalCase {
    SystemKind kind;
    int box;
    const char* typed;
    bool exceeds;
    std::string name;
};

class Validation : public Calculate, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Validation, RefusesWithOneBoxNamingTheFieldAndChangesNothingElse)
{
    const RefusalCase& c = GetParam();
    open(c.kind);
    text(c.box) = c.typed;
    // The savings boxes are filled first, as the check that a refusal empties them would otherwise
    // pass on boxes that were empty from the start.
    text(23) = "1,000.";
    text(24) = "500.";
    form->mnudemofile.caption = "&Load sample file";
    // Taken after the typing, so it includes the refused text: the run must neither correct nor
    // clear it.
    const std::vector<std::string> before = boxTexts();
    h.dialogs.expectMessage(forms::Answer::Ok);
    run();
    // A single box also shows that the demand question was not reached.
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    ExpectBox(
        h.dialogs.last(),
        Refusal(c.exceeds ? kValueError : kIncomplete, c.name, c.exceeds ? kExceeds : kRequired),
        kCalcError, BoxStyle::Exclamation);
    EXPECT_EQ(boxTexts(), before);
    EXPECT_EQ(text(23), "");
    EXPECT_EQ(text(24), "");
    EXPECT_EQ(form->mnudemofile.caption, "&Load sample file");
}

const SystemKind kFan = SystemKind::Fan;
const SystemKind kPump = SystemKind::Pump;

// Values over 100 in a percent box give the "exceeds" message; empty, negative or unreadable ones
// give "is required", and so does 0 in the boxes tried with it. Boxes 2 and 7 are named
// differently for fan and pump. Point 1 appears without its number when it is required, but as
// "point 1" when 150 exceeds the limit. 1e400 is too large for a double, so it counts as no number
// rather than as an excess.
INSTANTIATE_TEST_SUITE_P(
    EveryCheckedBox, Validation,
    ::testing::Values(RefusalCase{kFan, 2, "", false, "Fan Efficiency"},
                      RefusalCase{kPump, 2, "", false, "Pump Efficiency"},
                      RefusalCase{kFan, 2, "0", false, "Fan Efficiency"},
                      RefusalCase{kFan, 2, "-80", false, "Fan Efficiency"},
                      RefusalCase{kFan, 2, "80a", false, "Fan Efficiency"},
                      RefusalCase{kFan, 2, "100.5", true, "Fan Efficiency"},
                      RefusalCase{kFan, 3, "", false, "Motor Efficiency"},
                      RefusalCase{kPump, 3, "100.5", true, "Motor Efficiency"},
                      RefusalCase{kFan, 3, "9O", false, "Motor Efficiency"},
                      RefusalCase{kFan, 4, "-98", false, "Drive Efficiency"},
                      RefusalCase{kFan, 4, "101", true, "Drive Efficiency"},
                      RefusalCase{kFan, 5, "", false, "Motor Rating"},
                      RefusalCase{kPump, 5, "-100", false, "Motor Rating"},
                      RefusalCase{kFan, 7, "", false, "Density"},
                      RefusalCase{kPump, 7, "0", false, "Specific Gravity"},
                      RefusalCase{kFan, 7, "-1", false, "Density"},
                      RefusalCase{kFan, 8, "0", false, "Maximum Flow"},
                      RefusalCase{kPump, 8, "-10560", false, "Maximum Flow"},
                      RefusalCase{kFan, 9, "", false, "Maximum Pressure"},
                      RefusalCase{kFan, 9, "-30", false, "Maximum Pressure"},
                      RefusalCase{kFan, 10, "", false, "Static Head"},
                      RefusalCase{kPump, 10, "-5", false, "Static Head"},
                      RefusalCase{kFan, 11, "0", false, "Operating Hours"},
                      RefusalCase{kFan, 11, "-2000", false, "Operating Hours"},
                      RefusalCase{kFan, 11, "2000abc", false, "Operating Hours"},
                      RefusalCase{kFan, 12, "", false, "Cost/kWhr"},
                      RefusalCase{kFan, 12, "-10", false, "Cost/kWhr"},
                      RefusalCase{kFan, 13, "", false, "% flow operating point"},
                      RefusalCase{kFan, 13, "-100", false, "% flow operating point"},
                      RefusalCase{kFan, 18, "0", false, "% time at operating point"},
                      RefusalCase{kFan, 18, "-5", false, "% time at operating point"},
                      RefusalCase{kFan, 13, "150", true, "% flow operating point 1"},
                      RefusalCase{kFan, 14, "-90", false, "% flow operating point 2"},
                      RefusalCase{kPump, 16, "170", true, "% flow operating point 4"},
                      RefusalCase{kFan, 19, "-10", false, "% time at operating point 2"},
                      RefusalCase{kFan, 22, "125", true, "% time at operating point 5"},
                      // A typed text without a number is no point left out.
                      RefusalCase{kFan, 14, "abc", false, "% flow operating point 2"},
                      RefusalCase{kFan, 17, ".", false, "% flow operating point 5"},
                      RefusalCase{kPump, 21, "e5", false, "% time at operating point 4"},
                      RefusalCase{kFan, 20, "1e400", false, "% time at operating point 3"},
                      RefusalCase{kFan, 6, "0", false, "Calc Motor Rating"},
                      RefusalCase{kFan, 6, ".", false, "Calc Motor Rating"},
                      RefusalCase{kPump, 6, "abc", false, "Calc Motor Rating"},
                      RefusalCase{kFan, 6, "-100", false, "Calc Motor Rating"}),
    [](const auto& info) {
        const RefusalCase& c = info.param;
        // Test names must be unique within the suite, so kind, box and typed text together have to
        // differ from row to row.
        return (c.kind == kFan ? "FanText" : "PumpText") + std::to_string(c.box) + "_" +
               testing_support::CaseName(c.typed);
    });

struct CapabilityCase {
    const char* name;
    SystemKind kind;
    bool metric;
    // Pairs of box number and text, typed over the sample data; boxes not listed keep their sample
    // values.
    std::vector<std::pair<int, const char*>> typed;
    bool refused;
};

class Capability : public Calculate, public ::testing::WithParamInterface<CapabilityCase> {};

// Values that pass every check can still give energies or costs too large for
// a number; Calculate refuses them before any question.
TEST_P(Capability, RefusesResultsTooLargeToShowAndChangesNothingElse)
{
    const CapabilityCase& c = GetParam();
    open(c.kind);
    form->Option1.value = c.metric;
    for (const auto& [box, typed] : c.typed) {
        text(box) = typed;
    }
    // Marker values that no run would produce from this data, so the last checks can tell whether
    // a refused run wrote to the results.
    h.state.results.AnnualKwh = {1, 2, 3};
    form->mnudemofile.caption = "&Load sample file";
    const std::vector<std::string> before = boxTexts();
    if (c.refused) {
        h.dialogs.expectMessage(forms::Answer::Ok);
    } else {
        answerNoDemandNoPayback();
    }
    run();
    if (!c.refused) {
        // Uses at(0), which throws when no box was shown instead of reading past the end of the
        // list.
        ExpectDemandQuestion(h.dialogs.shown.at(0));
        for (int m = 0; m < engine::kMethods; ++m) {
            EXPECT_LE(h.state.results.AnnualKwh[m], 1e300);
        }
        EXPECT_EQ(form->mnudemofile.caption, "Report");
        return;
    }
    ASSERT_EQ(h.dialogs.shown.size(), 1u);
    ExpectBox(h.dialogs.last(),
              "Calculated yearly energy or cost exceeds program capability. Calculation "
              "terminated.",
              "Exceeded Program Capability Error", BoxStyle::Exclamation);
    // A refusal at this late stage must still leave the typed boxes as they were, although every
    // entry passed its own check.
    EXPECT_EQ(boxTexts(), before);
    EXPECT_EQ(text(23), "");
    EXPECT_EQ(h.state.results.AnnualKwh, (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(form->mnudemofile.caption, "&Load sample file");
}

// The rows reach the limit by different routes. In "FlowAndPressure" the product of 1e200 and
// 1e200 is beyond a double, while "FanEfficiency" divides by a tiny number. In
// "LargeRatingAndCost" 1e250 x 1e40 is 1e290 before the hours, which must still be accepted. The
// rows that type 50 in box 10 bring static-head power into play.
INSTANTIATE_TEST_SUITE_P(
    TypedExtremes, Capability,
    ::testing::Values(
        CapabilityCase{"Rating", kFan, false, {{6, "1e308"}}, true},
        CapabilityCase{"MetricRating", kPump, true, {{6, "1e299"}}, true},
        CapabilityCase{"Hours", kFan, false, {{11, "1e300"}}, true},
        CapabilityCase{"Cost", kFan, false, {{12, "1e300"}}, true},
        // The part-load efficiency rounds to 0.
        CapabilityCase{"MotorEfficiency", kPump, false, {{3, "5e-324"}}, true},
        CapabilityCase{"DriveEfficiency", kFan, true, {{4, "1e-320"}, {3, "1e-5"}}, true},
        // Static-head power: flow times head, and the density.
        CapabilityCase{
            "FlowAndPressure", kFan, false, {{10, "50"}, {8, "1e200"}, {9, "1e200"}}, true},
        CapabilityCase{"Density", kPump, true, {{10, "50"}, {7, "1e308"}}, true},
        CapabilityCase{"FanEfficiency", kFan, false, {{2, "1e-300"}, {10, "50"}}, true},
        // Large but within what the program shows.
        CapabilityCase{"LargeHours", kFan, false, {{11, "1e290"}}, false},
        CapabilityCase{"LargeRatingAndCost", kPump, true, {{6, "1e250"}, {12, "1e40"}}, false}),
    [](const ::testing::TestParamInfo<CapabilityCase>& info) { return info.param.name; });

TEST_F(Calculate, TheFirstFaultyBoxInTheOrderIsTheOneNamed)
{
    struct OrderCase {
        std::vector<std::pair<int, const char*>> typed;
        std::string expected;
    };
    // Each row has two faults and expects the earlier one to be named. The order runs through the
    // efficiencies, the hours and the points, then the total of the times; the calculated rating
    // in box 6 comes after these. In the last row 35 in box 22 lifts the total to 110%, and that
    // is reported although box 6 holds 0.
    const std::vector<OrderCase> cases = {
        {{{2, ""}, {3, ""}}, Refusal(kIncomplete, "Fan Efficiency", kRequired)},
        {{{3, "-90"}, {4, ""}}, Refusal(kIncomplete, "Motor Efficiency", kRequired)},
        {{{6, "0"}, {11, ""}}, Refusal(kIncomplete, "Operating Hours", kRequired)},
        {{{6, "0"}, {14, "-5"}}, Refusal(kIncomplete, "% flow operating point 2", kRequired)},
        {{{22, "-1"}, {14, "-5"}}, Refusal(kIncomplete, "% flow operating point 2", kRequired)},
        {{{6, "0"}, {22, "35"}},
         "Percent time equals 110%\n\nSelect Time for a total no greater than 100%"},
    };
    for (const OrderCase& c : cases) {
        openFan();
        for (const auto& [box, typed] : c.typed) {
            text(box) = typed;
        }
        h.dialogs.expectMessage(forms::Answer::Ok);
        run();
        ASSERT_EQ(h.dialogs.shown.size(), 1u);
        ExpectBox(h.dialogs.last(), c.expected, kCalcError, BoxStyle::Exclamation);
        // Empties the list so that the count of one in the next pass covers that pass alone.
        h.dialogs.shown.clear();
    }
}

TEST_F(Calculate, TimesOfThePointsInUseMustTotal100)
{
    struct TotalCase {
        std::vector<const char*> flows;
        std::vector<const char*> times;
        std::string refusal; // empty: accepted
    };
    // Only points with a flow count. In the row with flows 100, empty and 80, the times 60 and 40
    // make 100 and the 30 is passed over; adding all three would give 130 and a refusal. The last
    // row shows that a total of 99.9 is not rounded up to 100.
    const std::vector<TotalCase> cases = {
        {{"100", "80", "60"},
         {"50", "30", "10"},
         "Percent time equals 90%\n\nTotal Time is less than 100%"},
        {{"100", "80"},
         {"60", "50"},
         "Percent time equals 110%\n\nSelect Time for a total no greater than 100%"},
        // A point without flow takes no part, whatever its time says.
        {{"100", "", "80"}, {"60", "30", "40"}, ""},
        {{"100", "0", "60"}, {"80", "20", "20"}, ""},
        // Blanks only are an empty box.
        {{"100", "  ", "80"}, {"60", "30", "40"}, ""},
        {{"100", "80", "\t"}, {"60", "40", " "}, ""},
        {{"100", "80", "60"}, {"33.3", "33.3", "33.4"}, ""},
        {{"100", "80"},
         {"99.5", ".4"},
         "Percent time equals 99.9%\n\nTotal Time is less than 100%"},
    };
    for (const TotalCase& c : cases) {
        openFan();
        for (int i = 0; i < 5; ++i) {
            // Points beyond the end of a list are emptied, so the sample profile cannot add to the
            // total.
            text(13 + i) = i < static_cast<int>(c.flows.size()) ? c.flows[i] : "";
            text(18 + i) = i < static_cast<int>(c.times.size()) ? c.times[i] : "";
        }
        h.dialogs.shown.clear();
        if (c.refusal.empty()) {
            answerNoDemandNoPayback();
        } else {
            h.dialogs.expectMessage(forms::Answer::Ok);
        }
        run();
        if (c.refusal.empty()) {
            // Prints the first time of the row, to tell which pass failed.
            ASSERT_EQ(h.dialogs.shown.size(), 2u) << c.times[0];
            ExpectDemandQuestion(h.dialogs.shown[0]);
        } else {
            ASSERT_EQ(h.dialogs.shown.size(), 1u) << c.refusal;
            ExpectBox(h.dialogs.last(), c.refusal, kCalcError, BoxStyle::Exclamation);
        }
    }
}

TEST_F(Calculate, BoundaryValuesPass)
{
    openFan();
    // Exactly 100 is allowed for an efficiency, where 100.5 is refused. The other entries show
    // that blanks around a number are ignored, that a static head of 0 is valid, and that the cost
    // box accepts words after its number, while "80a" in an efficiency box is refused.
    text(3) = "100";
    text(2) = " 80 ";
    text(10) = "0";
    text(12) = "10 cents";
    answerNoDemandNoPayback();
    run();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    ExpectDemandQuestion(h.dialogs.shown[0]);
    EXPECT_EQ(form->mnudemofile.caption, "Report");
}

TEST_F(Calculate, SortsTheProfileByFlowKeepingEachTimeWithItsFlow)
{
    struct SortCase {
        std::vector<const char*> flows, times;
        std::vector<std::string> sortedFlows, sortedTimes;
    };
    // Flows are sorted from high to low and unused points come back as "0" at the end. In the last
    // row the gaps close up: 70/10, 90/30 and 80/60 become 90/30, 80/60 and 70/10.
    const std::vector<SortCase> cases = {
        {{"60", "100", "80"},
         {"20", "50", "30"},
         {"100", "80", "60", "0", "0"},
         {"50", "30", "20", "0", "0"}},
        {{"50", "30", "40"},
         {"30", "30", "40"},
         {"50", "40", "30", "0", "0"},
         {"30", "40", "30", "0", "0"}},
        {{"70", "", "90", "", "80"},
         {"10", "", "30", "", "60"},
         {"90", "80", "70", "0", "0"},
         {"30", "60", "10", "0", "0"}},
    };
    for (const SortCase& c : cases) {
        openFan();
        for (int i = 0; i < 5; ++i) {
            text(13 + i) = i < static_cast<int>(c.flows.size()) ? c.flows[i] : "";
            text(18 + i) = i < static_cast<int>(c.times.size()) ? c.times[i] : "";
        }
        answerNoDemandNoPayback();
        run();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(text(13 + i), c.sortedFlows[i]);
            EXPECT_EQ(text(18 + i), c.sortedTimes[i]);
            // The records must hold the same sorted profile as the boxes, as numbers.
            EXPECT_EQ(h.state.profile.FlowPct[i].number(), std::stod(c.sortedFlows[i]));
            EXPECT_EQ(h.state.profile.TimePct[i].number(), std::stod(c.sortedTimes[i]));
        }
    }
}

TEST_F(Calculate, APointWithoutTimeGetsNoHoursAndLaterPointsKeepTheirs)
{
    openFan();
    setProfile({"100", "80", "60"}, {"50", "0", "50"});
    // Leftovers of an earlier run; a point that the calculation skipped would still show 7.
    h.state.work.PointHours = {7, 7, 7, 7, 7};
    answerNoDemandNoPayback();
    run();
    // Half of the 2000 yearly hours is 1000. The second point has a flow, so its time of 0 gives
    // it 0 hours without ending the list, and the third still gets its share.
    EXPECT_EQ(h.state.work.PointHours, (engine::PerPoint{1000, 0, 1000, 0, 0}));
    EXPECT_EQ(h.state.work.PointKwh[engine::Drive][1], 0);
    EXPECT_GT(h.state.work.PointKwh[engine::Drive][2], 0);
    // Point 3: 21.6 HP for 1000 hours at the drive's 60 % efficiency.
    EXPECT_NEAR(h.state.work.PointKwh[engine::Drive][2], 21.6 * 1000 * 0.746 / (0.9999 * 0.89082),
                1e-9);
}

TEST_F(Calculate, AZeroFlowEndsThePointsAndLeavesTheirStaticPowers)
{
    openFan();
    setProfile({"100", "80", "60"}, {"50", "30", "20"});
    // Nines stand in each array before the run, so the checks can tell values that were cleared
    // from values that were left alone.
    const engine::PerPoint stale = {9, 9, 9, 9, 9};
    h.state.work.ShaftPower[engine::MethodA] = stale;
    h.state.work.StaticPower[engine::MethodA] = stale;
    h.state.work.PointKwh[engine::MethodA] = stale;
    answerNoDemandNoPayback();
    run();
    const auto& w = h.state.work;
    EXPECT_EQ(w.ShaftPower[engine::MethodA][3], 0);
    EXPECT_EQ(w.ShaftPower[engine::MethodA][4], 0);
    // Static power past the last point keeps what was there before, unlike shaft power and energy,
    // which are set to 0. Code that reads StaticPower must therefore stop at the first zero flow.
    EXPECT_EQ(w.StaticPower[engine::MethodA][3], 9);
    EXPECT_EQ(w.PointKwh[engine::MethodA][3], 0);
    EXPECT_EQ(w.PointKwh[engine::MethodA][4], 0);
    // The yearly energy is the sum of the three points in use, with nothing from the old nines.
    EXPECT_DOUBLE_EQ(h.state.results.AnnualKwh[engine::MethodA],
                     w.PointKwh[engine::MethodA][0] + w.PointKwh[engine::MethodA][1] +
                         w.PointKwh[engine::MethodA][2]);
    EXPECT_GT(w.PointKwh[engine::MethodA][2], 0);
}

TEST_F(Calculate, OnePointTakesAllTheHours)
{
    openFan();
    setProfile({"100"}, {"100"});
    // With false no input box is queued, because a run without savings must not ask for the drive
    // cost.
    answerNoDemandNoPayback(false);
    run();
    EXPECT_EQ(h.state.work.PointHours, (engine::PerPoint{2000, 0, 0, 0, 0}));
    // With a single point the average is simply the efficiency at that point.
    EXPECT_NEAR(h.state.results.AvgEfficiency[engine::MethodA], 0.64152, 1e-12);
    EXPECT_NEAR(h.state.results.AvgEfficiency[engine::Drive], 0.7542751104, 1e-10);
    // Every method runs at full rating: no saving, so no payback is offered.
    EXPECT_EQ(text(23), "No Savings");
    EXPECT_EQ(text(24), "No Savings");
}

TEST_F(Calculate, AnEmptyCalculatedRatingTakesTheSelectedOne)
{
    openPump();
    text(5) = "75";
    // An empty box 6 is filled from the selected rating in box 5, whereas "0" or plain text there
    // is refused.
    text(6) = "";
    answerNoDemandNoPayback();
    run();
    // The rating taken over is written back to the box as well as to the record, so the screen
    // shows what was used.
    EXPECT_EQ(text(6), "75");
    EXPECT_EQ(h.state.inputs.MotorRatingUsed.number(), 75);
    EXPECT_EQ(h.state.inputs.MotorRatingSelected.number(), 75);
    // The first point runs at full flow, so its shaft power is the whole rating of 75.
    EXPECT_DOUBLE_EQ(h.state.work.ShaftPower[engine::MethodA][0], 75);
}

TEST_F(Calculate, ALockedStageChangesNothing)
{
    openFan();
    // A locked stage must end the run before its first effect. Unlike a refusal, it keeps the
    // savings boxes, leaves Picture6 open and shows no dialog, so no answer is queued.
    h.state.tutorial.StageLocked[program::StageCalc] = 1;
    text(23) = "1,000.";
    text(24) = "500.";
    form->Picture6.visible = true;
    const std::vector<std::string> before = boxTexts();
    run();
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(text(23), "1,000.");
    EXPECT_EQ(text(24), "500.");
    EXPECT_EQ(boxTexts(), before);
    EXPECT_TRUE(form->Picture6.visible);
    // The tutorial is not moved on either: Timer1 stays off.
    EXPECT_FALSE(form->Timer1.enabled);
}

TEST_F(Calculate, HandsTheStageOnAfterASuccessAndAfterARefusal)
{
    for (bool refused : {false, true}) {
        openFan();
        h.dialogs.shown.clear();
        // Set again in each pass, because a run leaves the stage locked and no longer waiting;
        // without this the second pass would return at once.
        h.state.tutorial.TutorialMode = 1;
        h.state.tutorial.StageLocked[program::StageCalc] = 0;
        h.state.tutorial.StageWaiting[program::StageCalc] = 1;
        if (refused) {
            text(3) = "";
            h.dialogs.expectMessage(forms::Answer::Ok);
        } else {
            answerNoDemandNoPayback();
        }
        run();
        // The tutorial goes on after a refusal too, so a faulty entry does not hold it up.
        EXPECT_TRUE(form->Timer1.enabled);
        EXPECT_EQ(h.state.tutorial.StageLocked[program::StageCalc], 1);
        EXPECT_EQ(h.state.tutorial.StageWaiting[program::StageCalc], 0);
        // The caption tells the two passes apart: it becomes "Report" after the success alone.
        EXPECT_EQ(form->mnudemofile.caption == "Report", !refused);
    }
}

TEST_F(Calculate, StartingClosesTheValueLists)
{
    openFan();
    form->Picture6.visible = true;
    form->List1.visible = true;
    // The list gets an entry first, so that finding it empty afterwards proves it was cleared and
    // not merely hidden.
    form->List1.add("80");
    answerNoDemandNoPayback();
    run();
    EXPECT_FALSE(form->Picture6.visible);
    EXPECT_FALSE(form->List1.visible);
    EXPECT_TRUE(form->List1.items.empty());
}

} // namespace
