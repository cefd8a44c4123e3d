/*
 * Checks the part-load arithmetic against fixed numbers: a flow picks a row of factors, the
 * factors scale a base efficiency, and the points in use are averaged. The averaging tests pass
 * the output of the lookup straight into AverageEfficiencies with the same flows, so an error in
 * the lookup shows up there as well. Methods A and B are expected to average alike, while the
 * drive has factors and a base of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/part_load.h"
#include "engine/value.h"

namespace {

using engine::Drive;
using engine::MethodA;
using engine::MethodB;

struct FactorCase {
    double flow;
    double motor;
    double drive;
};

// Flows on and just above the thresholds, the rows out of step, and flows
// the lists never offer.
const FactorCase kFactorCases[] = {
    {100, 1, 1},        {98.5, 1, 1},       {98, 0.99, 1.005},  {96, 0.99, 1.005},
    {95, 0.98, 1.01},   {93, 0.95, 1.02},   {89, 0.95, 1.02},   {88, 0.94, 1.025},
    {85, 0.93, 1.03},   {83, 0.90, 1.04},   {78, 0.89, 1.05},   {76, 0.89, 1.05},
    {75, 0.88, 1.02},   {73, 0.85, 1.01},   {68, 0.84, 1.005},  {65, 0.83, 1},
    {63, 0.80, 0.9999}, {58, 0.75, 0.9995}, {56, 0.75, 0.9995}, {55, 0.78, 0.999},
    {54, 0.78, 0.999},  {53, 0.75, 0.99},   {48, 0.74, 0.985},  {45, 0.73, 0.98},
    {43, 0.70, 0.97},   {38, 0.69, 0.965},  {35, 0.68, 0.96},   {33, 0.65, 0.95},
    {28, 0.64, 0.94},   {25, 0.63, 0.93},   {23, 0.60, 0.89},   {18, 0.58, 0.885},
    {15, 0.55, 0.88},   {6, 0.55, 0.88},    {5.5, 0.55, 0.88},  {5, 0.50, 0.85},
    {0, 0.50, 0.85},    {150, 1, 1},
};

// The comparison is strict, so a flow exactly on a threshold belongs to the next row: 98.5 gets
// motor factor 1, but 98 gets 0.99. A flow of 0 still finds a row, the same one as 5.
TEST(PartLoadFactorTable, EachFlowTakesTheFirstRowWhoseThresholdItExceeds)
{
    for (const FactorCase& c : kFactorCases) {
        const engine::PartLoadRow& row = engine::PartLoadRowFor(c.flow);
        EXPECT_EQ(row.MotorPartLoadFactor, c.motor) << c.flow;
        EXPECT_EQ(row.DrivePartLoadFactor, c.drive) << c.flow;
    }
}

struct AverageCase {
    const char* name;
    double motorPct;
    double drivePct;
    double systemPct;
    engine::PerPoint flows;
    double avgA;
    double avgDrive;
};

class Averages : public ::testing::TestWithParam<AverageCase> {};

// FivePoints by hand: the motor factors 1, 0.95, 0.90, 0.85 and 0.80 average 0.9, the base is
// 0.891, and 0.9 * 0.891 * 0.8 * 0.9 = 0.577368, with 0.8 the system and the last 0.9 the motor
// efficiency.
TEST_P(Averages, AreThePlainMeanOfThePointsInUseScaledByTheEfficiencies)
{
    const AverageCase& c = GetParam();
    const engine::PartLoadEfficiencies e =
        engine::LookupPartLoadEfficiencies(c.motorPct, c.drivePct, c.flows);
    const auto avg =
        engine::AverageEfficiencies(e.PartLoadEff, c.flows, c.systemPct, c.motorPct, c.drivePct);
    EXPECT_NEAR(avg[MethodA], c.avgA, 1e-10);
    EXPECT_EQ(avg[MethodB], avg[MethodA]);
    EXPECT_NEAR(avg[Drive], c.avgDrive, 1e-9);
    // Compares the rounded text too, since a difference within the tolerance could still tip the
    // second decimal.
    EXPECT_EQ(engine::FormatNumber(avg[MethodA], ".##"), engine::FormatNumber(c.avgA, ".##"));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Averages,
    ::testing::Values(
        AverageCase{"FivePoints", 90, 98, 80, {100, 90, 80, 70, 60}, 0.577368, 0.7648198764},
        AverageCase{"OnePoint", 90, 98, 80, {100, 0, 0, 0, 0}, 0.64152, 0.7542751104},
        // A second point at 0 ends the count even with later flows set.
        AverageCase{"ZeroEndsTheCount", 90, 98, 80, {100, 0, 80, 0, 0}, 0.64152, 0.7542751104},
        // Not clamped: the drive's average may exceed 1.
        AverageCase{"DriveAboveOne", 99, 100, 90, {77, 0, 0, 0, 0}, 0.777209499, 1.122547734}),
    [](const ::testing::TestParamInfo<AverageCase>& info) { return std::string(info.param.name); });

// The fifth flow is 0 and still gets its factors 0.50 and 0.85. The lookup fills all points; it is
// the averaging that stops at a 0.
TEST(PartLoadEfficiencies, SampleDataWritesEveryPointOfEveryMethod)
{
    const engine::PartLoadEfficiencies w =
        engine::LookupPartLoadEfficiencies(90, 98, {100, 90, 80, 70, 0});
    // The expected bases are 0.90 * 0.99 = 0.891 for the motor and 0.90 * 0.98 * 1.01 = 0.89082
    // for the drive.
    EXPECT_NEAR(w.BaseEff[MethodA], 0.891, 1e-12);
    EXPECT_NEAR(w.BaseEff[Drive], 0.89082, 1e-12);
    const double motor[] = {1, 0.95, 0.90, 0.85, 0.50};
    const double drive[] = {1, 1.02, 1.04, 1.01, 0.85};
    for (int i = 0; i < engine::kPoints; ++i) {
        EXPECT_DOUBLE_EQ(w.PartLoadEff[MethodA][i], motor[i] * w.BaseEff[MethodA]);
        EXPECT_DOUBLE_EQ(w.PartLoadEff[MethodB][i], motor[i] * w.BaseEff[MethodB]);
        EXPECT_DOUBLE_EQ(w.PartLoadEff[Drive][i], drive[i] * w.BaseEff[Drive]);
    }
    // Row 8 with a perfect drive: above 1.
    const engine::PartLoadEfficiencies perfect =
        engine::LookupPartLoadEfficiencies(99, 100, {77, 0, 0, 0, 0});
    // 0.99 * 1.00 * 1.01 = 0.9999 as the base, times the drive factor 1.05 of the row for 77.
    EXPECT_NEAR(perfect.PartLoadEff[Drive][0], 1.049895, 1e-12);
}

} // namespace
