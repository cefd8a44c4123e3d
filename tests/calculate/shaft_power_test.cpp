/*
 * Checks the shaft power worked out for each method and flow point, and the yearly energy summed
 * from it. The fixture fills in one example system, and a test then changes what it needs, calls
 * the calculation and reads the figures back from the harness's shared state. Shaft power has to
 * be computed before the energy is summed, because the sum reads it from that state. Expected
 * figures are worked out by hand for US and metric units.
 */
#include <gtest/gtest.h>

#include "calculate/calculate.h"
#include "support/harness.h"

namespace {

using engine::Drive;
using engine::MethodA;
using engine::MethodB;
using engine::SystemKind;

// The harness owns the form; the pointer is null until open() is called, so a test has to open a
// system before it touches the form.
struct ShaftPower : ::testing::Test {
    testing_support::Harness h;
    program::ComparisonForm* form = nullptr;

    // One point at 60 % of the example system; static head 50 %.
    void open(SystemKind kind, double maxFlow, double maxPressure)
    {
        form = &h.useBareForm(kind);
        form->Text[6].text = "100";
        // The list ends at the first zero, so this leaves a single point at index 0.
        h.state.profile.SortedFlowPct = {60, 0, 0, 0, 0};
        h.state.work.SnapshotMaxFlow = maxFlow;
        h.state.work.SnapshotMaxPressure = maxPressure;
        h.state.inputs.StaticHeadPct = 50;
        h.state.inputs.DensityRatio = 1;
        h.state.inputs.FanPumpEfficiencyPct = 80;
    }
    void computeAll()
    {
        for (engine::Method m : {MethodA, MethodB, Drive}) {
            calculate::ComputeShaftPower(h.session, m);
        }
    }
    double shaft(engine::Method m, int point = 0) const
    {
        return h.state.work.ShaftPower[m][point];
    }
};

TEST_F(ShaftPower, UsFanTakesTheLargerOfCurveAndStaticHeadPower)
{
    open(SystemKind::Fan, 16949, 30);
    computeAll();
    // Flow is 16949 * 0.6 = 10169.4 and pressure 30 * 0.5 = 15; 10169.4 * 15 / (6356 * 0.8) gives
    // 29.9994.
    EXPECT_NEAR(h.state.work.StaticPower[Drive][0], 29.9994, 5e-5);
    EXPECT_NEAR(shaft(Drive), 29.9994, 5e-5);
    EXPECT_NEAR(shaft(MethodB), 37.1205, 5e-5);
    EXPECT_NEAR(shaft(MethodA), 60.9266, 5e-5);
    EXPECT_EQ(h.state.work.StaticPowerUnitFactor, 1);

    h.state.inputs.StaticHeadPct = 0;
    computeAll();
    // Without static head only the curve is left: 100 * 0.6^3 = 21.6. That is below 29.9994, which
    // is why the static figure won above.
    EXPECT_NEAR(shaft(Drive), 21.6, 1e-12);
}

TEST_F(ShaftPower, MetricStaticHeadPowerIsInKilowatts)
{
    for (bool uk : {false, true}) {
        open(SystemKind::Fan, 480, 0.075);
        (uk ? form->Option2 : form->Option1).value = true;
        calculate::ComputeShaftPower(h.session, Drive);
        EXPECT_EQ(h.state.work.StaticPowerUnitFactor, 14186.44);
        // 480 * 0.6 * 0.075 * 0.5 = 10.8, and 10.8 * 14186.44 / (6356 * 0.8) = 30.1317 horsepower.
        // Dividing by 1.34 gives 22.4863 kilowatts.
        EXPECT_NEAR(h.state.work.StaticPower[Drive][0], 22.4863, 5e-5);
        EXPECT_NEAR(h.state.work.StaticPower[Drive][0] * 1.34, 30.1317, 5e-5);
    }
}

TEST_F(ShaftPower, PumpUsesItsOwnConstantAndUnitFactor)
{
    open(SystemKind::Pump, 10560, 30);
    calculate::ComputeShaftPower(h.session, Drive);
    // 6336 * 15 / (3960 * 0.8) = 30. The metric figure below is then 30 * 0.8668 / 1.34, about
    // 19.41.
    const double us = (10560 * 60 * 0.01) * (50 * 30 * 0.01) / (3960 * 80 * 0.01);
    EXPECT_DOUBLE_EQ(h.state.work.StaticPower[Drive][0], us);
    form->Option1.value = true;
    calculate::ComputeShaftPower(h.session, Drive);
    EXPECT_EQ(h.state.work.StaticPowerUnitFactor, 0.8668);
    EXPECT_DOUBLE_EQ(h.state.work.StaticPower[Drive][0], us * 0.8668 / 1.34);
}

TEST_F(ShaftPower, FullFlowGivesTheRatingWhateverTheExponent)
{
    open(SystemKind::Pump, 10560, 30);
    // With no static head the static power is zero and cannot hide the curve's result.
    h.state.inputs.StaticHeadPct = 0;
    // The unit after the number must not disturb reading it as 84.3. At full flow the ratio is 1,
    // and 1 to any power stays 1.
    form->Text[6].text = "84.3 HP";
    h.state.profile.SortedFlowPct = {100, 0, 0, 0, 0};
    computeAll();
    for (engine::Method m : {MethodA, MethodB, Drive}) {
        EXPECT_DOUBLE_EQ(shaft(m), 84.3);
    }
}

TEST_F(ShaftPower, AZeroFlowEndsThePointsAndLeavesTheirStaticPowers)
{
    open(SystemKind::Fan, 16949, 30);
    h.state.profile.SortedFlowPct = {100, 80, 60, 0, 0};
    // The nines mark old values, so the checks can tell an entry that was cleared from one that
    // was left alone.
    h.state.work.ShaftPower[MethodA] = {9, 9, 9, 9, 9};
    h.state.work.StaticPower[MethodA] = {9, 9, 9, 9, 9};
    // Points 3 and 4 have hours and an efficiency too, so only their zero flow can make their
    // energy zero.
    h.state.work.PointHours = {100, 100, 100, 100, 100};
    h.state.work.PartLoadEff[MethodA] = {0.9, 0.9, 0.9, 0.9, 0.9};
    h.state.work.PointKwh[MethodA] = {9, 9, 9, 9, 9};
    calculate::ComputeShaftPower(h.session, MethodA);
    calculate::SumEnergy(h.session, MethodA, false);
    const auto& w = h.state.work;
    EXPECT_EQ(w.ShaftPower[MethodA][3], 0);
    EXPECT_EQ(w.ShaftPower[MethodA][4], 0);
    EXPECT_EQ(w.StaticPower[MethodA][3], 9);
    EXPECT_EQ(w.PointKwh[MethodA][3], 0);
    EXPECT_EQ(w.PointKwh[MethodA][4], 0);
    EXPECT_DOUBLE_EQ(h.state.results.AnnualKwh[MethodA],
                     w.PointKwh[MethodA][0] + w.PointKwh[MethodA][1] + w.PointKwh[MethodA][2]);
    // Shows that the sum above is not just zeros compared with zero.
    EXPECT_GT(w.PointKwh[MethodA][2], 0);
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
        // A new harness for each case keeps one case's totals out of the next.
        testing_support::Harness h;
        h.useBareForm(SystemKind::Fan);
        h.state.profile.SortedFlowPct = {60, 0, 0, 0, 0};
        h.state.work.ShaftPower[Drive][0] = c.power;
        h.state.work.PointHours[0] = c.hours;
        h.state.work.PartLoadEff[Drive][0] = c.efficiency;
        calculate::SumEnergy(h.session, Drive, c.metric);
        EXPECT_NEAR(h.state.results.AnnualKwh[Drive], c.kwh, 1e-9);
        EXPECT_EQ(h.state.work.PointKwh[Drive][0], h.state.results.AnnualKwh[Drive]);
    }
}

} // namespace
