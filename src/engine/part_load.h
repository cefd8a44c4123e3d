// Part-load efficiencies from one step table of factors by flow, and the
// three average efficiencies.
#pragma once

#include <array>

#include "engine/kinds.h"

namespace engine {

// One row of the part-load step table: taken when the flow is more than the
// threshold (the last row takes every other flow).
struct PartLoadRow {
    double threshold;
    double MotorPartLoadFactor;
    double DrivePartLoadFactor;
};
extern const std::array<PartLoadRow, 28> PartLoadFactorTable;
const PartLoadRow& PartLoadRowFor(double flowPct);

struct PartLoadEfficiencies {
    std::array<double, kMethods> BaseEff{};
    PerMethodPoint PartLoadEff{};
};

// Every point is written, those not in use included.
PartLoadEfficiencies LookupPartLoadEfficiencies(double motorEfficiencyPct,
                                                double driveEfficiencyPct,
                                                const PerPoint& sortedFlowPct);

// The plain mean over the points in use (point 1 always counts), scaled by
// the efficiencies of the system.
std::array<double, kMethods> AverageEfficiencies(const PerMethodPoint& partLoadEff,
                                                 const PerPoint& sortedFlowPct,
                                                 double fanPumpEfficiencyPct,
                                                 double motorEfficiencyPct,
                                                 double driveEfficiencyPct);

} // namespace engine
