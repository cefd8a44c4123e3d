// The start screen's title graphic and the about box's logo.
#include <array>

#include "desktop/artwork_style.h"

namespace desktop::art {

namespace {

// Draws a picture of the given design size into a frame, keeping its shape.
void Inset(QPainter& p, const QRectF& frame, QSizeF design, void (*paint)(QPainter&))
{
    // The smaller ratio is the one at which both sides fit. The logo, 200 by 70 in a frame of 142
    // by 46, gets 0.71 across and 0.657 down; 0.657 is used, and the translation centres it with
    // about 5 units free on the left and right. The design size must not be zero.
    const qreal scale = std::min(frame.width() / design.width(), frame.height() / design.height());
    p.save();
    p.translate(frame.left() + (frame.width() - design.width() * scale) / 2,
                frame.top() + (frame.height() - design.height() * scale) / 2);
    p.scale(scale, scale);
    // The picture functions change the pen, brush and font as they go, so the save and restore
    // around this call protect more than the transform.
    paint(p);
    p.restore();
}

// One line of text centred in its rect, its font scaled down to fit.
void Title(QPainter& p, const QRectF& rect, const QString& text, qreal size, const QColor& colour,
           bool bold, qreal spacing = 0)
{
    // FittedText has no colour parameter and draws with the painter's pen, so the pen is set
    // before it.
    p.setPen(colour);
    FittedText(p, rect, text, size, bold, spacing, Qt::AlignCenter);
}

// The yearly cost of the three methods, the drive's bar the lowest.
void CostBars(QPainter& p, const QRectF& area)
{
    struct Bar {
        const char* name;
        qreal share;
        QColor colour;
    };
    // The order matters to the code below: the first bar has the full share, so its top is at
    // `top`, and the drive is read as bars[2].
    const std::array<Bar, 3> bars{{{"Damper / valve", 1.0, kMetalDark},
                                   {"Vane / clutch", 0.82, kSteel},
                                   {"AC drive", 0.46, kGreen}}};
    // Leaves 16 units under the bars for the names and 20 above for the heading. In the area from
    // y 308 to 424 the base is at 408 and the top at 328, so a full bar is 80 high and the drive's
    // 36.8.
    const qreal base = area.bottom() - 16;
    const qreal top = area.top() + 20;
    p.setPen(kInk);
    p.setFont(ArtFont(11, true));
    p.drawText(QRectF(area.left(), area.top(), area.width(), 16), Qt::AlignCenter,
               QStringLiteral("Yearly energy cost"));
    const qreal slot = area.width() / bars.size();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // The half puts a bar in the middle of its slot: with slots of 100 from x 34 the centres
        // are 84, 184 and 284.
        const qreal centre = area.left() + slot * (static_cast<qreal>(i) + 0.5);
        const qreal height = (base - top) * bars[i].share;
        Box(p, {centre - slot * 0.28, base - height, slot * 0.56, height}, bars[i].colour, 2, 1.2);
        p.setPen(kInk);
        p.setFont(ArtFont(9, false));
        p.drawText(QRectF(centre - slot / 2, base + 3, slot, 12), Qt::AlignCenter,
                   QString::fromLatin1(bars[i].name));
    }
    p.setPen(InkPen(1.3));
    p.drawLine(QPointF(area.left() + 4, base), QPointF(area.right() - 4, base));

