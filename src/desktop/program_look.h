// The program's style and font, the same on every machine.
#pragma once

class QApplication;

namespace desktop {

// The text size the screens are designed for.
inline constexpr int kProgramTextPixels = 11;

void ApplyProgramLook(QApplication& app);

} // namespace desktop
