/*
 * Checks shaft power and yearly energy with inputs whose results can be worked out by hand. A
 * fixture builds one operating point, a test alters single inputs, and the engine gives the power
 * per method as the larger of a flow-curve value and a static-head value. The inputs stay between
 * computations, so a test can change one field and compute again.
 */
#include <gtest/gtest.h>

#include "engine/calculation.h"

namespace {

using engine::Drive;
using engine::MethodA;
using engine::MethodB;
using engine::SystemKind;

struct ShaftPower : ::testing::Test {
    engine::CalculationInput in;
    engine::MethodPower power[engine::kMethods];

    // One point at 60 % of the example system with its start-up curve;
    // static head 50 %.
    void open(SystemKind kind, double maxFlow, double maxPressure)
    {
        const bool fan = kind == SystemKind::Fan;
        in = {};
        in.kind = kind;
        // Listed in the order method A, method B, drive. At 60 % flow and rating 100 the fan's
        // second exponent gives 100 x 0.6^1.94 = 37.12.
        in.CurveExponent = {fan ? 0.97 : 0.92, fan ? 1.94 : 2.8, 3};
        in.MotorRatingUsed = 100;
        in.SortedFlowPct = {60, 0, 0, 0, 0};
        in.SnapshotMaxFlow = maxFlow;
        in.SnapshotMaxPressure = maxPressure;
        in.StaticHeadPct = 50;
        in.DensityRatio = 1;
        in.FanPumpEfficiencyPct = 80;
    }
    void compute(engine::Method m) { power[m] = engine::ComputeShaftPower(in, m); }
    void computeAll()
    {
        for (engine::Method m : {MethodA, MethodB, Drive}) {
            compute(m);
        }
    }
    double shaft(engine::Method m, int point = 0) const { return power[m].ShaftPower[point]; }
};

TEST_F(ShaftPower, UsFanTakesTheLargerOfCurveAndStaticHeadPower)
{
    open(SystemKind::Fan, 16949, 30);
    computeAll();
    // Flow 10169.4 times pressure 15, divided by 6356 x 0.8, gives 29.9994. This beats the drive's
    // curve value of 100 x 0.6^3 = 21.6, but not the curve values of the other two methods.
    EXPECT_NEAR(power[Drive].StaticPower[0], 29.9994, 5e-5);
    EXPECT_NEAR(shaft(Drive), 29.9994, 5e-5);
    EXPECT_NEAR(shaft(MethodB), 37.1205, 5e-5);
    EXPECT_NEAR(shaft(MethodA), 60.9266, 5e-5);
    EXPECT_EQ(power[Drive].StaticPowerUnitFactor, 1);

    in.StaticHeadPct = 0;
    computeAll();
    EXPECT_NEAR(shaft(Drive), 21.6, 1e-12);
}

TEST_F(ShaftPower, MetricStaticHeadPowerIsInKilowatts)
{
    open(SystemKind::Fan, 480, 0.075);
    in.metricOrUk = true;
    compute(Drive);
    EXPECT_EQ(power[Drive].StaticPowerUnitFactor, 14186.44);
    EXPECT_NEAR(power[Drive].StaticPower[0], 22.4863, 5e-5);
    // The result had been divided by 1.34, so multiplying leads back to 30.1317.
    EXPECT_NEAR(power[Drive].StaticPower[0] * 1.34, 30.1317, 5e-5);
}

TEST_F(ShaftPower, PumpUsesItsOwnConstantAndUnitFactor)
{
    open(SystemKind::Pump, 10560, 30);
    compute(Drive);
    const double us = (10560 * 60 * 0.01) * (50 * 30 * 0.01) / (3960 * 80 * 0.01);
    // 6336 x 15 / 3168 = 30 here; the metric result below is 30 x 0.8668 / 1.34 = 19.41.
    EXPECT_DOUBLE_EQ(power[Drive].StaticPower[0], us);
    in.metricOrUk = true;
    compute(Drive);
    EXPECT_EQ(power[Drive].StaticPowerUnitFactor, 0.8668);
    EXPECT_DOUBLE_EQ(power[Drive].StaticPower[0], us * 0.8668 / 1.34);
}

TEST_F(ShaftPower, FullFlowGivesTheRatingWhateverTheExponent)
{
    open(SystemKind::Pump, 10560, 30);
    in.StaticHeadPct = 0;
    in.MotorRatingUsed = 84.3;
    in.SortedFlowPct = {100, 0, 0, 0, 0};
    computeAll();
    for (engine::Method m : {MethodA, MethodB, Drive}) {
        // 1 to any power is 1, so only the rating remains.
        EXPECT_DOUBLE_EQ(shaft(m), 84.3);
    }
}

TEST(YearlyEnergy, UsMultipliesBy0746AndMetricDoesNot)
{
    struct EnergyCase {
        double power;
        double hours;
        double efficiency;
        bool metric;
        double kwh;
    };
    const EnergyCase cases[] = {
        {21.6, 500, 0.9, false, 8952},
        {10, 1000, 0.8, true, 12500},
        {10, 0, 0.8, true, 0},
    };
    for (const EnergyCase& c : cases) {
        const engine::MethodEnergy e =
            engine::SumEnergy({60, 0, 0, 0, 0}, {c.power, 0, 0, 0, 0}, {c.hours, 0, 0, 0, 0},
                              {c.efficiency, 0, 0, 0, 0}, c.metric);
        // US row: 21.6 x 0.746 x 500 / 0.9 = 8952. Metric row: 10 x 1000 / 0.8 = 12500.
        EXPECT_NEAR(e.AnnualKwh, c.kwh, 1e-9);
        EXPECT_EQ(e.PointKwh[0], e.AnnualKwh);
    }
}

} // namespace
