// The status line, the value-list panel and the unit checks of the open
// comparison screen; every window logic and procedure uses them.
#pragma once

#include <string>

#include "program/session.h"

namespace program {

void ShowStatusText(Session& s);
void ShowValueList(Session& s);
void ClearValueList(Session& s);
// Hides and empties both lists and the panel; StatusText becomes the idle
// instruction without being shown. The savings boxes stay.
void CloseValueLists(Session& s);
// The savings boxes emptied, then CloseValueLists.
void ClearSavingsAndCloseLists(Session& s);
void EnsureUnitsChosen(Session& s);
// No unit system chosen: the screen initialisation and Reset.
void ClearUnitChoice(ProgramState& p);
bool MetricOrUkSelected(Session& s);

// "Percent time equals N%", then the verdict on the profile's time total.
std::string TimeTotalText(Session& s, double total, const std::string& verdict);

} // namespace program
