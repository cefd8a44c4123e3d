/*
 * Turns model measures, colours and alignments into Qt's and applies a window model to a real
 * window. ShowWindowModel() compares before it changes caption, colour or place and leaves the
 * size to FitOuterSize(), which compares as well, so a repeated call with the same model causes no
 * needless work.
 */
#include "desktop/geometry.h"

namespace desktop {

QRect ToPixels(const forms::Rect& rect)
{
    // If a pixel is 15 twips, left 7 and width 16 give edges at 0 and 2, so 2 pixels; the width
    // alone would round to 1.
    const int left = TwipsToPixels(rect.left);
    const int top = TwipsToPixels(rect.top);
    // Edges are rounded, not sizes, so neighbouring controls stay flush.
    return {left, top, TwipsToPixels(rect.left + rect.width) - left,
            TwipsToPixels(rect.top + rect.height) - top};
}

QSize SizeToPixels(const forms::Rect& rect)
{
    return {TwipsToPixels(rect.width), TwipsToPixels(rect.height)};
}

QColor ToQColor(forms::Color color)
{
    return {color.r, color.g, color.b};
}

Qt::Alignment ToQtAlignment(forms::Align align)
{
    switch (align) {
    case forms::Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case forms::Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case forms::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace desktop

#include <QWidget>

namespace desktop {

void FitOuterSize(QWidget* window, QSize outer)
{
    // The frame counts as zero until the window manager has reported it. Once known, an outer
    // 400x300 with a 2x30 frame leaves 398x270 inside.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize inner = (outer - frame).expandedTo(QSize(1, 1));
    if (window->minimumSize() != inner || window->maximumSize() != inner) {
        window->setFixedSize(inner);
    }
}

void ShowWindowModel(QWidget* window, QWidget* surface, const forms::Window& model,
                     forms::Rect& placed)
{
    const QString caption = ToQString(model.caption);
    if (window->windowTitle() != caption) {
        window->setWindowTitle(caption);
    }
    const QColor background = ToQColor(model.backColor);
    if (surface->palette().color(QPalette::Window) != background) {
        QPalette colours = surface->palette();
        colours.setColor(QPalette::Window, background);
        surface->setPalette(colours);
    }
    FitOuterSize(window, SizeToPixels(model.rect));
    // The whole rectangle is compared, so a new size in the model also moves the window back to
    // the model's place.
    if (!(model.rect == placed)) {
        placed = model.rect;
        window->move(TwipsToPixels(model.rect.left), TwipsToPixels(model.rect.top));
    }
}

} // namespace desktop
