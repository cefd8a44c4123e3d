// The message boxes' icons and the menu bar's chevron, drawn as shapes so
// that they need neither image files nor fonts.
#include <array>

#include "desktop/artwork.h"
#include "desktop/artwork_style.h"

namespace desktop {

namespace {

// Icons are designed on a 32 by 32 grid.
constexpr qreal kGrid = 32;

// The 3.4 is in grid units, so a mark grows and shrinks with its icon; the round caps from
// ColourPen add 1.7 beyond each end of a line.
QPen MarkPen(const QColor& colour)
{
    return art::ColourPen(colour, 3.4);
}

void Disc(QPainter& p, const QColor& fill)
{
    p.setPen(art::InkPen(1.2));
    p.setBrush(fill);
    p.drawEllipse(QPointF(16, 16), 14.6, 14.6);
}

// Leaves the painter without a pen, so a caller that draws a line afterwards has to set one first,
// as Information does.
void Dot(QPainter& p, QPointF centre, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, 2.1, 2.1);
}

void Information(QPainter& p)
{
    Disc(p, art::kSteel);
    Dot(p, {16, 9.6}, art::kPaper);
    p.setPen(MarkPen(art::kPaper));
    p.drawLine(QPointF(16, 14.6), QPointF(16, 23.4));
}

void Question(QPainter& p)
{
    Disc(p, art::kSteel);
    QPainterPath hook;
    hook.moveTo(11.6, 12.4);
    hook.cubicTo(11.6, 6.6, 20.6, 6.4, 20.6, 11.8);
    hook.cubicTo(20.6, 15.4, 16, 15.6, 16, 19.2);
    p.setPen(MarkPen(art::kPaper));
    // Disc left its fill as the brush, and drawPath would fill the open hook with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    Dot(p, {16, 24}, art::kPaper);
}

void Exclamation(QPainter& p)
{
    QPainterPath sign;
    sign.moveTo(16, 2.6);
    sign.lineTo(30, 28.2);
    sign.lineTo(2, 28.2);
    sign.closeSubpath();
    QPen outline = art::InkPen(1.2);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(art::kGold);
    p.drawPath(sign);
    p.setPen(MarkPen(art::kInk));
    // With its round cap the stroke ends at 20.3 and the dot starts at 21.5, which keeps a gap of
    // 1.2 between them.
    p.drawLine(QPointF(16, 11.2), QPointF(16, 18.6));
    Dot(p, {16, 23.6}, art::kInk);
}

void Critical(QPainter& p)
{
    Disc(p, art::kRed);
    p.setPen(MarkPen(art::kPaper));
    p.drawLine(QPointF(11.2, 11.2), QPointF(20.8, 20.8));
    p.drawLine(QPointF(20.8, 11.2), QPointF(11.2, 20.8));
}

} // namespace

// Fits the 32-unit grid to the shorter side of the area and centres it, so an icon is not
// stretched: an area of 48 by 32 gives scale 1 and leaves 8 free on the left and right. An area
// without width or height draws nothing.
void PaintBoxIcon(QPainter& painter, BoxIcon icon, const QRectF& area)
{
    const qreal scale = std::min(area.width(), area.height()) / kGrid;
    if (scale <= 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift is worked out in the caller's units, so it has to come before the scaling; half
    // the scaled grid is taken off the centre to find the top left corner.
    painter.translate(area.center() - QPointF(kGrid, kGrid) * scale / 2);
    painter.scale(scale, scale);
    switch (icon) {
    case BoxIcon::Information:
        Information(painter);
        break;
    case BoxIcon::Question:
        Question(painter);
        break;
    case BoxIcon::Exclamation:
        Exclamation(painter);
        break;
    case BoxIcon::Critical:
        Critical(painter);
        break;
    }
    painter.restore();
}

// Draws on a 16-unit grid with its origin in the middle of the area. The arrows point right when
// horizontal is set; otherwise a quarter turn clockwise makes them point down.
void PaintChevron(QPainter& painter, const QRectF& area, bool horizontal, const QColor& colour)
{
    const qreal size = std::min(area.width(), area.height());
    if (size <= 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center());
    if (!horizontal) {
        painter.rotate(90);
    }
    painter.scale(size / 16, size / 16);
    painter.setPen(art::ColourPen(colour, 1.6));
    painter.setBrush(Qt::NoBrush);
    // The first arrow spans -4.5 to -0.5 and the second 0.5 to 4.5, so the pair is symmetrical
    // about the origin and stays centred when it is turned.
    for (const qreal x : {-4.5, 0.5}) {
        const std::array<QPointF, 3> arrow{QPointF(x, -4), QPointF(x + 4, 0), QPointF(x, 4)};
        painter.drawPolyline(arrow.data(), 3);
    }
    painter.restore();
}

} // namespace desktop
