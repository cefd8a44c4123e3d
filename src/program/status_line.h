// The status line, the value-list panel and the unit checks of a comparison
// screen; every window logic and procedure uses them on the form it acts on.
#pragma once

#include <string>

#include "program/comparison_form.h"
#include "program/session.h"
#include "program/state.h"

namespace program {

void ShowStatusText(const ProgramState& p, ComparisonForm& f);
void ShowValueList(ComparisonForm& f);
void ClearValueList(ComparisonForm& f);
// Hides and empties both lists and the panel; StatusText becomes the idle
// instruction without being shown. The savings boxes stay.
void CloseValueLists(Session& s, ComparisonForm& f);
// The savings boxes emptied, then CloseValueLists.
void ClearSavingsAndCloseLists(Session& s, ComparisonForm& f);
void EnsureUnitsChosen(Session& s, const ComparisonForm& f);
// No unit system chosen: the screen initialisation and Reset.
void ClearUnitChoice(ProgramState& p);
bool MetricOrUkSelected(const ComparisonForm& f);

// "Percent time equals N%", then the verdict on the profile's time total.
std::string TimeTotalText(Session& s, double total, const std::string& verdict);

} // namespace program
