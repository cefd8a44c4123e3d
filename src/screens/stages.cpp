/*
 * Ends a tutorial stage by turning its wait into a lock and starting Timer1, whose tick performs
 * the next step; outside the tutorial the hand-offs do nothing, while the three functions that
 * fill a whole flag array work in either mode.
 */
#include "screens/stages.h"

#include "screens/comparison_form.h"

namespace screens {

namespace {

void StartTutorialTimer(engine::Session& s)
{
    if (ComparisonForm* f = s.screen()) {
        f->Timer1.enabled = true;
    }
}

} // namespace

void StageHandOff(engine::Session& s, engine::TutorialStage stage)
{
    engine::TutorialState& t = s.state.tutorial;
    if (t.TutorialMode != 0 && t.StageWaiting[stage] == 1) {
        StartTutorialTimer(s);
        t.StageLocked[stage] = 1;
        // With the wait cleared, a second hand-off of the same stage does nothing and cannot start
        // Timer1 again.
        t.StageWaiting[stage] = 0;
    }
}

void UnitsStageHandOff(engine::Session& s)
{
    engine::TutorialState& t = s.state.tutorial;
    if (t.TutorialMode == 0) {
        return;
    }
    if (t.StageWaiting[engine::StageUnits] == 1) {
        StageHandOff(s, engine::StageUnits);
    } else {
        // Undoes the lock that CommitUnitChoice has just set, so the units can be chosen again.
        t.StageLocked[engine::StageUnits] = 0;
    }
}

void ReportWindowRearm(engine::Session& s)
{
    if (s.state.tutorial.TutorialMode == 0) {
        return;
    }
    if (ComparisonForm* f = s.screen()) {
        f->Timer1.intervalMs = 200;
        f->Timer1.enabled = true;
    }
}

void LockAllStages(engine::TutorialState& t)
{
    t.StageLocked.fill(1);
}

void UnlockAllStages(engine::TutorialState& t)
{
    t.StageLocked.fill(0);
}

void ClearStageWaits(engine::TutorialState& t)
{
    t.StageWaiting.fill(0);
}

} // namespace screens
