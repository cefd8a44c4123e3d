/*
 * Carries out what the window logic asks of the platform: window requests go by identifier to the
 * host, and sizes measured in pixels are turned into twips before they are returned. Ending the
 * program runs the function given at construction, so an owner can replace the immediate exit.
 */
#include "desktop/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "desktop/adapters.h"
#include "desktop/geometry.h"
#include "desktop/window_host.h"
#include "desktop/window_print.h"

namespace desktop {

void QtPlatform::TerminateNow()
{
    // _Exit need not write out buffered streams, so output still held in them could be lost
    // without this.
    std::fflush(nullptr);
    std::_Exit(0);
}

forms::Date QtPlatform::today()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

std::string QtPlatform::todayShortDate()
{
    return ToStdString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void QtPlatform::beep()
{
    QApplication::beep();
}

bool QtPlatform::printWindowImage(forms::WindowId window)
{
    HostedWindow* hosted = host_.find(window);
    // A window the host does not find is reported as not printed.
    if (hosted == nullptr) {
        return false;
    }
    // The logic has just changed what the page shows (the buttons go).
    hosted->refresh();
    constexpr int kImageScale = 3;
    QWidget& widget = *hosted->widget();
    return PrintOnDefaultDestination(WindowImage(widget, kImageScale), widget.windowTitle());
}

void QtPlatform::endProgram()
{
    terminate_();
}

forms::ScreenSize QtPlatform::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize size = screen->size();
    return {size.width() * forms::kTwipsPerPixel, size.height() * forms::kTwipsPerPixel};
}

void QtPlatform::showWindow(forms::WindowId window)
{
    host_.show(window);
}

void QtPlatform::hideWindow(forms::WindowId window)
{
    host_.hide(window);
}

void QtPlatform::closeWindow(forms::WindowId window)
{
    host_.close(window);
}

void QtPlatform::enableWindow(forms::WindowId window, bool enabled)
{
    host_.setEnabled(window, enabled);
}

forms::TextSize QtPlatform::labelTextSize(const forms::Label& label)
{
    const QSize size = LabelTextPixels(label);
    // A wrapping label keeps the width it was designed with and only its height follows the text;
    // any other label takes both from the measurement.
    const int width = label.wordWrap ? label.rect.width : size.width() * forms::kTwipsPerPixel;
    return {width, size.height() * forms::kTwipsPerPixel};
}

} // namespace desktop
