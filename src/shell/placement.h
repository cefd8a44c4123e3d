// Placing the start screen's windows: pictures, centring on the screen and
// labels that size themselves to their text.
#pragma once

#include <string>

#include "forms/ports.h"

namespace shell {

// A picture that shows a drawing and takes no clicks.
forms::PictureButton Picture(forms::Artwork artwork, bool visible, forms::Rect rect);

using forms::CentreOnScreen;

// Sets a label's caption and gives it the size its text takes; a word-wrapped
// label keeps its width.
void SetLabelCaption(forms::Label& label, std::string caption, forms::Platform& platform);

} // namespace shell
