// A hidden hook for the start-up benchmark: with ENERGY_FIRST_PAINT_PROBE
// set, the first paint of a window prints the time and the resident memory
// and ends the process.
#pragma once

class QWidget;

namespace desktop {

// Does nothing unless ENERGY_FIRST_PAINT_PROBE is set.
void InstallFirstPaintProbe(QWidget* window);

} // namespace desktop
