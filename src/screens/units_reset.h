// The screen commands that enter no data: the unit options, Reset, Comments
// and the clearing that Reset and Exit share.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"

namespace screens {

// A click on Option1 (Metric), Option2 (UK) or Option3 (US) of the screen f.
void ClickUnitOption(program::Session& s, program::ComparisonForm& f, int option);
// Fixes the unit system from the selected option of the screen f and hands
// the units stage on.
void CommitUnitChoice(program::Session& s, program::ComparisonForm& f);
// "MT", "UK" or "US" for the first selected option of f, or none.
const char* SelectedUnitCode(const program::ComparisonForm& f);
// The Reset command of the screen f.
void ResetCommand(program::Session& s, program::ComparisonForm& f);
// Clears the records and the data table of the screen f and frees its unit
// options; the curve choice and the results marker stay.
void ClearAllData(program::Session& s, program::ComparisonForm& f);
// The Comments command of the screen f.
void ToggleComments(program::Session& s, program::ComparisonForm& f);

} // namespace screens
