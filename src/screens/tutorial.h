// The guided tutorial of a comparison screen: the steps that Timer1 performs
// one per tick, the blink of the units label by Timer2, and the Back menu.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"

namespace screens {

// The tutorial step after this one waits for the stage: it is opened, and
// Timer1 gets its short interval for the tick that the stage's hand-off starts.
void OpenTutorialStage(program::Session& s, program::ComparisonForm& f,
                       program::TutorialStage stage);

// A tick of the screen's Timer1: performs CurrentTutorialStep.
void TutorialTick(program::Session& s, program::ComparisonForm& f);

// A tick of Timer2: one blink of Label5, with the units instruction written
// again.
void UnitsBlinkTick(program::ComparisonForm& f);

// Back menu item 1 (drive efficiency) to 6 (costs): the tick that follows
// performs steps 2 to 7.
void ChooseTutorialStep(program::TutorialState& t, program::ComparisonForm& f, int item);

} // namespace screens
