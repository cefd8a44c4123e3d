// The screen commands that enter no data: the unit options, Reset, Comments
// and the clearing that Reset and Exit share.
#pragma once

#include "engine/session.h"
#include "screens/comparison_form.h"

namespace screens {

// A click on Option1 (Metric), Option2 (UK) or Option3 (US) of the screen f.
void ClickUnitOption(engine::Session& s, ComparisonForm& f, int option);
// Fixes the unit system from the selected option of the current screen and
// hands the units stage on.
void CommitUnitChoice(engine::Session& s);
// The Reset command of the screen of the given kind.
void ResetCommand(engine::Session& s, engine::SystemKind own);
// Clears the records and the data table of the current screen and frees its
// unit options; the curve choice and the results marker stay.
void ClearAllData(engine::Session& s);
// The Comments command of the screen f.
void ToggleComments(engine::Session& s, ComparisonForm& f);

} // namespace screens
