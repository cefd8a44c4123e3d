/*
 * Draws a window into an enlarged image and prints that image on a single page. PrintImage sets up
 * the page, and FitOnPage places the image in its printable area.
 */
#include "desktop/window_print.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace desktop {

std::unique_ptr<QPrinter> DefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QImage WindowImage(QWidget& window, int scale)
{
    QImage image(window.size() * scale, QImage::Format_RGB32);
    // The window still draws in its own coordinates, but onto more pixels: 400 by 300 at scale 3
    // fills 1200 by 900.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    window.render(&image);
    return image;
}

QRect FitOnPage(QSize image, const QRect& area)
{
    if (image.isEmpty() || area.isEmpty()) {
        return {};
    }
    // An image of 1000 by 2000 in an area 800 by 800 becomes 400 by 800, moved 200 to the right.
    const QSize size = image.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.left() + (area.width() - size.width()) / 2, area.top(), size.width(),
            size.height()};
}

bool PrintImage(const QImage& image, QPrinter& printer)
{
    if (image.isNull()) {
        return false;
    }
    // The page layout must be settled before the painter begins, since the printable area is
    // measured from it.
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Without full-page mode the painter's origin is the corner of the
    // printable area inside the margins.
    const QRect area(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
    painter.drawImage(FitOnPage(image.size(), area), image);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace desktop
