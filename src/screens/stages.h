// The tutorial's stages: locks, waits and the hand-off by which the code that
// completes a stage gives control back to the tutorial.
#pragma once

#include "engine/session.h"

namespace screens {

void StageHandOff(engine::Session& s, engine::TutorialStage stage);
// The unit choice's hand-off: also opens the units stage again when the
// tutorial is not waiting for it.
void UnitsStageHandOff(engine::Session& s);
// The report window's load and exit: re-arm the tutorial timer (200 ms).
void ReportWindowRearm(engine::Session& s);

void LockAllStages(engine::TutorialState& t);
void UnlockAllStages(engine::TutorialState& t);
void ClearStageWaits(engine::TutorialState& t);

} // namespace screens
