// The program's first steps, made before the QApplication exists, so that
// the first window appears sooner and holds less memory.
#pragma once

namespace desktop {

class StartUp {
  public:
    // Lets every thread share one heap, as the program's worker threads are
    // brief; and gives the toolkit a font configuration of its own that
    // holds no font, so that the face the program ships (ProgramFontFamily)
    // is the only one it can find. The machine's fonts are then never read,
    // which costs far more than the bare toolkit on a machine with many, and
    // nothing the machine installs changes how a text measures.
    StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;
};

} // namespace desktop
