/*
 * Converts between flow, pressure, efficiency and motor rating for fans and pumps. FormOf picks
 * one of three formula shapes, the metric ones bring flow and pressure into US units first, and
 * Quotient turns a divisor of 0 into no result. The forward rating, its reverse and the density
 * variant must stay in step: a changed factor in one breaks the round trip with the others.
 */
#include "engine/motor_rating.h"

namespace engine {

namespace {

constexpr double kCmmPerCfm = 0.02832;
// Not the exact inverse of kCmmPerCfm: 1 / 0.02832 is about 35.3107. At a density of 1 the metric
// fan therefore rates about 0.002 % lower in RatingWithDensity than in forwardRating.
constexpr double kCfmPerCmm = 35.31; // the density recalculation's own
constexpr double kInchesOfWaterPerBar = 401.76;
constexpr double kLitresPerGallon = 3.785;
constexpr double kMetresPerFoot = 0.3048;

// The US formulas of the fan and the pump differ only in K.
enum class Form { Us, MetricFan, MetricPump };

Form FormOf(const RatingFormulas& f)
{
    if (!f.metricOrUk) {
        return Form::Us;
    }
    return f.kind == SystemKind::Fan ? Form::MetricFan : Form::MetricPump;
}

// Refuses only a divisor of exactly 0. A tiny divisor can still give a huge or infinite result,
// which is passed on unchecked.
std::optional<double> Quotient(double dividend, double divisor)
{
    if (divisor == 0) {
        return std::nullopt;
    }
    return dividend / divisor;
}

} // namespace

std::optional<double> RatingFormulas::forwardRating(double flow, double pressure,
                                                    double efficiencyPct) const
{
    const double F = flow;
    const double P = pressure;
    const double E = efficiencyPct;
    const double K = ConstantsFor(kind).K;
    switch (FormOf(*this)) {
    case Form::Us:
        // For a fan, flow 6356, pressure 10 and efficiency 50 give 63560 / (0.5 * 6356) = 20. An
        // efficiency of 0 gives no rating.
        return Quotient(F * P, E * 0.01 * K);
    case Form::MetricFan:
        // The product is in HP until kHpPerKw in the divisor brings it to kW.
        return Quotient((F / kCmmPerCfm) * (P * kInchesOfWaterPerBar), E * 0.01 * K * kHpPerKw);
    case Form::MetricPump:
        break;
    }
    return Quotient((F / kLitresPerGallon) * (P / kMetresPerFoot), E * 0.01 * K * kHpPerKw);
}

std::optional<double> RatingFormulas::flowForRating(double rating, double pressure,
                                                    double efficiencyPct) const
{
    // Solves forwardRating for the flow, so pressure is now the divisor and an efficiency of 0
    // gives a flow of 0. The fan example runs back as 20 * 6356 * 50 * 0.01 / 10 = 6356.
    const double R = rating;
    const double P = pressure;
    const double E = efficiencyPct;
    const double K = ConstantsFor(kind).K;
    switch (FormOf(*this)) {
    case Form::Us:
        return Quotient(R * K * E * 0.01, P);
    case Form::MetricFan:
        return Quotient(R * kHpPerKw * K * E * 0.01 * kCmmPerCfm, P * kInchesOfWaterPerBar);
    case Form::MetricPump:
        break;
    }
    return Quotient(R * kHpPerKw * kLitresPerGallon * K * E * 0.01 * kMetresPerFoot, P);
}

std::optional<double> RatingFormulas::assumedFlow(double rating, double pressure,
                                                  double efficiencyPct) const
{
    // Only the Metric/UK pump's fill is written otherwise than its reverse.
    if (FormOf(*this) != Form::MetricPump) {
        return flowForRating(rating, pressure, efficiencyPct);
    }
    const double R = rating;
    const double P = pressure;
    const double E = efficiencyPct;
    const double K = ConstantsFor(kind).K;
    // Algebraically equal to flowForRating, but here the pressure is converted to feet before the
    // division, so the last bits of the two results can differ.
    return Quotient(R * kHpPerKw * kLitresPerGallon * K * E * 0.01, P / kMetresPerFoot);
}

std::optional<DensityRating> RatingWithDensity(const RatingFormulas& f, double flow,
                                               double pressure, double efficiencyPct,
                                               double density)
{
    const double F = flow;
    const double P = pressure;
    const double E = efficiencyPct;
    const double D = density;
    const double K = ConstantsFor(f.kind).K;
    // The US form keeps flow and pressure as given; the metric cases overwrite them with converted
    // values. A pump flow of 378.5 at pressure 30.48 becomes 100 and 100.
    DensityRating r{F, P, 0};
    std::optional<double> rating;
    switch (FormOf(f)) {
    case Form::Us:
        rating = Quotient(F * P * D, E * 0.01 * K);
        break;
    case Form::MetricFan:
        r.flow = F * kCfmPerCmm;
        r.pressure = P * kInchesOfWaterPerBar;
        rating = Quotient(F * kCfmPerCmm * P * kInchesOfWaterPerBar * D, E * 0.01 * K * kHpPerKw);
        break;
    case Form::MetricPump:
        r.flow = F / kLitresPerGallon;
        r.pressure = P / kMetresPerFoot;
        rating =
            Quotient((F / kLitresPerGallon) * (P / kMetresPerFoot) * D, E * 0.01 * K * kHpPerKw);
        break;
    }
    // Without a rating the converted flow and pressure are dropped too.
    if (!rating) {
        return std::nullopt;
    }
    r.rating = *rating;
    return r;
}

} // namespace engine
