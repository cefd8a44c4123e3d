// Printing a window's image through the print system: the window as it is
// drawn now goes on one PDF page to the default destination, so that the
// system's answer (a job, or none) is known.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QRect>
#include <QString>

class QWidget;

namespace desktop {

// The window's image at `scale` times its pixel size, so that text stays sharp
// on paper.
QImage WindowImage(QWidget& window, int scale);

// The largest rectangle of the image's shape inside `area`, centred across it
// and at its top.
QRect FitOnPage(QSize image, const QRect& area);

// The margins around the image on the page, in millimetres.
inline constexpr double kPageMarginMm = 15;

// One PDF page of `paper` holding the image scaled to fit within the margins,
// landscape when the image is wider than tall; empty for an empty image.
QByteArray PdfPage(const QImage& image, const QPageSize& paper, const QString& title);

// Prints the image on the print system's default destination, on its default
// paper; false when there is no destination or it gives no job back.
bool PrintOnDefaultDestination(const QImage& image, const QString& title);

} // namespace desktop
