// The sample application that the Report command offers before any results:
// one table for the screens, the tests and the benchmarks.
#pragma once

#include <string>

#include "program/comparison_form.h"
#include "program/state.h"

namespace program {

inline constexpr const char* kSampleUnitCode = "US";
inline constexpr double kSamplePeakPressurePct = 120;

// The box's text as the sample writes it ("16949"; "" for a box it leaves alone).
std::string SampleBoxText(engine::SystemKind kind, int box);

// The unit code and flags first, then every record field of the sample.
void WriteSampleRecords(AppState& state, engine::SystemKind kind);
// Text2 to Text22 of a screen; the savings boxes are left alone.
void WriteSampleBoxes(ComparisonForm& form);

} // namespace program
