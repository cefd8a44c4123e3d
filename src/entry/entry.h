// Data entry: begins, value lists, stores and the list-pick dispatcher. Every
// operation acts on the comparison form it is handed.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"

namespace entry {

// Clicks of the picture buttons 1, 2, 3, 4, 5 and 8 (others do nothing).
void ClickPicture(program::Session& s, program::ComparisonForm& f, int picture);
// Click of a data-table box Text2 to Text24.
void ClickText(program::Session& s, program::ComparisonForm& f, int box);
// A click on a list row; a row that is no item does nothing.
void PickList1(program::Session& s, program::ComparisonForm& f, int row);
void PickList2(program::Session& s, program::ComparisonForm& f, int row);
void DispatchListPick(program::Session& s, program::ComparisonForm& f);

} // namespace entry
