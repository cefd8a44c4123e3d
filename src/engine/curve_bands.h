// The curve bands: the closed-position pressure chooses the curve exponents.
#pragma once

namespace engine {

// Applies to the whole numbers up to `last` that no earlier band takes.
struct CurveBand {
    int last;
    double fanMethodB;
    double fanMethodA;
    double pumpMethodB;
    double pumpMethodA;
};

inline constexpr double kDriveCurveExponent = 3;

// The first band whose last value is at least the pressure; none above 150.
const CurveBand* FindCurveBand(double peakPressurePct);

} // namespace engine
