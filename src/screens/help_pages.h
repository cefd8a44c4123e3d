// The Help command's eight pages about the screen.
#pragma once

#include "program/session.h"

namespace screens {

// The pages of the screen `screen` as OK/Cancel boxes, page 1 first; Cancel
// ends them. Then the status line shows StatusText in blue.
void ShowHelpPages(program::Session& s, engine::SystemKind screen);

} // namespace screens
