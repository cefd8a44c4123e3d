#include "desktop/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "desktop/adapters.h"
#include "desktop/geometry.h"
#include "desktop/window_host.h"

namespace desktop {

void QtPlatform::TerminateNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

forms::Date QtPlatform::today()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

void QtPlatform::beep()
{
    QApplication::beep();
}

bool QtPlatform::printWindowImage(forms::WindowId window)
{
    HostedWindow* hosted = host_.find(window);
    if (hosted == nullptr) {
        return false;
    }
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        return false;
    }
    const QPixmap image = hosted->widget()->grab();
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    QPainter painter;
    if (image.isNull() || !painter.begin(&printer)) {
        return false;
    }
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    return painter.end();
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
    const int width = label.wordWrap ? label.rect.width : size.width() * forms::kTwipsPerPixel;
    return {width, size.height() * forms::kTwipsPerPixel};
}

} // namespace desktop
