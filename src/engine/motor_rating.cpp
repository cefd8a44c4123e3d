#include "engine/motor_rating.h"

namespace engine {

namespace {

double PressureInUsUnits(const RatingUnits& u, double pressure)
{
    return pressure * u.pressureFactor / u.pressureDivisor;
}

} // namespace

double RatingFormulas::forwardRating(double flow, double pressure, double efficiencyPct) const
{
    const RatingUnits& u = units();
    return (flow / u.flowDivisor) * PressureInUsUnits(u, pressure) /
           (efficiencyPct * 0.01 * system().K * u.powerDivisor);
}

double RatingFormulas::flowForRating(double rating, double pressure, double efficiencyPct) const
{
    const RatingUnits& u = units();
    return rating * u.powerDivisor * u.flowDivisor * system().K * efficiencyPct * 0.01 /
           PressureInUsUnits(u, pressure);
}

DensityRating RatingWithDensity(const RatingFormulas& f, double flow, double pressure,
                                double efficiencyPct, double density)
{
    const RatingUnits& u = f.units();
    DensityRating r;
    r.flow = flow * u.recalcFlowFactor / u.recalcFlowDivisor;
    r.pressure = PressureInUsUnits(u, pressure);
    r.rating =
        r.flow * r.pressure * density / (efficiencyPct * 0.01 * f.system().K * u.powerDivisor);
    return r;
}

} // namespace engine
