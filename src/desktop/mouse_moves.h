// Mouse moves over a widget, reported without a button being held as well,
// for the window logics that react to the mouse passing over a control.
#pragma once

#include <functional>

class QWidget;

namespace desktop {

// Calls `handler` on every mouse move over `widget`. The move stops there:
// a widget that ignores it does not hand it on to the one beneath.
void WatchMouseMoves(QWidget* widget, std::function<void()> handler);

} // namespace desktop
