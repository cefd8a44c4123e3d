// The program's first steps, made before the QApplication exists, so that
// the first window appears sooner and holds less memory.
#pragma once

#include <thread>

namespace desktop {

class StartUp {
  public:
    // Lets every thread share one heap, as the program's worker threads are
    // brief; and reads the system's font configuration on a worker thread
    // while the toolkit connects to the display, which takes longer.
    StartUp();
    ~StartUp() { toolkitStarted(); }
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // Returns once the font configuration is read; call before any text is shown.
    void toolkitStarted();

  private:
    std::thread fonts_;
};

} // namespace desktop
