// The Platform port on Qt: the date, the beep, printing a window's image,
// the screen's size, the windows (through the host) and the immediate end.
#pragma once

#include <functional>

#include "forms/ports.h"

namespace desktop {

class WindowHost;

class QtPlatform : public forms::Platform {
  public:
    // Ends the process at once: flushes output and exits without running
    // any close handler or destructor.
    static void TerminateNow();

    explicit QtPlatform(WindowHost& host, std::function<void()> terminate = TerminateNow)
        : host_(host), terminate_(std::move(terminate))
    {
    }

    forms::Date today() override;
    std::string todayShortDate() override;
    void beep() override;
    bool printWindowImage(forms::WindowId window) override;
    void endProgram() override;
    forms::ScreenSize screenSize() override;
    void showWindow(forms::WindowId window) override;
    void hideWindow(forms::WindowId window) override;
    void closeWindow(forms::WindowId window) override;
    void enableWindow(forms::WindowId window, bool enabled) override;
    forms::TextSize labelTextSize(const forms::Label& label) override;

  private:
    WindowHost& host_;
    std::function<void()> terminate_;
};

} // namespace desktop
