/*
 * Draws a two-tone frame with a caption breaking its top edge, and repaints when the caption
 * changes.
 */
#include "desktop/frame_widget.h"

#include <QPainter>

namespace desktop {

void FrameWidget::setTitle(const QString& title)
{
    if (title != title_) {
        title_ = title;
        update();
    }
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QColor background = palette().color(QPalette::Window);
    // The top edge runs through the middle of the caption's height. Taking 2 off leaves room for
    // the white copy: at width 100 the dark outline spans x 0 to 98, the white one 1 to 99.
    const QRect edge = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(background.darker(160));
    painter.drawRect(edge);
    painter.setPen(Qt::white);
    painter.drawRect(edge.translated(1, 1));
    if (!title_.isEmpty()) {
        const QRect caption(8, 0, metrics.horizontalAdvance(title_) + 4, metrics.height());
        // Filled after the lines, to open a gap in them for the text.
        painter.fillRect(caption, background);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title_);
    }
}

} // namespace desktop
