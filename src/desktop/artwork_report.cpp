// The pictures at the foot of the reports: drive, motor and the driven
// machine in a row, with the saving the drive brings.
#include "desktop/artwork.h"
#include "desktop/artwork_style.h"

namespace desktop::art {

namespace {

// The curve leaves downwards and arrives from the lower left: from (24, 44) to (66, 34) the
// control points are (24, 52) and (56, 42). The same path is drawn twice, and the narrower orange
// stroke leaves 0.6 of dark edge on each side.
void Cable(QPainter& p, QPointF from, QPointF to)
{
    QPainterPath cable;
    cable.moveTo(from);
    cable.cubicTo(from + QPointF(0, 8), to + QPointF(-10, 8), to);
    p.setBrush(Qt::NoBrush);
    p.setPen(ColourPen(kInk, 2.4));
    p.drawPath(cable);
    p.setPen(ColourPen(kAccent, 1.2));
    p.drawPath(cable);
}

// The left 26 units hold the arrow and the rest the two words. For the area used here the arrow
// runs from y 20 to 43, its shaft ending at 37, under the head.
void SavingBadge(QPainter& p, const QRectF& area)
{
    Box(p, area, kGreenLight, 6, 1.2);
    const qreal x = area.left() + 14;
    const QPointF top(x, area.top() + 10);
    const QPointF tip(x, area.bottom() - 9);
    p.setPen(ColourPen(kGreen, 3.2));
    p.drawLine(top, tip - QPointF(0, 6));
    ArrowHead(p, top, tip, 9, kGreen);
    p.setPen(kInk);
    p.setFont(ArtFont(11, true));
    p.drawText(QRectF(area.left() + 26, area.top(), area.width() - 30, area.height() / 2 + 2),
               Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("kWh"));
    p.setPen(kGreen);
    p.setFont(ArtFont(9, true));
    p.drawText(
        QRectF(area.left() + 26, area.center().y() + 1, area.width() - 30, area.height() / 2 - 2),
        Qt::AlignLeft | Qt::AlignTop, QStringLiteral("SAVED"));
}

void PaintReport(QPainter& p, forms::Artwork machine)
{
    p.setPen(ColourPen(kGrid, 1));
    p.drawLine(QPointF(2, 58), QPointF(226, 58));
    PaintArtwork(p, forms::Artwork::AcDrive, {4, 2, 24, 56});
    Cable(p, {24, 44}, {66, 34});
    PaintArtwork(p, forms::Artwork::Motor, {46, 14, 72, 46});
    // The motor's shaft coupled to the machine.
    Box(p, {112, 37.6, 38, 3.4}, kMetal, 1, 0.8);
    Box(p, {124, 35.6, 6, 7.4}, kMetalDark, 1, 0.8);
    // The shaft runs to x 150, well past the left edge of this area at 116, so the machine is
    // painted after it and overlaps its end.
    PaintArtwork(p, machine, {116, 2, 110, 57});
    SavingBadge(p, {236, 10, 62, 42});
}

} // namespace

void PaintReportFan(QPainter& p)
{
    PaintReport(p, forms::Artwork::FanSystem);
}

void PaintReportPump(QPainter& p)
{
    PaintReport(p, forms::Artwork::PumpSystem);
}

} // namespace desktop::art
