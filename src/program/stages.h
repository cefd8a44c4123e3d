// The tutorial's stages: locks, waits and the hand-off by which the code that
// completes a stage gives control back to the tutorial.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"
#include "program/state.h"

namespace program {

// Timer1's interval for the tick that a hand-off or the report window starts.
inline constexpr int kStageIntervalMs = 200;

// Starts the screen's tutorial timer when the tutorial waits for the stage.
void StageHandOff(TutorialState& t, ComparisonForm& f, TutorialStage stage);
// The unit choice's hand-off: also opens the units stage again when the
// tutorial is not waiting for it.
void UnitsStageHandOff(TutorialState& t, ComparisonForm& f);
// The report window's load and exit: re-arm the tutorial timer of the screen
// that is open. The report can outlive its screen, so there may be none.
void ReportWindowRearm(Session& s);

void LockAllStages(TutorialState& t);
void UnlockAllStages(TutorialState& t);
void ClearStageWaits(TutorialState& t);

} // namespace program
