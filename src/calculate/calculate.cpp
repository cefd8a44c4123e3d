/*
 * Carries the Calculate command from the boxes of the form to the records and back to the boxes.
 * The boxes are read once and checked, the snapshot made from that reading goes through the engine
 * in one call, and the result is tested before any question is asked. After that the Store
 * functions copy the snapshot and the result into the AppState, where the demand and cost steps
 * find their numbers. The order in Calculate matters, because those later steps take most of their
 * input from the records and not from parameters.
 */
#include "calculate/calculate.h"

#include "calculate/data_table.h"
#include "engine/calculation.h"
#include "program/comparison_form.h"
#include "program/stages.h"
#include "program/status_line.h"

namespace calculate {

using namespace engine;
using namespace program;

namespace {

// Writes the same texts that the snapshot's numbers were read back from, so the screen shows
// exactly the profile that was computed with. Row i of the flow boxes and row i of the time boxes
// form one point.
void WriteSortedProfile(ComparisonForm& f, const Snapshot& snap)
{
    for (int i = 0; i < kPoints; ++i) {
        f.Text[kFirstFlowBox + i].text = snap.flowTexts[i];
        f.Text[kFirstTimeBox + i].text = snap.timeTexts[i];
    }
}

// Every input that has a box, as a number.
void StoreSnapshot(AppState& a, const CalculationInput& c)
{
    ComparisonInputs& in = a.inputs;
    OperatingProfile& p = a.profile;
    CalculationWork& w = a.work;
    in.MotorRatingSelected = c.MotorRatingSelected;
    in.MotorRatingUsed = c.MotorRatingUsed;
    in.FanPumpEfficiencyPct = c.FanPumpEfficiencyPct;
    in.MotorEfficiencyPct = c.MotorEfficiencyPct;
    in.DriveEfficiencyPct = c.DriveEfficiencyPct;
    in.CostPerKwhCents = c.CostPerKwhCents;
    in.AnnualHours = c.AnnualHours;
    in.StaticHeadPct = c.StaticHeadPct;
    in.DensityRatio = c.DensityRatio;
    p.SortedFlowPct = c.SortedFlowPct;
    p.SortedTimePct = c.SortedTimePct;
    // The unsorted profile records get the sorted values too. After a calculation the order in
    // which the points were typed is gone from the records, as it is from the boxes.
    for (int i = 0; i < kPoints; ++i) {
        p.FlowPct[i] = c.SortedFlowPct[i];
        p.TimePct[i] = c.SortedTimePct[i];
    }
    w.SnapshotMaxPressure = c.SnapshotMaxPressure;
    in.MaxPressure = c.SnapshotMaxPressure;
    w.SnapshotMaxFlow = c.SnapshotMaxFlow;
    in.MaxFlow = c.SnapshotMaxFlow;
}

void StorePartLoad(AppState& a, const PartLoadEfficiencies& e)
{
    a.work.BaseEff = e.BaseEff;
    a.work.PartLoadEff = e.PartLoadEff;
}

void StorePower(AppState& a, Method method, const MethodPower& p)
{
    CalculationWork& w = a.work;
    // One record serves the three methods, so each call overwrites it and the value of the last
    // method stored, Drive, is what stays.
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

void StoreCalculation(AppState& a, const Calculation& c)
{
    StorePartLoad(a, c.partLoad);
    a.results.AvgEfficiency = c.AvgEfficiency;
    a.work.PointHours = c.PointHours;
    for (Method method : {MethodA, MethodB, Drive}) {
        StorePower(a, method, c.power[method]);
        StoreEnergy(a, method, c.energy[method]);
    }
}

// Typed values can make the energies or costs too large for a number (or
// leave an efficiency that rounds to 0); the chain has run on the snapshot
// before any question, so a refusal leaves the boxes and records as they were.
bool ResultsWithinCapability(Session& s, const Calculation& c)
{
    if (WithinCapability(c)) {
        return true;
    }
    s.dialogs.messageBox("Calculated yearly energy or cost exceeds program capability. Calculation "
                         "terminated.",
                         s.msg.MsgCapabilityTitle, forms::BoxStyle::Exclamation);
    return false;
}

void Calculate(Session& s, ComparisonForm& f)
{
    // Comes before the table is read, so it takes effect even when an entry is then refused.
    ClearSavingsAndCloseLists(s, f);
    const DataTableReading reading = ReadDataTable(f);
    if (!DataTableAccepted(s, reading)) {
        return;
    }
    const Snapshot snap = LoadCalculationInputs(s, reading);
    const Calculation result = CalculateComparison(snap.input);
    if (!ResultsWithinCapability(s, result)) {
        return;
    }
    WriteSortedProfile(f, snap);
    // The snapshot has already used the selected rating for an empty box; this only makes the box
    // show it. A rating that was typed is left alone.
    if (f.Text[kCalcRatingBox].text.empty()) {
        f.Text[kCalcRatingBox].text = f.Text[kSelectedRatingBox].text;
    }
    AskDemandCharges(s);
    StoreSnapshot(s.state, snap.input);
    StoreCalculation(s.state, result);
    // Needs both stores above: it reads the yearly energies and the annual hours from the records.
    // It also needs the answer that AskDemandCharges left in DemandChargesIncluded, so it must run
    // before the next line.
    ComputeDemandSavings(s);
    // From here the flag no longer holds the user's answer. Set to 1, it lets the payback be
    // offered after a No as well, and OfferPayback sets it back to 0.
    s.state.results.DemandChargesIncluded = 1;
    WriteCostsAndOfferPayback(s, f, result.costs);
    f.mnudemofile.caption = s.msg.MsgMenuReport;
}

} // namespace

void RunCalculation(Session& s, ComparisonForm& f)
{
    // A locked stage skips only the calculation. The hand-off below runs in both cases, and also
    // after a refused entry.
    if (s.state.tutorial.StageLocked[StageCalc] != 1) {
        Calculate(s, f);
    }
    StageHandOff(s.state.tutorial, f, StageCalc);
}

} // namespace calculate
