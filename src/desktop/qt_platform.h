// The Platform port on Qt: the date, the beep, printing a window's image,
// the screen's size, the windows (through the host) and the immediate end.
#pragma once

#include <functional>
#include <memory>

#include "forms/ports.h"

class QPrinter;

namespace desktop {

class WindowHost;

// Where a print goes; none when there is no printer.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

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

    // The default printer unless told otherwise (a test prints to a file).
    void setPrinterSource(PrinterSource source) { printerSource_ = std::move(source); }

  private:
    WindowHost& host_;
    std::function<void()> terminate_;
    PrinterSource printerSource_;
};

} // namespace desktop
