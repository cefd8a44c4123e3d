// Conversions between the control models' units and Qt's.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>

#include "forms/controls.h"

namespace desktop {

// Twips to device-independent pixels; Qt's high-dpi scaling does the rest.
constexpr int TwipsToPixels(int twips)
{
    const int half = forms::kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / forms::kTwipsPerPixel
                      : -((half - twips) / forms::kTwipsPerPixel);
}

QRect ToPixels(const forms::Rect& rect);
QSize SizeToPixels(const forms::Rect& rect);
QColor ToQColor(forms::Color color);
Qt::Alignment ToQtAlignment(forms::Align align);

inline QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

} // namespace desktop

class QWidget;

namespace desktop {

// Gives a top-level window a fixed outer size (frame included, once the
// window manager has told its frame).
void FitOuterSize(QWidget* window, QSize outer);

// Shows a window's model: its caption, its background on `surface`, its fixed
// outer size and, when the logic has given it a new one, its place (`placed`
// remembers the last; the user may drag the window in between).
void ShowWindowModel(QWidget* window, QWidget* surface, const forms::Window& model,
                     forms::Rect& placed);

} // namespace desktop
