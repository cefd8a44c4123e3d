// The constants in which the fan and pump variants and the unit systems of
// the calculation differ.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

#include "engine/kinds.h"

namespace engine {

inline constexpr double kHpPerKw = 1.34;
inline constexpr double kKwPerHp = 0.746;
inline constexpr double kLimitHp = 99999;

// The largest energy, money, payback or flow figure that a step writes or
// shows: beyond any real system, and small enough that sums and products of
// such figures stay finite and their texts read back as numbers.
inline constexpr double kLargestFigure = 1e300;

// False also for a figure that is not a number.
inline bool WithinCapability(double figure)
{
    return std::fabs(figure) <= kLargestFigure;
}

struct SystemConstants {
    double K; // brake power divisor: 6356 fan (CFM, in. water), 3960 pump (GPM, feet)
    // Metric/UK static-head power: flow and pressure into US units in one factor.
    double metricStaticUnitFactor;
    std::string_view ratingPattern; // Text6 after the forward calculation
};

inline constexpr std::array<SystemConstants, 2> kSystemConstants{{
    {6356, 14186.44, "##.#"},
    {3960, 0.8668, "###.#"},
}};

inline const SystemConstants& ConstantsFor(SystemKind kind)
{
    return kSystemConstants[static_cast<std::size_t>(kind)];
}

// What the motor rating steps assume and allow, per system kind and unit system.
struct RatingUnits {
    double assumedPressure;       // the preliminary fill
    std::string_view fillPattern; // empty: plain number text
    bool zeroGivesFill;           // a flow, pressure or efficiency of 0 repeats the fill
    double limit;
};

inline constexpr std::array<std::array<RatingUnits, 2>, 2> kRatingUnits{{
    // US: fan, pump
    {{
        {30, "", false, kLimitHp},
        {30, "", false, kLimitHp},
    }},
    // Metric and UK: fan, pump
    {{
        {0.075, "###", true, kLimitHp* kKwPerHp},
        {9.144, "", false, kLimitHp* kKwPerHp},
    }},
}};

inline const RatingUnits& RatingUnitsFor(SystemKind kind, bool metricOrUk)
{
    return kRatingUnits[metricOrUk ? 1 : 0][static_cast<std::size_t>(kind)];
}

} // namespace engine
