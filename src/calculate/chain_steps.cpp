/*
 * Runs single steps of the calculation chain on the session's records instead of on a snapshot.
 * Each step gathers its input from the records, calls the engine function and stores the result
 * where a later step finds it. The order therefore matters: part-load efficiencies and shaft
 * powers have to be stored before the energy of a method is summed. The hours per point are read
 * from the records as well, and no step here fills them.
 */
#include "calculate/calculate.h"
#include "calculate/chain_records.h"
#include "program/status_line.h"

namespace calculate {

// Gathers the input from the records, except for the rating used and the cost per kWh, which are
// read from their boxes at the moment of the call. An edit in Text12 or the rating box thus counts
// at once, while an edit in another box counts only after it has reached the records.
engine::CalculationInput RecordsInput(Session& s, const program::ComparisonForm& f)
{
    const ComparisonInputs& in = s.state.inputs;
    const CalculationWork& w = s.state.work;
    CalculationInput c;
    c.kind = s.state.program.CurrentSystemKind;
    c.metricOrUk = program::MetricOrUkSelected(s);
    c.MotorRatingSelected = in.MotorRatingSelected.number();
    c.MotorRatingUsed = ReadLeadingNumber(f.Text[program::kCalcRatingBox].text);
    c.FanPumpEfficiencyPct = in.FanPumpEfficiencyPct.number();
    c.MotorEfficiencyPct = in.MotorEfficiencyPct.number();
    c.DriveEfficiencyPct = in.DriveEfficiencyPct.number();
    c.CostPerKwhCents = ReadLeadingNumber(f.Text[12].text);
    c.AnnualHours = in.AnnualHours.number();
    c.StaticHeadPct = in.StaticHeadPct.number();
    c.DensityRatio = in.DensityRatio.number();
    c.SortedFlowPct = s.state.profile.SortedFlowPct;
    c.SortedTimePct = s.state.profile.SortedTimePct;
    c.SnapshotMaxPressure = w.SnapshotMaxPressure;
    c.SnapshotMaxFlow = w.SnapshotMaxFlow;
    // The order is Method A, Method B, Drive, the same as in LoadCalculationInputs.
    c.CurveExponent = {in.CurveExponentMethodA.number(), in.CurveExponentMethodB.number(),
                       in.CurveExponentDrive.number()};
    return c;
}

void StorePartLoad(AppState& a, const PartLoadEfficiencies& e)
{
    a.work.BaseEff = e.BaseEff;
    a.work.PartLoadEff = e.PartLoadEff;
}

// Calculate stores through its own functions of the same names in calculate.cpp, so a change made
// here does not reach that command.
void StorePower(AppState& a, Method method, const MethodPower& p)
{
    CalculationWork& w = a.work;
    w.StaticPowerUnitFactor = p.StaticPowerUnitFactor;
    w.ShaftPower[method] = p.ShaftPower;
    // The static-head powers of the points without flow keep what they had.
    for (int i = 0; i < p.pointsWritten; ++i) {
        w.StaticPower[method][i] = p.StaticPower[i];
    }
}

void StoreEnergy(AppState& a, Method method, const MethodEnergy& e)
{
    a.work.PointKwh[method] = e.PointKwh;
    a.results.AnnualKwh[method] = e.AnnualKwh;
}

void LookupPartLoadEfficiencies(Session& s)
{
    const ComparisonInputs& in = s.state.inputs;
    // The engine prefix is needed: inside this namespace the plain name finds the function being
    // defined.
    StorePartLoad(s.state, engine::LookupPartLoadEfficiencies(in.MotorEfficiencyPct.number(),
                                                              in.DriveEfficiencyPct.number(),
                                                              s.state.profile.SortedFlowPct));
}

void ComputeAverageEfficiencies(Session& s)
{
    // The averages are taken over the part-load efficiencies in the records, so these are
    // refreshed first for the current profile.
    LookupPartLoadEfficiencies(s);
    const ComparisonInputs& in = s.state.inputs;
    s.state.results.AvgEfficiency = engine::AverageEfficiencies(
        s.state.work.PartLoadEff, s.state.profile.SortedFlowPct, in.FanPumpEfficiencyPct.number(),
        in.MotorEfficiencyPct.number(), in.DriveEfficiencyPct.number());
}

void ComputeShaftPower(Session& s, Method method)
{
    // Without an open screen there are no boxes to read, and the powers stored earlier stay.
    if (const program::ComparisonForm* f = s.screen()) {
        StorePower(s.state, method, engine::ComputeShaftPower(RecordsInput(s, *f), method));
    }
}

// Needs ShaftPower and PartLoadEff of this method, and PointHours, already in the records. The
// caller passes the units; they are not taken from the session as in RecordsInput.
void SumEnergy(Session& s, Method method, bool metricOrUk)
{
    const CalculationWork& w = s.state.work;
    StoreEnergy(s.state, method,
                engine::SumEnergy(s.state.profile.SortedFlowPct, w.ShaftPower[method], w.PointHours,
                                  w.PartLoadEff[method], metricOrUk));
}

} // namespace calculate
