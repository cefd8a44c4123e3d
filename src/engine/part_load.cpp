/*
 * Finds how efficient each method is at each operating point and on average.
 * LookupPartLoadEfficiencies scales base efficiencies by the factors of the row that
 * PartLoadRowFor picks for each flow; AverageEfficiencies then takes those results with the same
 * sorted flows. Percentages go in and fractions come out.
 */
#include "engine/part_load.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Marks the catch-all row, which must stay last in the table.
constexpr double kAllOtherFlows = -std::numeric_limits<double>::infinity();

} // namespace

// Drive factors above 1 and the dip at 56 to 58 % are the model's own.
const std::array<PartLoadRow, 28> PartLoadFactorTable{{
    {98, 1, 1},         {95, 0.99, 1.005},  {93, 0.98, 1.01},  {88, 0.95, 1.02},
    {85, 0.94, 1.025},  {83, 0.93, 1.03},   {78, 0.90, 1.04},  {75, 0.89, 1.05},
    {73, 0.88, 1.02},   {68, 0.85, 1.01},   {65, 0.84, 1.005}, {63, 0.83, 1},
    {58, 0.80, 0.9999}, {55, 0.75, 0.9995}, {53, 0.78, 0.999}, {48, 0.75, 0.99},
    {45, 0.74, 0.985},  {43, 0.73, 0.98},   {38, 0.70, 0.97},  {35, 0.69, 0.965},
    {33, 0.68, 0.96},   {28, 0.65, 0.95},   {25, 0.64, 0.94},  {23, 0.63, 0.93},
    {18, 0.60, 0.89},   {15, 0.58, 0.885},  {5, 0.55, 0.88},   {kAllOtherFlows, 0.50, 0.85},
}};

const PartLoadRow& PartLoadRowFor(double flowPct)
{
    // The first match wins, so thresholds must fall from row to row. The test is strict: a flow of
    // exactly 98 takes the 95 row. The search stops before the last row, so a failed search, a NaN
    // flow included, still points at a valid row.
    const auto row =
        std::find_if(PartLoadFactorTable.begin(), PartLoadFactorTable.end() - 1,
                     [flowPct](const PartLoadRow& r) { return flowPct > r.threshold; });
    return *row;
}

PartLoadEfficiencies LookupPartLoadEfficiencies(double motorEfficiencyPct,
                                                double driveEfficiencyPct,
                                                const PerPoint& sortedFlowPct)
{
    const double motor = motorEfficiencyPct;
    const double drive = driveEfficiencyPct;
    PartLoadEfficiencies e;
    // With motor 90 and drive 95 the bases are 0.891 for methods A and B and 0.86355 for the
    // drive. At a flow of 80 the 78 row makes them 0.8019 and 0.898092.
    e.BaseEff[MethodA] = motor * 0.01 * 0.99;
    e.BaseEff[MethodB] = motor * 0.01 * 0.99;
    e.BaseEff[Drive] = motor * 0.01 * drive * 0.01 * 1.01;
    for (int i = 0; i < kPoints; ++i) {
        // An unused point has flow 0 and takes the last row, so its efficiencies are not 0; use
        // the flow to tell whether a point is in use.
        const PartLoadRow& row = PartLoadRowFor(sortedFlowPct[i]);
        e.PartLoadEff[MethodA][i] = row.MotorPartLoadFactor * e.BaseEff[MethodA];
        e.PartLoadEff[MethodB][i] = row.MotorPartLoadFactor * e.BaseEff[MethodB];
        e.PartLoadEff[Drive][i] = row.DrivePartLoadFactor * e.BaseEff[Drive];
    }
    return e;
}

std::array<double, kMethods> AverageEfficiencies(const PerMethodPoint& partLoadEff,
                                                 const PerPoint& sortedFlowPct,
                                                 double fanPumpEfficiencyPct,
                                                 double motorEfficiencyPct,
                                                 double driveEfficiencyPct)
{
    // Counting stops at the first flow of 0, which relies on the flows being sorted highest first.
    // Starting at 1 keeps the division by n valid even when no point has flow.
    int n = 1;
    while (n < kPoints && sortedFlowPct[n] != 0) {
        ++n;
    }
    std::array<double, kMethods> mean{};
    for (int m = 0; m < kMethods; ++m) {
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            sum += partLoadEff[m][i];
        }
        mean[m] = sum / n;
    }
    const double system = fanPumpEfficiencyPct;
    const double motor = motorEfficiencyPct;
    const double drive = driveEfficiencyPct;
    std::array<double, kMethods> average{};
    // Flows of 100 and 80 with motor 90 give a mean of (0.891 + 0.8019) / 2 = 0.84645; a system
    // efficiency of 70 then makes the average about 0.533.
    average[MethodA] = mean[MethodA] * system * 0.01 * motor * 0.01;
    average[MethodB] = mean[MethodB] * system * 0.01 * motor * 0.01;
    // 0.012 for the drive is the model's own scaling.
    average[Drive] = mean[Drive] * system * 0.01 * drive * 0.012 * motor * 0.01;
    return average;
}

} // namespace engine
