// The program's style and font, the same on every machine.
#pragma once

class QApplication;

namespace desktop {

void ApplyProgramLook(QApplication& app);

} // namespace desktop
