/*
 * Feeds one table of example values into either the shared records or a screen's text boxes. Each
 * row pairs a box number with an input field, and both writers walk the same rows, so the records
 * and the boxes agree whichever is filled first. Profile rows name no field; theirs is worked out
 * from the box number. Nothing is calculated here.
 */
#include "program/sample_data.h"

namespace program {

namespace {

struct SampleEntry {
    int box;
    engine::Value ComparisonInputs::*input; // none for the profile's boxes
    double fan;
    double pump;
};

// The fan and pump columns differ only in box 8, the maximum flow.
constexpr SampleEntry kSample[] = {
    {2, &ComparisonInputs::FanPumpEfficiencyPct, 80, 80},
    {3, &ComparisonInputs::MotorEfficiencyPct, 90, 90},
    {4, &ComparisonInputs::DriveEfficiencyPct, 98, 98},
    {5, &ComparisonInputs::MotorRatingSelected, 100, 100},
    {6, &ComparisonInputs::MotorRatingUsed, 100, 100},
    {7, &ComparisonInputs::DensityRatio, 1, 1},
    {8, &ComparisonInputs::MaxFlow, 16949, 10560},
    {9, &ComparisonInputs::MaxPressure, 30, 30},
    {10, &ComparisonInputs::StaticHeadPct, 0, 0},
    {11, &ComparisonInputs::AnnualHours, 2000, 2000},
    {12, &ComparisonInputs::CostPerKwhCents, 10, 10},
    // Flow % of points 1 to 5, then their time %; the times add up to 100.
    {13, nullptr, 100, 100},
    {14, nullptr, 90, 90},
    {15, nullptr, 80, 80},
    {16, nullptr, 70, 70},
    {17, nullptr, 60, 60},
    {18, nullptr, 5, 5},
    {19, nullptr, 10, 10},
    {20, nullptr, 20, 20},
    {21, nullptr, 40, 40},
    {22, nullptr, 25, 25},
};

// Gives null for a box without a row, such as savings box 23; SampleBoxText turns that into an
// empty text.
const SampleEntry* Find(int box)
{
    for (const SampleEntry& entry : kSample) {
        if (entry.box == box) {
            return &entry;
        }
    }
    return nullptr;
}

double ValueFor(const SampleEntry& entry, engine::SystemKind kind)
{
    return kind == engine::SystemKind::Fan ? entry.fan : entry.pump;
}

// Returns a reference, so an assignment to the result lands in the state. Box 20 gives 20 - 18, so
// TimePct[2]. A row without an input must be a box from 13 to 22, or the index leaves the arrays.
engine::Value& FieldOf(AppState& state, const SampleEntry& entry)
{
    if (entry.input != nullptr) {
        return state.inputs.*entry.input;
    }
    const int box = entry.box;
    return box < kFirstTimeBox
               ? state.profile.FlowPct[static_cast<std::size_t>(box - kFirstFlowBox)]
               : state.profile.TimePct[static_cast<std::size_t>(box - kFirstTimeBox)];
}

} // namespace

std::string SampleBoxText(engine::SystemKind kind, int box)
{
    const SampleEntry* entry = Find(box);
    return entry == nullptr ? std::string() : engine::NumberText(ValueFor(*entry, kind));
}

void WriteSampleRecords(AppState& state, engine::SystemKind kind)
{
    ProgramState& p = state.program;
    p.UnitCode = kSampleUnitCode;
    p.UnitsUS = 1;
    p.UnitsUK = 0;
    p.UnitsMetric = 0;
    for (const SampleEntry& entry : kSample) {
        FieldOf(state, entry) = ValueFor(entry, kind);
    }
    // Peak pressure has no row in the table, so it is written on its own.
    state.inputs.PeakPressurePct = kSamplePeakPressurePct;
}

void WriteSampleBoxes(ComparisonForm& form)
{
    for (const SampleEntry& entry : kSample) {
        form.Text[static_cast<std::size_t>(entry.box)].text = SampleBoxText(form.kind, entry.box);
    }
}

} // namespace program
