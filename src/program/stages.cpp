/*
 * Hands control back to the tutorial by changing per-stage flags and starting Timer1 of the
 * current screen. A stage's hand-off starts the timer only while the tutorial runs and waits for
 * that stage.
 */
#include "program/stages.h"

#include "program/comparison_form.h"

namespace program {

namespace {

void StartTutorialTimer(program::Session& s)
{
    if (ComparisonForm* f = s.screen()) {
        f->Timer1.enabled = true;
    }
}

} // namespace

// Clearing the wait makes a second call for the same stage do nothing. The flags change even when
// no screen is open to start the timer on.
void StageHandOff(program::Session& s, program::TutorialStage stage)
{
    program::TutorialState& t = s.state.tutorial;
    if (t.TutorialMode != 0 && t.StageWaiting[stage] == 1) {
        StartTutorialTimer(s);
        t.StageLocked[stage] = 1;
        t.StageWaiting[stage] = 0;
    }
}

void UnitsStageHandOff(program::Session& s)
{
    program::TutorialState& t = s.state.tutorial;
    if (t.TutorialMode == 0) {
        return;
    }
    if (t.StageWaiting[program::StageUnits] == 1) {
        StageHandOff(s, program::StageUnits);
    } else {
        t.StageLocked[program::StageUnits] = 0;
    }
}

void ReportWindowRearm(program::Session& s)
{
    if (s.state.tutorial.TutorialMode == 0) {
        return;
    }
    if (ComparisonForm* f = s.screen()) {
        // The interval is set here as well; StageHandOff leaves it as it was.
        f->Timer1.intervalMs = kStageIntervalMs;
        f->Timer1.enabled = true;
    }
}

void LockAllStages(program::TutorialState& t)
{
    t.StageLocked.fill(1);
}

void UnlockAllStages(program::TutorialState& t)
{
    t.StageLocked.fill(0);
}

void ClearStageWaits(program::TutorialState& t)
{
    t.StageWaiting.fill(0);
}

} // namespace program
