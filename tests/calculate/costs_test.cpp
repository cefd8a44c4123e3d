/*
 * Checks how annual costs, demand charge savings and payback years are worked out, stored, written
 * to the form and quoted in dialogs. Each test queues the dialog answers it needs, runs the
 * calculation, then compares the recorded boxes and stored results with known figures. Some tests
 * run the whole calculation on sample fan data, while others put annual kWh straight into the
 * results and run one step. Results live in the harness state, so a value set before a run shows
 * afterwards whether the step wrote it or left it alone. Answers have to be queued before the
 * call, because the boxes come up during it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculate/calculate.h"
#include "calculate_fixture.h"

namespace {

using calculate_tests::ExpectBox;
using calculate_tests::ExpectDemandQuestion;
using calculate_tests::ExpectInputBox;
using engine::Drive;
using engine::MethodA;
using engine::MethodB;
using engine::SystemKind;
using forms::Answer;
using forms::BoxStyle;

const std::string kWinterPrompt = "Enter the Demand Charges for Winter Peak in $ per kW";
const std::string kWinterTitle = "Winter Peak Demand Charges";
const std::string kSummerPrompt = "Enter the Demand Charges for Summer Peak in $ per kW";
const std::string kSummerTitle = "Summer Peak Demand Charges";
const std::string kDemandTitle = "ESTIMATED DEMAND CHARGE SAVINGS";
const std::string kPaybackTitle = "Estimated Payback Period";

// Both arguments bring their own unit, as in "0.68 years", because a method without a payback is
// quoted as plain "No Savings".
std::string FanPayback(const std::string& a, const std::string& b)
{
    return "The estimated payback comparing Outlet Damper with AC Drives is: " + a +
           "\r\n\r\nThe estimated payback comparing Inlet Vane with AC Drives is: " + b;
}

struct DemandCase {
    // Becomes the last part of the gtest name, so it must be unique within the suite and free of
    // spaces and punctuation.
    const char* name;
    Answer question;
    std::vector<std::string> typed; // the charges, then the two payback costs
    // The test indexes typed up to this count, so typed needs at least as many entries. A
    // cancelled box still counts as shown: CancelSummer has 2 boxes although the second returns an
    // empty text.
    int chargeBoxes;                // charge input boxes shown
    std::string demandBox;          // empty: none shown
    std::string paybackBox;         // empty: none shown
    double demandSavings;
};

// The sample screen supplies the harness, the form and openFan, and the parameter interface
// supplies GetParam. TEST_P needs both bases.
class DemandCharges : public calculate_tests::SampleScreen,
                      public ::testing::WithParamInterface<DemandCase> {};

// Fan sample data: 141892.3201 kWh for the damper, 68632.3201 for the drive,
// 2000 hours, 10 cents.
TEST_P(DemandCharges, TakePartOnlyWithYesAndTwoNumbers)
{
    const DemandCase& c = GetParam();
    openFan();
    // Answers are queued in the order the boxes appear: the demand question, the charges, the
    // demand result, the two costs and the payback.
    h.dialogs.expectMessage(c.question);
    for (int i = 0; i < c.chargeBoxes; ++i) {
        h.dialogs.expectInput(c.typed[i]);
    }
    if (!c.demandBox.empty()) {
        h.dialogs.expectMessage(Answer::Ok);
    }
    // The costs are the same for each case and add up to 5000, so the quoted paybacks differ
    // between cases only through the demand saving.
    h.dialogs.expectInput("2000");
    h.dialogs.expectInput("3000");
    h.dialogs.expectMessage(Answer::Ok);
    calculate::RunCalculation(h.session, *form);

    const auto& shown = h.dialogs.shown;
    // Walks the recorded boxes in order. A missing box makes at() throw, and the size check after
    // the last one catches a box too many.
    std::size_t next = 0;
    ExpectDemandQuestion(shown.at(next++));
    // The 20 here and the 5 for summer are expected whatever the case types, so they belong to the
    // box itself and not to the answer.
    if (c.chargeBoxes > 0) {
        ExpectInputBox(shown.at(next++), kWinterPrompt, kWinterTitle, "20");
    }
    if (c.chargeBoxes > 1) {
        ExpectInputBox(shown.at(next++), kSummerPrompt, kSummerTitle, "5");
    }
    if (!c.demandBox.empty()) {
        ExpectBox(shown.at(next++), c.demandBox, kDemandTitle, BoxStyle::Information);
    }
    ExpectInputBox(shown.at(next++), "Enter cost of AFD unit in $.", "AFD Equipment Cost", "2000");
    ExpectInputBox(shown.at(next++), "Enter the estimated installation costs in $.",
                   "AFD Installation Costs", "3000");
    ExpectBox(shown.at(next++), c.paybackBox, kPaybackTitle, BoxStyle::Information);
    EXPECT_EQ(shown.size(), next);
    EXPECT_EQ(h.state.results.DemandSavings.number(), c.demandSavings);
    // The flag is back at 0 on each path, Yes included, so it cannot tell afterwards whether
    // demand charges were counted. DemandSavings can.
    EXPECT_EQ(h.state.results.DemandChargesIncluded, 0);
}

// The savings without demand charges are 7326.00 and 3711.73, so a cost of 5000 gives 5000 /
// 7326.00 = 0.68 and 5000 / 3711.73 = 1.35 years. Each case whose charges are declined, cancelled
// or unusable must fall back to exactly this text.
const std::string kNoDemandPayback = FanPayback("0.68 years", "1.35 years");

// A winter charge that is cancelled or not a number ends the questions, hence one box in those
// cases and two where summer fails. With both charges accepted the saving joins both totals: 5000
// / (7326.00 + 1526.25) = 0.56 and 5000 / (3711.73 + 1526.25) = 0.95 years.
INSTANTIATE_TEST_SUITE_P(
    Paths, DemandCharges,
    ::testing::Values(
        DemandCase{"No", Answer::No, {}, 0, "", kNoDemandPayback, 0},
        // D = 73260 / 24000; 4 x (15.2625 + 61.05 + 305.25).
        DemandCase{"Yes",
                   Answer::Yes,
                   {"20", "5"},
                   2,
                   "The estimated Demand Charge Savings when using this AFD is $1526.25",
                   FanPayback("0.56 years", "0.95 years"),
                   1526.25},
        DemandCase{"CancelWinter", Answer::Yes, {""}, 1, "", kNoDemandPayback, 0},
        DemandCase{"CancelSummer", Answer::Yes, {"20", ""}, 2, "", kNoDemandPayback, 0},
        DemandCase{"WordForWinter", Answer::Yes, {"twenty"}, 1, "", kNoDemandPayback, 0},
        DemandCase{
            "NumberAndWordForSummer", Answer::Yes, {"20", "5 $"}, 2, "", kNoDemandPayback, 0},
        // "d" is no exponent: not wholly a number.
        DemandCase{"ExponentWithD", Answer::Yes, {"1d1"}, 1, "", kNoDemandPayback, 0},
        // Too small to hold is a charge of 0; 4 x 3.0525 x 5.
        DemandCase{"WinterTooSmallToHold",
                   Answer::Yes,
                   {"1e-400", "5"},
                   2,
                   "The estimated Demand Charge Savings when using this AFD is $61.05",
                   FanPayback("0.68 years", "1.33 years"),
                   61.05},
        // The cross term of these charges is no longer a number.
        DemandCase{"ChargesBeyondCapability",
                   Answer::Yes,
                   {"1e200", "1e200"},
                   2,
                   "",
                   kNoDemandPayback,
                   0}),
    [](const ::testing::TestParamInfo<DemandCase>& info) { return info.param.name; });

// Runs the cost step by itself, without the sample screen or the demand question, so each test can
// choose its own kWh figures. Call open before run: run dereferences the form that open sets and
// prices the kWh at the rate open stored.
struct CostStep : ::testing::Test {
    testing_support::Harness h;
    program::ComparisonForm* form = nullptr;
    double centsPerKwh = 0;

    void open(SystemKind kind, double cents, double kwhA, double kwhB, double kwhDrive)
    {
        form = &h.useBareForm(kind);
        centsPerKwh = cents;
        h.state.results.AnnualKwh = {kwhA, kwhB, kwhDrive};
        h.state.results.DemandSavings = 0;
        // The payback is offered only while this flag is not 0, and the step puts it back to 0, so
        // a test that runs the step again has to call open again first.
        h.state.results.DemandChargesIncluded = 1;
    }
    void run()
    {
        // Costs are kWh times cents over 100, so 123450 kWh at 7.5 cents is 9258.75.
        calculate::WriteCostsAndOfferPayback(
            h.session, *form, engine::ComputeCosts(h.state.results.AnnualKwh, centsPerKwh));
    }
};

TEST_F(CostStep, CostsSavingsAndThePaybackOfTheWorkedExample)
{
    open(SystemKind::Fan, 7.5, 123450, 100010, 80000);
    // Disabled beforehand so that the later check proves the step itself enables the savings box.
    form->Text[23].enabled = false;
    h.dialogs.expectInput("2000");
    // A cost is read from its leading number, so this counts as 3000. The demand charges are
    // stricter: there "5 $" is refused.
    h.dialogs.expectInput("3000 dollars");
    h.dialogs.expectMessage(Answer::Ok);
    run();
    const auto& r = h.state.results;
    EXPECT_NEAR(r.AnnualCost[MethodA], 9258.75, 1e-9);
    EXPECT_NEAR(r.AnnualCost[MethodB], 7500.75, 1e-9);
    EXPECT_NEAR(r.AnnualCost[Drive], 6000, 1e-9);
    EXPECT_NEAR(r.SavingsVsMethodA, 3258.75, 1e-9);
    EXPECT_NEAR(r.SavingsVsMethodB, 1500.75, 1e-9);
    EXPECT_EQ(form->Text[23].text, "3,258.75");
    EXPECT_EQ(form->Text[24].text, "1,500.75");
    EXPECT_TRUE(form->Text[23].enabled);
    EXPECT_EQ(r.TotalSavingsVsMethodA, engine::Value("3258.75"));
    // 5000 / 3258.75 = 1.534 and 5000 / 1500.75 = 3.332, kept to two decimals.
    EXPECT_EQ(r.PaybackYearsVsMethodA, engine::Value("1.53"));
    EXPECT_EQ(r.PaybackYearsVsMethodB, engine::Value("3.33"));
    EXPECT_EQ(r.DemandChargesIncluded, 0);
    ExpectBox(h.dialogs.last(), FanPayback("1.53 years", "3.33 years"), kPaybackTitle,
              BoxStyle::Information);
}

// Uses the figures of the fan example, so the years are the same and only the two method names in
// the text may differ.
TEST_F(CostStep, PumpPaybackNamesThePumpsMethods)
{
    open(SystemKind::Pump, 7.5, 123450, 100010, 80000);
    h.dialogs.expectInput("2000");
    h.dialogs.expectInput("3000");
    h.dialogs.expectMessage(Answer::Ok);
    run();
    ExpectBox(h.dialogs.last(),
              "The estimated payback comparing Throttling Valve with AC Drives is: 1.53 "
              "years\r\n\r\nThe estimated payback comparing Eddy Current Clutch with AC "
              "Drives is: 3.33 years",
              kPaybackTitle, BoxStyle::Information);
}

TEST_F(CostStep, NoPaybackIsOfferedWithoutBothSavings)
{
    struct Case {
        double kwhB;
        int included;
        const char* text24;
    };
    // The drive uses 80000 kWh, so 70000 gives a negative saving for the second method and 80000 a
    // saving of exactly 0. Both count as no savings and stop the offer, although the first method
    // still saves. In the last case both methods save, but the flag is 0.
    for (const Case& c : {Case{70000, 1, "No Savings"}, Case{80000, 1, "No Savings"},
                          Case{100010, 0, "1,500.75"}}) {
        open(SystemKind::Fan, 7.5, 123450, c.kwhB, 80000);
        h.state.results.DemandChargesIncluded = c.included;
        // Set as if left by an earlier run. A step that offers no payback must leave it as it is.
        h.state.results.PaybackYearsVsMethodA = "1.53";
        h.dialogs.shown.clear();
        run();
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(form->Text[23].text, "3,258.75");
        EXPECT_EQ(form->Text[24].text, c.text24);
        EXPECT_EQ(h.state.results.PaybackYearsVsMethodA, engine::Value("1.53"));
    }
}

TEST_F(CostStep, CancellingEitherCostShowsNoPayback)
{
    // The number of costs entered before the cancel. With 0 the first cost box is cancelled and
    // the second is not asked; with 1 both are shown.
    for (int answered : {0, 1}) {
        open(SystemKind::Fan, 7.5, 123450, 100010, 80000);
        if (answered == 1) {
            h.dialogs.expectInput("2000");
        }
        h.dialogs.expectInput("");
        h.dialogs.shown.clear();
        run();
        EXPECT_EQ(h.dialogs.shown.size(), static_cast<std::size_t>(answered + 1));
        // The last box being an input box proves that no payback box followed the cancel.
        EXPECT_EQ(h.dialogs.last().kind, testing_support::BoxKind::Input);
    }
}

TEST_F(CostStep, CostsGivingAPaybackTooLargeToShowEndTheStepLikeACancel)
{
    struct Case {
        double cents;
        double kwhA;
        double kwhB;
        const char* unitCost;
        const char* installationCost;
        std::string paybackBox; // empty: none shown
    };
    // The first sum, 2e308, is beyond the largest double and becomes infinity. The last case is
    // huge too, about 3.07e196 and 6.66e196 years, but it is still shown, so size alone does not
    // end the step.
    const Case cases[] = {
        // The sum of the two costs is no longer a number.
        {7.5, 123450, 100010, "1e308", "1e308", ""},
        // Savings of one cent: a payback of 1e301 years.
        {10, 80000.1, 80000.1, "1e299", "0", ""},
        {7.5, 123450, 100010, "1e200", "0",
         FanPayback(engine::FormatNumber(1e200 / 3258.75, "#0.##") + " years",
                    engine::FormatNumber(1e200 / 1500.75, "#0.##") + " years")},
    };
    for (const Case& c : cases) {
        open(SystemKind::Fan, c.cents, c.kwhA, c.kwhB, 80000);
        h.state.results.PaybackYearsVsMethodA = "1.53";
        // This empties the record of shown boxes; the answers are queued after it.
        h.dialogs.shown.clear();
        h.dialogs.expectInput(c.unitCost);
        h.dialogs.expectInput(c.installationCost);
        if (!c.paybackBox.empty()) {
            h.dialogs.expectMessage(Answer::Ok);
        }
        run();
        if (c.paybackBox.empty()) {
            EXPECT_EQ(h.dialogs.shown.size(), 2u) << c.unitCost;
            // As with a cancel, the payback of an earlier run stays in the results.
            EXPECT_EQ(h.state.results.PaybackYearsVsMethodA, engine::Value("1.53"));
        } else {
            ASSERT_EQ(h.dialogs.shown.size(), 3u);
            ExpectBox(h.dialogs.last(), c.paybackBox, kPaybackTitle, BoxStyle::Information);
        }
    }
}

TEST_F(CostStep, ASavingBelowHalfACentHasNoPaybackAndNoStaleOne)
{
    // 0.04 kWh at 10 cents: a saving of 0.004, whose total shows as 0.
    open(SystemKind::Fan, 10, 80000.04, 100000, 80000);
    // An old payback that must be replaced here, because this time the costs are asked and the
    // step runs to its end.
    h.state.results.PaybackYearsVsMethodA = "1.53";
    h.dialogs.expectInput("2000");
    h.dialogs.expectInput("3000");
    h.dialogs.expectMessage(Answer::Ok);
    run();
    const auto& r = h.state.results;
    EXPECT_EQ(r.TotalSavingsVsMethodA, engine::Value("0."));
    EXPECT_EQ(r.PaybackYearsVsMethodA, engine::Value("No Savings"));
    // The second method saves 20000 kWh at 10 cents, which is 2000, so 5000 / 2000 = 2.5. Its
    // total is above 0, and that is enough for the costs to be asked.
    EXPECT_EQ(r.PaybackYearsVsMethodB, engine::Value("2.5"));
    ExpectBox(h.dialogs.last(), FanPayback("No Savings", "2.5 years"), kPaybackTitle,
              BoxStyle::Information);

    // Neither total above 0: nothing is asked.
    open(SystemKind::Fan, 10, 80000.04, 80000.03, 80000);
    h.dialogs.shown.clear();
    run();
    EXPECT_TRUE(h.dialogs.shown.empty());
    EXPECT_EQ(h.state.results.PaybackYearsVsMethodA, engine::Value("No Savings"));
    // The first part ended with 2.5 here, so the step must have written both paybacks even though
    // it asked nothing. That differs from a saving of 0 or less, where the old values stay.
    EXPECT_EQ(h.state.results.PaybackYearsVsMethodB, engine::Value("No Savings"));
}

TEST_F(CostStep, DemandSavingIsAddedToBothTotals)
{
    open(SystemKind::Fan, 7.5, 123450, 100010, 80000);
    // Has to follow open, which sets the saving to 0. The value is held as text but must be added
    // as a number: 3258.75 + 833.33 = 4092.08.
    h.state.results.DemandSavings = "833.33";
    h.dialogs.expectInput("2000");
    h.dialogs.expectInput("3000");
    h.dialogs.expectMessage(Answer::Ok);
    run();
    EXPECT_EQ(h.state.results.TotalSavingsVsMethodA, engine::Value("4092.08"));
    EXPECT_EQ(h.state.results.TotalSavingsVsMethodB, engine::Value("2334.08"));
}

// The kWh saved are spread over twelve times the annual hours: (100000 - 40000) / (12 x 3000) =
// 1.6667. That times 5, times 20 and times 5 x 20 gives the three parts 8.33, 33.33 and 166.67,
// and four times their sum is 833.33.
TEST(DemandSavings, WorkedExampleAndADriveThatUsesMore)
{
    struct Case {
        double kwhDrive;
        const char* winter;
        const char* summer;
        std::string box; // empty: none shown
        engine::Value saving;
    };
    // A drive that uses more, or just as much, gets the box without a saving. Charges of 1e200
    // overflow when multiplied together: plus infinity shows no box, while minus infinity is still
    // below 0 and reads as no saving. The stored saving is 0 in both.
    const Case cases[] = {
        {40000, "20", "5", "The estimated Demand Charge Savings when using this AFD is $833.33",
         "833.33"},
        {120000, "20", "5", "There is no Demand Charge Savings", 0},
        {100000, "20", "5", "There is no Demand Charge Savings", 0},
        // Charges whose saving is no longer a number: far above 0, far below.
        {40000, "1e200", "1e200", "", 0},
        {120000, "1e200", "1e200", "There is no Demand Charge Savings", 0},
    };
    for (const Case& c : cases) {
        // A new harness for each case, so no saving or box carries over from the one before.
        testing_support::Harness h;
        h.useBareForm(SystemKind::Fan);
        h.state.results.DemandChargesIncluded = 1;
        // The saving is measured against the first figure; the 90000 of the second method does not
        // enter into it.
        h.state.results.AnnualKwh = {100000, 90000, c.kwhDrive};
        h.state.inputs.AnnualHours = 3000;
        h.state.inputs.WinterDemandCharge = c.winter;
        h.state.inputs.SummerDemandCharge = c.summer;
        if (!c.box.empty()) {
            h.dialogs.expectMessage(Answer::Ok);
        }
        calculate::ComputeDemandSavings(h.session);
        if (c.box.empty()) {
            EXPECT_TRUE(h.dialogs.shown.empty());
        } else {
            ExpectBox(h.dialogs.last(), c.box, kDemandTitle, BoxStyle::Information);
        }
        EXPECT_EQ(h.state.results.DemandSavings, c.saving);
        if (c.saving == engine::Value("833.33")) {
            EXPECT_NEAR(h.state.work.SummerDemandPart, 8.3333333, 1e-6);
            EXPECT_NEAR(h.state.work.WinterDemandPart, 33.3333333, 1e-6);
            EXPECT_NEAR(h.state.work.CrossDemandPart, 166.6666667, 1e-6);
        }
    }
}

struct RepeatedCalculation : calculate_tests::SampleScreen {};

TEST_F(RepeatedCalculation, WithoutDemandChargesAfterOneWithThemTheTotalsAreTheSavings)
{
    openFan();
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectInput("20");
    h.dialogs.expectInput("5");
    h.dialogs.expectMessage(Answer::Ok);
    // Cancelling the first cost ends the run after the totals are stored, so they can be checked
    // without a payback box.
    h.dialogs.expectInput("");
    calculate::RunCalculation(h.session, *form);
    // 7326.00 + 1526.25, the saving with the demand charges included.
    EXPECT_EQ(h.state.results.TotalSavingsVsMethodA, engine::Value("8852.25"));

    h.dialogs.expectMessage(Answer::No);
    h.dialogs.expectInput("");
    calculate::RunCalculation(h.session, *form);
    // Answering No must clear the saving of the first run; otherwise 1526.25 would be added to
    // these totals again.
    EXPECT_EQ(h.state.results.DemandSavings, engine::Value(0));
    EXPECT_EQ(h.state.results.TotalSavingsVsMethodA, engine::Value("7326."));
    EXPECT_EQ(h.state.results.TotalSavingsVsMethodB, engine::Value("3711.73"));
    // The number pattern keeps its decimal point even when no decimals follow, in the box as well
    // as in the stored total.
    EXPECT_EQ(text(23), "7,326.");
}

} // namespace
