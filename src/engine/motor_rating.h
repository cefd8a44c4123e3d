// The motor rating formulas of each system kind and unit system, each
// evaluated left to right as it is written. A formula whose divisor is 0
// gives no rating or flow.
#pragma once

#include <optional>

#include "engine/kinds.h"
#include "engine/system_constants.h"

namespace engine {

// One system kind in one unit system: Metric and UK in kW, US in HP.
struct RatingFormulas {
    SystemKind kind;
    bool metricOrUk;

    const RatingUnits& units() const { return RatingUnitsFor(kind, metricOrUk); }

    // The calculated rating of a flow, pressure and efficiency.
    std::optional<double> forwardRating(double flow, double pressure, double efficiencyPct) const;
    // The flow that the preliminary fill assumes for a rating.
    std::optional<double> assumedFlow(double rating, double pressure, double efficiencyPct) const;
    // The flow at which forwardRating gives the rating.
    std::optional<double> flowForRating(double rating, double pressure, double efficiencyPct) const;
};

// The density recalculation, with the flow and pressure it took in US units.
struct DensityRating {
    double flow = 0;
    double pressure = 0;
    double rating = 0;
};
std::optional<DensityRating> RatingWithDensity(const RatingFormulas& f, double flow,
                                               double pressure, double efficiencyPct,
                                               double density);

} // namespace engine
