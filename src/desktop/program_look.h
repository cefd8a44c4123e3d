// The program's style and font, the same on every machine.
#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace desktop {

// The text size the screens are designed for.
inline constexpr int kProgramTextPixels = 11;

// The face the program ships and lays its windows out for, loaded from the
// program's resources the first time it is asked for (on the GUI thread).
QString ProgramFontFamily();

// That face at the designed size. Its hinting is fixed, as the machine's
// choice of full hinting would change the advances and so every layout.
QFont ProgramFont();

void ApplyProgramLook(QApplication& app);

} // namespace desktop
