/*
 * Checks the engine's energy, cost, saving and payback arithmetic against known numbers. Sample
 * builds one complete input and With returns a changed copy, so a case states only what differs
 * from the sample. The Chain tests send such inputs through CalculateComparison and look at the
 * final figures, the intermediate ones, unused points and results too large to show. The other
 * tests call single steps directly with small inputs. Arrays with one entry per method hold method
 * A, method B and the drive in that order, and arrays with one entry per point keep unused points
 * at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/value.h"

namespace {

using engine::CalculationInput;
using engine::Drive;
using engine::MethodA;
using engine::MethodB;
using engine::PerPoint;
using engine::SystemKind;

// The sample system: 100 HP, 80 % fan or pump, 90 % motor, 98 % drive,
// 2000 hours at 10 cents, flows 100 to 60 % at 5, 10, 20, 40 and 25 % of
// the time, the start-up curve exponents.
CalculationInput Sample(SystemKind kind, bool metricOrUk = false)
{
    const bool fan = kind == SystemKind::Fan;
    CalculationInput in;
    in.kind = kind;
    in.metricOrUk = metricOrUk;
    // Only MotorRatingUsed is changed by the cases below; the selected rating stays at 100 even
    // where the used one is 75.
    in.MotorRatingSelected = 100;
    in.MotorRatingUsed = 100;
    in.FanPumpEfficiencyPct = 80;
    in.MotorEfficiencyPct = 90;
    in.DriveEfficiencyPct = 98;
    in.CostPerKwhCents = 10;
    in.AnnualHours = 2000;
    in.StaticHeadPct = 0;
    in.DensityRatio = 1;
    // Already in the order SortProfilePoints produces, highest flow first, because the calculation
    // is given sorted points. Each time belongs to the flow at the same index.
    in.SortedFlowPct = {100, 90, 80, 70, 60};
    in.SortedTimePct = {5, 10, 20, 40, 25};
    in.SnapshotMaxPressure = 30;
    // The flow that loads 100 HP at pressure 30 and 80 %: 100 x 6356 x 0.8 / 30 = 16949.33 for the
    // fan, rounded, and 100 x 3960 x 0.8 / 30 = 10560 for the pump.
    in.SnapshotMaxFlow = fan ? 16949 : 10560;
    in.CurveExponent = {fan ? 0.97 : 0.92, fan ? 1.94 : 2.8, 3};
    return in;
}

// Works on its own copy of the input. The change is a plain function pointer, so the lambdas
// passed here cannot capture anything.
CalculationInput With(CalculationInput in, void (*change)(CalculationInput&))
{
    change(in);
    return in;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The energies are indexed by method.
struct ChainCase {
    const char* name;
    CalculationInput input;
    std::array<double, 3> kwh;
    double savingsA;
    double savingsB;
};

// Energies worked out by hand from the formulas, to 4 decimals.
const ChainCase kChainCases[] = {
    {"FanSample", Sample(SystemKind::Fan), {141892.3201, 105749.5824, 68632.3201}, 7326, 3711.7262},
    {"PumpSample",
     Sample(SystemKind::Pump),
     {144140.6463, 82964.0714, 68632.3201},
     7550.8326,
     1433.1751},
    {"ThreePoints",
     With(Sample(SystemKind::Fan),
          [](CalculationInput& in) {
              // Three points in use; the zeros at the end fill up the fixed five slots.
              in.SortedFlowPct = {100, 80, 60, 0, 0};
              in.SortedTimePct = {50, 30, 20, 0, 0};
          }),
     {154185.7621, 135470.5764, 115715.6069},
     3847.0155,
     1975.4969},
    // A point with flow but no time has no hours.
    {"PointWithoutTime",
     With(Sample(SystemKind::Fan),
          [](CalculationInput& in) {
              in.SortedFlowPct = {100, 80, 60, 0, 0};
              in.SortedTimePct = {50, 50, 0, 0, 0};
          }),
     {158649.2785, 144067.2456, 124970.4248},
     3367.8854,
     1909.6821},
    // The static head lifts the drive's low points above their curve power.
    {"StaticHead",
     With(Sample(SystemKind::Fan), [](CalculationInput& in) { in.StaticHeadPct = 50; }),
     {141892.3201, 105749.5824, 72613.4951},
     6927.8825,
     3313.6087},
    {"MetricFan",
     With(Sample(SystemKind::Fan, true),
          [](CalculationInput& in) {
              // 75 kW against 100 HP x 0.746 = 74.6 kW, so method A's energy is FanSample's times
              // 75 / 74.6: 141892.3201 becomes 142653.1368.
              in.MotorRatingUsed = 75;
              in.SnapshotMaxFlow = 480;
              in.SnapshotMaxPressure = 0.075;
              in.StaticHeadPct = 50;
          }),
     {142653.1368, 106316.6042, 72981.6910},
     6967.1446,
     3333.4913},
    {"MetricPumpWithSpecificGravity",
     With(Sample(SystemKind::Pump, true),
          [](CalculationInput& in) {
              in.MotorRatingUsed = 75;
              // The sample pump in metric units: 10560 x 3.785 = 39969.6, rounded to 40000, and
              // below it 30 x 0.3048 = 9.144.
              in.SnapshotMaxFlow = 40000;
              in.SnapshotMaxPressure = 9.144;
              in.StaticHeadPct = 60;
              in.DensityRatio = 1.1;
          }),
     {144913.5184, 98832.3209, 84759.7526},
     6015.3766,
     1407.2568},
};

// The instantiated suite is called Inputs/Chain, so the plain TEST(Chain, ...) cases below form a
// suite of their own and do not use this fixture.
class Chain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chain, GivesTheYearlyEnergiesCostsAndSavings)
{
    const ChainCase& c = GetParam();
    const engine::Calculation r = engine::CalculateComparison(c.input);
    for (int m = 0; m < engine::kMethods; ++m) {
        // The table has 4 decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(r.AnnualKwh[m], c.kwh[m], 5e-5) << m;
        EXPECT_EQ(r.AnnualKwh[m], r.energy[m].AnnualKwh);
        // The price is in cents, hence the 0.01: FanSample's 141892.3201 kWh at 10 cents cost
        // 14189.23.
        EXPECT_DOUBLE_EQ(r.costs.AnnualCost[m], r.AnnualKwh[m] * c.input.CostPerKwhCents * 0.01);
    }
    // A saving is the method's cost less the drive's. For FanSample that is (141892.3201 -
    // 68632.3201) x 0.1 = 7326.
    EXPECT_NEAR(r.costs.SavingsVsMethodA, c.savingsA, 5e-5);
    EXPECT_NEAR(r.costs.SavingsVsMethodB, c.savingsB, 5e-5);
    EXPECT_TRUE(engine::WithinCapability(r));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Chain, ::testing::ValuesIn(kChainCases),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             return info.param.name;
                         });

TEST(Chain, SampleWorkInTheOrderTheStepsWriteIt)
{
    const engine::Calculation r = engine::CalculateComparison(Sample(SystemKind::Fan));
    // Each point gets its percentage of the 2000 hours, so 5 % gives 100.
    EXPECT_EQ(r.PointHours, (PerPoint{100, 200, 400, 800, 500}));
    EXPECT_NEAR(r.partLoad.BaseEff[MethodA], 0.891, 1e-15);
    EXPECT_NEAR(r.partLoad.BaseEff[Drive], 0.89082, 1e-15);
    EXPECT_NEAR(r.AvgEfficiency[MethodA], 0.577368, 1e-12);
    // Compared exactly: methods A and B share one average efficiency, and only the drive has its
    // own.
    EXPECT_EQ(r.AvgEfficiency[MethodB], r.AvgEfficiency[MethodA]);
    EXPECT_NEAR(r.AvgEfficiency[Drive], 0.7648198764, 1e-10);
    for (int m = 0; m < engine::kMethods; ++m) {
        EXPECT_EQ(r.power[m].StaticPowerUnitFactor, 1);
        EXPECT_EQ(r.power[m].pointsWritten, 5);
        EXPECT_EQ(r.power[m].ShaftPower[0], 100);
    }
    // Shaft power is the rating times the flow fraction raised to the method's exponent. At 60 %
    // flow the drive needs 100 x 0.6^3 = 21.6, method B 100 x 0.6^1.94 and method A 100 x
    // 0.6^0.97.
    EXPECT_NEAR(r.power[Drive].ShaftPower[4], 21.6, 1e-12);
    EXPECT_NEAR(r.power[MethodB].ShaftPower[4], 37.1205, 5e-5);
    EXPECT_NEAR(r.power[MethodA].ShaftPower[4], 60.9266, 5e-5);
    // Whole amounts keep the decimal point without any digits after it; others are rounded to
    // cents, here from 3711.7262.
    EXPECT_EQ(engine::SavingText(r.costs.SavingsVsMethodA), "7,326.");
    EXPECT_EQ(engine::SavingText(r.costs.SavingsVsMethodB), "3,711.73");
}

TEST(Chain, PointsWithoutFlowCarryNothingAndKeepNoStaticPower)
{
    // Only the metric flag changes. Flow and pressure keep the sample's 10560 and 30, which the
    // expected static power below uses.
    CalculationInput in = Sample(SystemKind::Pump, true);
    in.SortedFlowPct = {100, 60, 0, 0, 0};
    in.SortedTimePct = {40, 60, 0, 0, 0};
    in.StaticHeadPct = 50;
    const engine::Calculation r = engine::CalculateComparison(in);
    for (int m = 0; m < engine::kMethods; ++m) {
        EXPECT_EQ(r.power[m].StaticPowerUnitFactor, 0.8668);
        EXPECT_EQ(r.power[m].pointsWritten, 2);
        for (int i = 2; i < engine::kPoints; ++i) {
            EXPECT_EQ(r.power[m].ShaftPower[i], 0);
            EXPECT_EQ(r.energy[m].PointKwh[i], 0);
        }
        // With three points at 0 the yearly energy is just the sum of the first two.
        EXPECT_DOUBLE_EQ(r.AnnualKwh[m], r.energy[m].PointKwh[0] + r.energy[m].PointKwh[1]);
    }
    // Flow at 60 %, static head at 50 % of the pressure of 30, density ratio 1 and the metric
    // factor, divided by 3960, the 80 % efficiency and 1.34: about 19.41.
    const double staticKw =
        (10560 * 60 * 0.01) * (50 * 30 * 0.01) * 1 * 0.8668 / (3960 * 80 * 0.01 * 1.34);
    EXPECT_DOUBLE_EQ(r.power[Drive].StaticPower[1], staticKw);
    // The kilowatt form has no 0.746.
    EXPECT_DOUBLE_EQ(r.energy[MethodA].PointKwh[0], 100.0 * 800 / (1 * 0.891));
}

TEST(Chain, EnergiesOrCostsTooLargeToShowAreBeyondCapability)
{
    struct Case {
        void (*change)(CalculationInput&);
        bool within;
    };
    // The limit lies below the overflow of a double. A price of 1e300 cents gives a cost near
    // 1.4e303, which is finite and still refused, while 1e290 hours give about 7e291 kWh and pass.
    const Case cases[] = {
        {[](CalculationInput& in) { in.MotorRatingUsed = 1e308; }, false},
        {[](CalculationInput& in) { in.CostPerKwhCents = 1e300; }, false},
        {[](CalculationInput& in) { in.MotorEfficiencyPct = 5e-324; }, false},
        // The part-load efficiency underflows to 0: nothing is divided by it.
        {[](CalculationInput& in) { in.MotorEfficiencyPct = 1e-322; }, false},
        {[](CalculationInput& in) { in.DriveEfficiencyPct = 1e-322; }, false},
        {[](CalculationInput& in) { in.AnnualHours = 1e290; }, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::WithinCapability(
                      engine::CalculateComparison(With(Sample(SystemKind::Fan), c.change))),
                  c.within);
    }
}

TEST(SumEnergy, APartLoadEfficiencyOf0IsNotDividedBy)
{
    // The arguments are flows, shaft powers, hours, part-load efficiencies and the metric flag.
    // The second point has flow and hours but an efficiency of 0, so it adds nothing and marks the
    // result as beyond capability.
    const engine::MethodEnergy e = engine::SumEnergy({100, 60, 0, 0, 0}, {100, 21.6, 0, 0, 0},
                                                     {500, 500, 0, 0, 0}, {0.9, 0, 0, 0, 0}, false);
    EXPECT_FALSE(e.withinCapability);
    EXPECT_EQ(e.PointKwh[1], 0);
    EXPECT_TRUE(std::isfinite(e.AnnualKwh));
    // Here the zero efficiencies belong to points without flow, which are skipped and do not spoil
    // the result.
    const engine::MethodEnergy us = engine::SumEnergy({60, 0, 0, 0, 0}, {21.6, 0, 0, 0, 0},
                                                      {500, 0, 0, 0, 0}, {0.9, 0, 0, 0, 0}, false);
    EXPECT_TRUE(us.withinCapability);
    // 21.6 x 0.746 x 500 / 0.9 = 8952.
    EXPECT_NEAR(us.AnnualKwh, 8952, 1e-9);
}

TEST(SortProfilePoints, OrdersByFlowKeepingEachTimeWithItsFlow)
{
    struct Case {
        PerPoint flows, times, sortedFlows, sortedTimes;
    };
    // In the third case the zero flows lie between used points. They move to the end in their old
    // order, and the time of 5 stays with its zero flow.
    const Case cases[] = {
        {{60, 100, 80, 0, 0}, {20, 50, 30, 0, 0}, {100, 80, 60, 0, 0}, {50, 30, 20, 0, 0}},
        {{50, 30, 40, 0, 0}, {30, 30, 40, 0, 0}, {50, 40, 30, 0, 0}, {30, 40, 30, 0, 0}},
        {{70, 0, 90, 0, 80}, {10, 0, 30, 5, 60}, {90, 80, 70, 0, 0}, {30, 60, 10, 0, 5}},
        // Equal flows keep their order.
        {{80, 80, 100, 0, 0}, {1, 2, 3, 0, 0}, {100, 80, 80, 0, 0}, {3, 1, 2, 0, 0}},
    };
    // Taken by value because the sort rewrites both arrays in place.
    for (Case c : cases) {
        engine::SortProfilePoints(c.flows, c.times);
        EXPECT_EQ(c.flows, c.sortedFlows);
        EXPECT_EQ(c.times, c.sortedTimes);
    }
}

TEST(Money, CostsSavingsAndTheirTexts)
{
    const engine::Costs c = engine::ComputeCosts({123450, 100010, 80000}, 7.5);
    EXPECT_NEAR(c.AnnualCost[MethodA], 9258.75, 1e-9);
    EXPECT_NEAR(c.AnnualCost[MethodB], 7500.75, 1e-9);
    EXPECT_NEAR(c.AnnualCost[Drive], 6000, 1e-9);
    // 123450 kWh at 7.5 cents cost 9258.75 and the drive's 80000 cost 6000, which leaves 3258.75.
    EXPECT_EQ(engine::SavingText(c.SavingsVsMethodA), "3,258.75");
    EXPECT_EQ(engine::SavingText(c.SavingsVsMethodB), "1,500.75");
    // A drive that uses more has no saving, not a negative one.
    const engine::Costs more = engine::ComputeCosts({123450, 70000, 80000}, 7.5);
    // 70000 kWh cost 5250, so the plain difference would be -750.
    EXPECT_EQ(more.SavingsVsMethodB, 0);
    EXPECT_EQ(engine::SavingText(more.SavingsVsMethodB), std::nullopt);
}

TEST(Money, DemandSavingOfTheWorkedExampleAndItsLimits)
{
    struct Case {
        double kwhDrive;
        double winter;
        double summer;
        bool within;
        std::optional<std::string> saving;
    };
    // Without a saving in energy the result has no text but still counts as within capability. The
    // rates of 1e200 are therefore refused at 40000 kWh and accepted at 120000, where the drive
    // uses more than the 100000 it is compared with.
    const Case cases[] = {
        {40000, 20, 5, true, "833.33"},
        {100000, 20, 5, true, std::nullopt},
        {120000, 20, 5, true, std::nullopt},
        {40000, 1e200, 1e200, false, std::nullopt},
        {120000, 1e200, 1e200, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const engine::DemandSaving d =
            engine::ComputeDemandSaving(100000, c.kwhDrive, 3000, c.winter, c.summer);
        EXPECT_EQ(d.withinCapability, c.within) << c.kwhDrive;
        EXPECT_EQ(d.saving, c.saving) << c.kwhDrive;
    }
    const engine::DemandSaving d = engine::ComputeDemandSaving(100000, 40000, 3000, 20, 5);
    EXPECT_NEAR(d.SummerDemandPart, 8.3333333, 1e-6);
    EXPECT_NEAR(d.WinterDemandPart, 33.3333333, 1e-6);
    EXPECT_NEAR(d.CrossDemandPart, 166.6666667, 1e-6);
}

TEST(Money, PaybackTotalsAndYears)
{
    // An empty yearsA or yearsB means no payback for that method alone, while shown is false when
    // there is no result for either.
    struct Case {
        double savingsA, savingsB, demand, cost;
        const char* totalA;
        const char* totalB;
        std::optional<std::string> yearsA, yearsB;
        bool shown;
    };
    // In the second row the demand saving is added to both totals: 3258.75 + 833.33 = 4092.08, and
    // 5000 / 4092.08 = 1.22 years.
    const Case cases[] = {
        {3258.75, 1500.75, 0, 5000, "3258.75", "1500.75", "1.53", "3.33", true},
        {3258.75, 1500.75, 833.33, 5000, "4092.08", "2334.08", "1.22", "2.14", true},
        // A saving below half a cent shows as 0 and has no payback.
        {0.004, 2000, 0, 5000, "0.", "2000.", std::nullopt, "2.5", true},
        {0.01, 0.01, 0, 1e299, "0.01", "0.01", std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const engine::PaybackTotals t =
            engine::ComputePaybackTotals(c.savingsA, c.savingsB, c.demand);
        // The totals are texts without thousands separators, unlike those of SavingText, and the
        // years are worked out from them.
        EXPECT_EQ(t.TotalSavingsVsMethodA, c.totalA);
        EXPECT_EQ(t.TotalSavingsVsMethodB, c.totalB);
        const std::optional<engine::PaybackYears> y = engine::ComputePaybackYears(c.cost, t);
        // In the last row 1e299 / 0.01 is about 1e301 years, too large to show, so nothing is
        // returned.
        ASSERT_EQ(y.has_value(), c.shown) << c.totalA;
        if (y) {
            EXPECT_EQ(y->vsMethodA, c.yearsA);
            EXPECT_EQ(y->vsMethodB, c.yearsB);
        }
    }
}

} // namespace
