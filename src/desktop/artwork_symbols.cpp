// The money, the clock and the logo.
#include <QtMath>

#include "desktop/artwork_style.h"

namespace desktop::art {

namespace {

// The insets and the seal have fixed sizes, so they suit a note of about 108 by 56; a much smaller
// one would have its corner dots run into the seal.
void Banknote(QPainter& p, const QRectF& note)
{
    Box(p, note, kGreenLight, 4);
    p.setPen(ColourPen(kGreen, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(note.adjusted(6, 6, -6, -6), 2, 2);
    const QPointF centre = note.center();
    p.setPen(InkPen(1.2));
    p.setBrush(kGreen);
    p.drawEllipse(centre, 15, 15);
    p.setPen(kPaper);
    p.setFont(ArtFont(kLargeText, true));
    // The text's rectangle is the square around the seal of radius 15, so the sign is centred in
    // it.
    p.drawText(QRectF(centre.x() - 15, centre.y() - 15, 30, 30), Qt::AlignCenter,
               QStringLiteral("$"));
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    for (const QPointF corner :
         {note.topLeft() + QPointF(14, 14), note.topRight() + QPointF(-14, 14),
          note.bottomLeft() + QPointF(14, -14), note.bottomRight() + QPointF(-14, -14)}) {
        p.drawEllipse(corner, 3.5, 3.5);
    }
}

// The centre is that of the upper face. The side is a second ellipse lowered by the thickness,
// joined to a rectangle between the two; the face is drawn last and covers the rectangle's
// straight top edge.
void Coin(QPainter& p, QPointF centre, qreal width, qreal height, qreal thickness)
{
    QPainterPath side;
    side.addEllipse(centre + QPointF(0, thickness), width / 2, height / 2);
    side.addRect(QRectF(centre.x() - width / 2, centre.y(), width, thickness));
    // Keeps the overlap of ellipse and rectangle filled, so that simplified() merges them into one
    // outline instead of cutting a hole.
    side.setFillRule(Qt::WindingFill);
    Shape(p, side.simplified(), kGoldDark, 1.1);
    p.setPen(InkPen(1.1));
    p.setBrush(kGold);
    p.drawEllipse(centre, width / 2, height / 2);
}

} // namespace

void PaintMoney(QPainter& p)
{
    p.save();
    p.translate(62, 48);
    p.rotate(-9);
    // The rectangle is centred on the origin, so the note turns 9 degrees anticlockwise about its
    // own middle, which the translation has put at (62, 48).
    Banknote(p, {-54, -28, 108, 56});
    p.restore();
    Banknote(p, {14, 36, 108, 56});
    // Stacks from the bottom up, at y 86, 79, 72 and 65. Each coin has to come after the one below
    // it to cover part of its face.
    for (int i = 0; i < 4; ++i) {
        Coin(p, {128, 86.0 - i * 7.0}, 36, 13, 6);
    }
}

void PaintClock(QPainter& p)
{
    const QPointF c(60, 60);
    p.setPen(InkPen(1.6));
    p.setBrush(kSteel);
    p.drawEllipse(c, 56, 56);
    p.setBrush(kPaper);
    p.drawEllipse(c, 47, 47);
    // One mark per 6 degrees, clockwise from the top. Every fifth is an hour: longer, thicker and
    // darker. All marks end at 44, inside the face of radius 47.
    for (int i = 0; i < 60; ++i) {
        const qreal a = qDegreesToRadians(6.0 * i);
        const bool hour = i % 5 == 0;
        // Mark 15 is at 90 degrees, which gives (1, 0), the place of three o'clock.
        const QPointF dir(std::sin(a), -std::cos(a));
        p.setPen(ColourPen(hour ? kInk : kMetalDark, hour ? 2.6 : 1.0));
        p.drawLine(c + dir * (hour ? 37.0 : 41.0), c + dir * 44.0);
    }
    p.setPen(kInk);
    p.setFont(ArtFont(kTitleText, true));
    const struct {
        int number;
        QPointF at;
    } numbers[] = {{12, {0, -28}}, {3, {28, 0}}, {6, {0, 28}}, {9, {-28, 0}}};
    for (const auto& n : numbers) {
        p.drawText(QRectF(c + n.at - QPointF(10, 8), QSizeF(20, 16)), Qt::AlignCenter,
                   QString::number(n.number));
    }
    // Each hand also reaches 6 units past the centre on the opposite side. Angles run clockwise
    // from the top, as for the marks.
    const auto hand = [&](qreal degrees, qreal length, qreal width, const QColor& colour) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(ColourPen(colour, width));
        p.drawLine(c - QPointF(std::sin(a), -std::cos(a)) * 6.0,
                   c + QPointF(std::sin(a), -std::cos(a)) * length);
    };
    // The angles agree on ten past ten: the hour hand is at 10 * 30 + 5 = 305 degrees, the minute
    // hand at 10 * 6 = 60.
    hand(305, 24, 5, kInk);
    hand(60, 35, 3.4, kInk);
    hand(200, 38, 1.3, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Drawn after the hands to cover the point where they cross.
    p.drawEllipse(c, 4.5, 4.5);
    p.setBrush(kAccent);
    p.drawEllipse(c, 2, 2);
}

// Laid out in 200 by 70 units, the size that callers of Inset give for it; the emblem takes the
// left part and the text starts at x 72.
void PaintLogo(QPainter& p)
{
    const QPointF c(34, 35);
    p.setPen(InkPen(1.4));
    p.setBrush(kSteel);
    p.drawEllipse(c, 30, 30);
    p.setPen(ColourPen(kPaper, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(QRectF(20, 20, 28, 7));
    // Centred on x 34 like the disc, and overlapping the bar above, so that the two form one
    // letter T.
    p.drawRect(QRectF(30.5, 20, 7, 30));
    p.setPen(ColourPen(kAccent, 3.5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // runs from 200 to 340 degrees, through the bottom, and lies on the white ring of the same
    // radius.
    p.drawArc(QRectF(c.x() - 24, c.y() - 24, 48, 48), 200 * 16, 140 * 16);

    p.setPen(kInk);
    FittedText(p, {72, 12, 126, 28}, QStringLiteral("TARROWIN"), kLargeText, true);
    p.fillRect(QRectF(72, 42, 124, 3), kAccent);
    p.setPen(kSteelDark);
    FittedText(p, {72, 47, 126, 16}, QStringLiteral("MOTORS & DRIVES"), kSmallText, true, 2);
}

} // namespace desktop::art
