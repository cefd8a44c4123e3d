// The motor rating formulas: the rating of a flow and pressure, the flow
// that gives a rating, and the rating with the density.
#pragma once

#include "engine/kinds.h"
#include "engine/system_constants.h"

namespace engine {

// One system kind in one unit system: Metric and UK in kW, US in HP.
struct RatingFormulas {
    SystemKind kind;
    bool metricOrUk;

    const SystemConstants& system() const { return ConstantsFor(kind); }
    const RatingUnits& units() const { return RatingUnitsFor(kind, metricOrUk); }

    // The calculated rating of a flow, pressure and efficiency.
    double forwardRating(double flow, double pressure, double efficiencyPct) const;
    // The flow at which forwardRating gives the rating.
    double flowForRating(double rating, double pressure, double efficiencyPct) const;
};

// The density recalculation, with the flow and pressure it took in US units.
struct DensityRating {
    double flow = 0;
    double pressure = 0;
    double rating = 0;
};
DensityRating RatingWithDensity(const RatingFormulas& f, double flow, double pressure,
                                double efficiencyPct, double density);

} // namespace engine
