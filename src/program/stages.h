// The tutorial's stages: locks, waits and the hand-off by which the code that
// completes a stage gives control back to the tutorial.
#pragma once

#include "program/session.h"

namespace program {

// Timer1's interval for the tick that a hand-off or the report window starts.
inline constexpr int kStageIntervalMs = 200;

void StageHandOff(program::Session& s, program::TutorialStage stage);
// The unit choice's hand-off: also opens the units stage again when the
// tutorial is not waiting for it.
void UnitsStageHandOff(program::Session& s);
// The report window's load and exit: re-arm the tutorial timer.
void ReportWindowRearm(program::Session& s);

void LockAllStages(program::TutorialState& t);
void UnlockAllStages(program::TutorialState& t);
void ClearStageWaits(program::TutorialState& t);

} // namespace program
