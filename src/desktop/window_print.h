// Printing a window's image: the window as it is drawn now, scaled to fit
// the printer's page within its margins.
#pragma once

#include <QImage>
#include <QRect>
#include <memory>

class QPrinter;
class QWidget;

namespace desktop {

// The default printer, or none when the system has no printer.
std::unique_ptr<QPrinter> DefaultPrinter();

// The window's image at `scale` times its pixel size, so that text stays sharp
// on paper.
QImage WindowImage(QWidget& window, int scale);

// The largest rectangle of the image's shape inside `area`, centred across it
// and at its top.
QRect FitOnPage(QSize image, const QRect& area);

// Prints the image on one page; false when the printer fails.
bool PrintImage(const QImage& image, QPrinter& printer);

} // namespace desktop
