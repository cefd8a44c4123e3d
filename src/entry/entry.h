// Data entry: begins, value lists, stores and the list-pick dispatcher. Every
// operation acts on the screen that CurrentSystemKind names.
#pragma once

#include <string>

#include "engine/session.h"

namespace entry {

// Status line and value-list panel.
void ShowStatusText(engine::Session& s);
void ShowValueList(engine::Session& s);
void ClearValueList(engine::Session& s);
void ClearSavingsAndCloseLists(engine::Session& s);
void EnsureUnitsChosen(engine::Session& s);
bool MetricOrUkSelected(engine::Session& s);

// Clicks of the picture buttons 1, 2, 3, 4, 5 and 8 (others do nothing).
void ClickPicture(engine::Session& s, int picture);
// Click of a data-table box Text2 to Text24.
void ClickText(engine::Session& s, int box);
// A click on a list row; a row that is no item does nothing.
void PickList1(engine::Session& s, int row);
void PickList2(engine::Session& s, int row);
void DispatchListPick(engine::Session& s);

// "Percent time equals N%", then the verdict on the profile's time total.
std::string TimeTotalText(engine::Session& s, double total, const std::string& verdict);

} // namespace entry