    // The saving: from the first bar's height down to the drive's.
    const qreal driveTop = base - (base - top) * bars[2].share;
    const qreal x = area.right() - 12;
    QPen dashed = ColourPen(kAccent, 1.2);
    dashed.setDashPattern({3, 3});
    p.setPen(dashed);
    // The dashed line starts at the right edge of the first bar: its centre at 0.5 of a slot plus
    // half its width, 0.28, makes 0.78. Both numbers have to change together.
    p.drawLine(QPointF(area.left() + slot * 0.78, top), QPointF(x + 6, top));
    p.setPen(ColourPen(kAccent, 1.8));
    // Starts just under the dashed line and ends 6 short of the tip, where the head takes over.
    p.drawLine(QPointF(x, top + 1), QPointF(x, driveTop - 6));
    ArrowHead(p, {x, top}, {x, driveTop}, 7, kAccent);
    p.setPen(kAccent.darker(125));
    p.setFont(ArtFont(10, true));
    // The label ends 6 units to the left of the arrow and is centred between the two heights, in
    // the empty space above the drive's bar.
    p.drawText(QRectF(x - 60, (top + driveTop) / 2 - 7, 54, 14), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Saving"));
}

// The cable from the drive to the motor.
void Cable(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(ColourPen(kSteelDark, 2.4));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(kSteelDark);
    // The round ends hide where the line meets the drive and the motor.
    p.drawEllipse(from, 3, 3);
    p.drawEllipse(to, 3, 3);
}

} // namespace

// Lays out the whole card in fixed units, from back to front: the card, its header, the machines
// and then the costs. Each white panel must come before what stands on it, and moving a panel
// means moving its contents, as nothing is placed relative to it.
void PaintStartPicture(QPainter& p)
{
    const QRectF card(6, 6, 516, 434);
    Box(p, card, kPanel, 10, 1.4);

    RoundedTopBand(p, {6, 6, 516, 118}, 10, kSteelDark);
    // The header band ends at y 124, so this stripe covers its last 4 units.
    p.fillRect(QRectF(6, 120, 516, 4), kAccent);

    Box(p, {22, 22, 150, 54}, kPaper, 6, 1.1);
    Inset(p, {26, 26, 142, 46}, {200, 70}, PaintLogo);
    Title(p, {184, 22, 326, 32}, QStringLiteral("ENERGY COMPARISON"), 25, kPaper, true, 1.5);
    Title(p, {184, 56, 326, 22}, QStringLiteral("Fan and pump systems"), 15, kSteelLight, true);
    Title(p, {22, 88, 484, 24},
          QStringLiteral("Outlet damper, inlet vane, throttling valve, eddy current clutch "
                         "or AC drive?"),
          11.5, kPaper, false);

    // The drive, the motor and the two machines it drives.
    Box(p, {22, 140, 484, 150}, kPaper, 8, 1.1);
    Inset(p, {34, 148, 46, 134}, {100, 250}, PaintAcDrive);
    Inset(p, {94, 176, 112, 76}, {220, 140}, PaintMotor);
    Inset(p, {244, 150, 124, 80}, {260, 160}, PaintFanSystem);
    Inset(p, {374, 150, 124, 80}, {260, 160}, PaintPumpSystem);
    // The ends are tied by hand to the two frames above. At a scale of 0.46 the drive's body ends
    // near x 73.6, and the motor begins near 99, so both ends of the cable lie on the machines; if
    // a frame moves, these points have to follow.
    Cable(p, {72, 214}, {104, 214});
    p.setPen(ColourPen(kGrid, 1.2));
    p.drawLine(QPointF(226, 152), QPointF(226, 278));
    // The cable and the divider have changed the pen, and text is drawn in the pen's colour.
    p.setPen(kInk);
    p.setFont(ArtFont(10, true));
    p.drawText(QRectF(244, 236, 124, 14), Qt::AlignCenter, QStringLiteral("Fan"));
    p.drawText(QRectF(374, 236, 124, 14), Qt::AlignCenter, QStringLiteral("Pump"));
    p.setFont(ArtFont(9, false));
    p.setPen(kSteelDark);
    p.drawText(QRectF(238, 256, 264, 28), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Yearly cost of each method of flow control, and what an AC "
                              "drive saves"));

    // The money: what the three methods cost in a year.
    Box(p, {22, 302, 484, 126}, kPaper, 8, 1.1);
    CostBars(p, {34, 308, 300, 116});
    Inset(p, {350, 316, 140, 96}, {150, 100}, PaintMoney);
}

void PaintAboutLogo(QPainter& p)
{
    Box(p, {1, 1, 177, 45}, kPaper, 5, 1.1);
    // The height is the limit here: 41 / 70 gives a scale of about 0.586, so the logo is 117 wide
    // and centred with 23 free on either side.
    Inset(p, {8, 3, 163, 41}, {200, 70}, PaintLogo);
}

} // namespace desktop::art
