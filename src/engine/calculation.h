// The calculation of one comparison as a pure function: the numbers that
// Calculate reads from the data table in, the work and the results out.
#pragma once

#include <array>

#include "engine/kinds.h"
#include "engine/money.h"
#include "engine/part_load.h"

namespace engine {

// The readings of one Calculate, taken once from the boxes after the sort.
struct CalculationInput {
    SystemKind kind = SystemKind::Fan;
    bool metricOrUk = false; // Metric or UK: powers in kW
    double MotorRatingSelected = 0;
    double MotorRatingUsed = 0; // the rating every point's curve power scales
    double FanPumpEfficiencyPct = 0;
    double MotorEfficiencyPct = 0;
    double DriveEfficiencyPct = 0;
    double CostPerKwhCents = 0;
    double AnnualHours = 0;
    double StaticHeadPct = 0;
    double DensityRatio = 0;
    PerPoint SortedFlowPct{}; // highest first; 0 marks a point not in use
    PerPoint SortedTimePct{};
    double SnapshotMaxPressure = 0;
    double SnapshotMaxFlow = 0;
    std::array<double, kMethods> CurveExponent{}; // method A, method B, drive
};

// The compare-exchange network on the points as the boxes read: flows
// highest first, each time kept with its flow, equal flows never swapped.
void SortProfilePoints(PerPoint& flowPct, PerPoint& timePct);

// Hours per year at each point; a point with flow but no time gets none.
PerPoint ComputePointHours(const CalculationInput& in);

// One method's shaft power per point. Static-head powers are written for the
// points before the first without flow only.
struct MethodPower {
    double StaticPowerUnitFactor = 1;
    PerPoint ShaftPower{};
    PerPoint StaticPower{};
    int pointsWritten = 0;
};
MethodPower ComputeShaftPower(const CalculationInput& in, Method method);

// A part-load efficiency that underflowed to 0 gives no energy: beyond
// capability.
struct MethodEnergy {
    PerPoint PointKwh{};
    double AnnualKwh = 0;
    bool withinCapability = true;
};
MethodEnergy SumEnergy(const PerPoint& sortedFlowPct, const PerPoint& shaftPower,
                       const PerPoint& pointHours, const PerPoint& partLoadEff, bool metricOrUk);

// Everything Calculate works out before it asks about demand charges, in the
// order its steps write it.
struct Calculation {
    PerPoint PointHours{};
    PartLoadEfficiencies partLoad;
    std::array<double, kMethods> AvgEfficiency{};
    std::array<MethodPower, kMethods> power;
    std::array<MethodEnergy, kMethods> energy;
    std::array<double, kMethods> AnnualKwh{};
    Costs costs;
};
Calculation CalculateComparison(const CalculationInput& in);

// False when an energy or a cost is too large for the program to show.
bool WithinCapability(const Calculation& c);

} // namespace engine
