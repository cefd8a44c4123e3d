// The grey hints that the status line shows while the mouse is over a
// picture button, a unit option or the Calculate button, and the blue
// instruction that comes back when the mouse returns to the screen.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"

namespace screens {

// The controls of a comparison screen whose mouse moves do something.
enum class HoverControl {
    Surface, // the screen's own background
    lblText1,
    Picture1,
    Picture2,
    Picture3,
    Picture4,
    Picture5,
    Picture6, // the value-list panel
    Picture7, // the logo
    Picture8,
    List1,
    List2,
    Option1,
    Option2,
    Option3,
    Command5,
};

// A mouse move over `control` of the screen `f`: a hint control shows its
// hint, a restoring control runs RestoreStatusLine.
void MouseMoveOver(program::Session& s, program::ComparisonForm& f, HoverControl control);

// The instruction StatusText back in blue on the screen f, unless the status
// line is blue already.
void RestoreStatusLine(program::Session& s, program::ComparisonForm& f);

void ClearHoverFlags(program::ProgramState& p);

} // namespace screens
