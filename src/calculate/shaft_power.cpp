/*
 * Turns the load profile into shaft power and then annual energy for one method. ComputeShaftPower
 * has to run before SumEnergy for the same method, because it leaves ShaftPower in the session's
 * work area. SumEnergy combines that with PointHours and PartLoadEff, which must already be
 * filled, to get PointKwh and AnnualKwh. Both walk the sorted profile and take the first zero flow
 * as its end.
 */
#include <algorithm>
#include <cmath>

#include "calculate/calculate.h"
#include "engine/system_constants.h"
#include "program/comparison_form.h"
#include "program/status_line.h"

namespace calculate {

using namespace engine;
using namespace program;

namespace {

double CurveExponent(const ComparisonInputs& in, Method method)
{
    switch (method) {
    case MethodA:
        return in.CurveExponentMethodA.number();
    case MethodB:
        return in.CurveExponentMethodB.number();
    case Drive:
        break;
    }
    return in.CurveExponentDrive.number();
}

} // namespace

void ComputeShaftPower(Session& s, Method method)
{
    const program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    const SystemConstants& c = ConstantsFor(s.state.program.CurrentSystemKind);
    const ComparisonInputs& in = s.state.inputs;
    CalculationWork& w = s.state.work;
    w.StaticPowerUnitFactor = 1;
    double powerDivisor = 1;
    if (program::MetricOrUkSelected(s)) {
        w.StaticPowerUnitFactor = c.metricStaticUnitFactor;
        // The rating is in kW for metric and UK units, so static power must be brought from HP to
        // kW before the two are compared.
        powerDivisor = kHpPerKw;
    }
    const double exponent = CurveExponent(in, method);
    const double staticHead = in.StaticHeadPct.number();
    const double density = in.DensityRatio.number();
    const double system = in.FanPumpEfficiencyPct.number();
    PerPoint& shaft = w.ShaftPower[method];
    for (int i = 0; i < kPoints; ++i) {
        const double flow = s.state.profile.SortedFlowPct[i];
        if (flow == 0) {
            // Clears this point and the rest, so shaft values from an earlier, longer profile do
            // not linger.
            std::fill(shaft.begin() + i, shaft.end(), 0.0);
            return;
        }
        const double rating = ReadLeadingNumber(f->Text[6].text);
        // A rating of 100 at 50% flow with exponent 2 gives 100 x 0.25 = 25.
        shaft[i] = rating * std::pow(flow / 100, exponent);
        const double staticPower = (w.SnapshotMaxFlow * flow * 0.01) *
                                   (staticHead * w.SnapshotMaxPressure * 0.01) * density *
                                   w.StaticPowerUnitFactor / (c.K * system * 0.01 * powerDivisor);
        w.StaticPower[method][i] = staticPower;
        // Static power is a floor: with 25 from the curve and 30 static, the point keeps 30.
        if (staticPower > shaft[i]) {
            shaft[i] = staticPower;
        }
    }
}

void SumEnergy(Session& s, Method method, bool metricOrUk)
{
    CalculationWork& w = s.state.work;
    PerPoint& kwh = w.PointKwh[method];
    for (int i = 0; i < kPoints; ++i) {
        if (s.state.profile.SortedFlowPct[i] == 0) {
            std::fill(kwh.begin() + i, kwh.end(), 0.0);
            break;
        }
        const double power = w.ShaftPower[method][i];
        const double hours = w.PointHours[i];
        const double efficiency = w.PartLoadEff[method][i];
        // US shaft power is in HP, so only that branch needs kKwPerHp to arrive at kWh.
        kwh[i] = metricOrUk ? power * hours / efficiency : power * hours * kKwPerHp / efficiency;
    }
    double total = 0;
    for (double pointKwh : kwh) {
        total += pointKwh;
    }
    s.state.results.AnnualKwh[method] = total;
}

} // namespace calculate
