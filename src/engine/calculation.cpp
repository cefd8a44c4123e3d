/*
 * Turns one set of readings into yearly energy and cost for the three methods, with no state kept
 * between calls. CalculateComparison first gets the part-load efficiencies and the hours at each
 * point, then each method's shaft power and energy, and last the costs, since the later steps read
 * the earlier results. The loops for hours, power and energy stop at the first point without flow,
 * so flows must arrive highest first. SortProfilePoints gives that order, and the caller has to
 * run it beforehand.
 */
#include "engine/calculation.h"

#include <cmath>
#include <utility>

#include "engine/system_constants.h"

namespace engine {

namespace {

// One pass of the compare-exchange network, as pairs of point indexes.
constexpr std::array<std::pair<int, int>, 10> kSortPass{{
    {3, 4},
    {2, 4},
    {1, 4},
    {0, 4},
    {2, 3},
    {1, 3},
    {0, 3},
    {1, 2},
    {0, 2},
    {0, 1},
}};
constexpr int kSortPasses = 5;

} // namespace

void SortProfilePoints(PerPoint& flowPct, PerPoint& timePct)
{
    for (int pass = 0; pass < kSortPasses; ++pass) {
        for (const auto& [i, j] : kSortPass) {
            // Equal flows are not exchanged with each other, but a third point can still reverse
            // them: flows 20, 0, 0, 50, 50 end as 50, 50, 20, 0, 0 with the last point's time in
            // front.
            if (flowPct[j] > flowPct[i]) {
                std::swap(flowPct[i], flowPct[j]);
                std::swap(timePct[i], timePct[j]);
            }
        }
    }
}

PerPoint ComputePointHours(const CalculationInput& in)
{
    PerPoint hours{};
    for (int i = 0; i < kPoints; ++i) {
        if (in.SortedFlowPct[i] == 0) {
            break;
        }
        const double time = in.SortedTimePct[i];
        // The time is a percentage of the year's running hours: 25 with 8000 hours gives 2000.
        hours[i] = time == 0 ? 0 : (time * in.AnnualHours) * 0.01;
    }
    return hours;
}

MethodPower ComputeShaftPower(const CalculationInput& in, Method method)
{
    const SystemConstants& c = ConstantsFor(in.kind);
    MethodPower p;
    double powerDivisor = 1;
    if (in.metricOrUk) {
        p.StaticPowerUnitFactor = c.metricStaticUnitFactor;
        // Brings the static power from horsepower to kW; otherwise the divisor stays 1.
        powerDivisor = kHpPerKw;
    }
    const double exponent = in.CurveExponent[method];
    for (int i = 0; i < kPoints; ++i) {
        const double flow = in.SortedFlowPct[i];
        if (flow == 0) {
            break;
        }
        double& shaft = p.ShaftPower[i];
        // With an exponent of 3, half flow takes 0.125 of the rating.
        shaft = in.MotorRatingUsed * std::pow(flow / 100, exponent);
        const double staticPower = (in.SnapshotMaxFlow * flow * 0.01) *
                                   (in.StaticHeadPct * in.SnapshotMaxPressure * 0.01) *
                                   in.DensityRatio * p.StaticPowerUnitFactor /
                                   (c.K * in.FanPumpEfficiencyPct * 0.01 * powerDivisor);
        p.StaticPower[i] = staticPower;
        p.pointsWritten = i + 1;
        // The static head sets a floor: a curve power of 12.5 with a static power of 20 becomes
        // 20. StaticPower keeps its own value either way.
        if (staticPower > shaft) {
            shaft = staticPower;
        }
    }
    return p;
}

MethodEnergy SumEnergy(const PerPoint& sortedFlowPct, const PerPoint& shaftPower,
                       const PerPoint& pointHours, const PerPoint& partLoadEff, bool metricOrUk)
{
    MethodEnergy e;
    for (int i = 0; i < kPoints; ++i) {
        if (sortedFlowPct[i] == 0) {
            break;
        }
        const double power = shaftPower[i];
        const double hours = pointHours[i];
        const double efficiency = partLoadEff[i];
        // Skipped to avoid dividing by zero. The total then lacks this point, so callers must
        // check the flag before using it.
        if (efficiency == 0) {
            e.withinCapability = false;
            continue;
        }
        e.PointKwh[i] =
            metricOrUk ? power * hours / efficiency : power * hours * kKwPerHp / efficiency;
    }
    double total = 0;
    for (double pointKwh : e.PointKwh) {
        total += pointKwh;
    }
    e.AnnualKwh = total;
    return e;
}

Calculation CalculateComparison(const CalculationInput& in)
{
    Calculation c;
    c.partLoad =
        LookupPartLoadEfficiencies(in.MotorEfficiencyPct, in.DriveEfficiencyPct, in.SortedFlowPct);
    c.AvgEfficiency =
        AverageEfficiencies(c.partLoad.PartLoadEff, in.SortedFlowPct, in.FanPumpEfficiencyPct,
                            in.MotorEfficiencyPct, in.DriveEfficiencyPct);
    c.PointHours = ComputePointHours(in);
    for (Method method : {MethodA, MethodB, Drive}) {
        c.power[method] = ComputeShaftPower(in, method);
        c.energy[method] = SumEnergy(in.SortedFlowPct, c.power[method].ShaftPower, c.PointHours,
                                     c.partLoad.PartLoadEff[method], in.metricOrUk);
        c.AnnualKwh[method] = c.energy[method].AnnualKwh;
    }
    // Needs the yearly energy of all three methods, so it follows the loop.
    c.costs = ComputeCosts(c.AnnualKwh, in.CostPerKwhCents);
    return c;
}

bool WithinCapability(const Calculation& c)
{
    for (int m = 0; m < kMethods; ++m) {
        // The inner calls take a single energy or cost and so pick another overload; this function
        // does not call itself. One failure in one method rejects the whole comparison.
        if (!c.energy[m].withinCapability || !WithinCapability(c.AnnualKwh[m]) ||
            !WithinCapability(c.costs.AnnualCost[m])) {
            return false;
        }
    }
    return true;
}

} // namespace engine
