// The program's style and font, the same on every machine.
#pragma once

#include <QString>

class QApplication;

namespace desktop {

// The text size the screens are designed for.
inline constexpr int kProgramTextPixels = 11;

// The face the program ships and lays its windows out for, loaded from the
// program's resources the first time it is asked for.
QString ProgramFontFamily();

void ApplyProgramLook(QApplication& app);

} // namespace desktop
