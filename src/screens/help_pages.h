// The Help command's eight pages about the screen.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"

namespace screens {

// The pages of the screen f as OK/Cancel boxes, page 1 first; Cancel ends
// them. Then its status line shows StatusText in blue.
void ShowHelpPages(program::Session& s, program::ComparisonForm& f);

} // namespace screens
