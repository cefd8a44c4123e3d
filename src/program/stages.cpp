/*
 * A hand-off turns a stage's wait into a lock and starts Timer1, so the stage's commands stay
 * ignored while the tutorial goes on.
 */
#include "program/stages.h"

namespace program {

void StageHandOff(TutorialState& t, ComparisonForm& f, TutorialStage stage)
{
    // The wait is used up here, so a second hand-off does nothing until the stage is waited for
    // again.
    if (t.TutorialMode != 0 && t.StageWaiting[stage] == 1) {
        f.Timer1.enabled = true;
        t.StageLocked[stage] = 1;
        t.StageWaiting[stage] = 0;
    }
}

void UnitsStageHandOff(TutorialState& t, ComparisonForm& f)
{
    if (t.TutorialMode == 0) {
        return;
    }
    if (t.StageWaiting[StageUnits] == 1) {
        StageHandOff(t, f, StageUnits);
    } else {
        t.StageLocked[StageUnits] = 0;
    }
}

void ReportWindowRearm(Session& s)
{
    if (s.state.tutorial.TutorialMode == 0) {
        return;
    }
    if (ComparisonForm* f = s.screen()) {
        // StageHandOff leaves the interval as it is; only here is it set.
        f->Timer1.intervalMs = kStageIntervalMs;
        f->Timer1.enabled = true;
    }
}

void LockAllStages(TutorialState& t)
{
    t.StageLocked.fill(1);
}

void UnlockAllStages(TutorialState& t)
{
    t.StageLocked.fill(0);
}

void ClearStageWaits(TutorialState& t)
{
    t.StageWaiting.fill(0);
}

} // namespace program
