// The AC drive, the motor and the two systems.
#include <QtMath>
#include <array>

#include "desktop/artwork_style.h"

namespace desktop::art {

namespace {

// Draws a rib at top and then one per step while y is not past bottom: 48 to 110 in steps of 8
// gives eight ribs, the last at 104. The step must be above zero or the loop would not end.
void Ribs(QPainter& p, qreal left, qreal right, qreal top, qreal bottom, qreal step)
{
    p.setPen(ColourPen(kSteelDark, 1.2));
    for (qreal y = top; y <= bottom; y += step) {
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
}

// The shaft stops 7 units short of the tip, so that its round cap does not show through the point
// of the head. From x 220 to 244 the length is 24, and the shaft ends at 237. The two points must
// differ, as the length is a divisor.
void FlowArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    p.setPen(ColourPen(colour, 2.2));
    const QLineF line(from, to);
    p.drawLine(line.pointAt(0), line.pointAt(1.0 - 7.0 / line.length()));
    ArrowHead(p, from, to, 8, colour);
}

// The path is closed here, so callers list each corner once and need not repeat the first.
void Polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    Shape(p, path, fill);
}

// A point on a clockwise spiral around `centre`, angle 0 at the top.
QPointF Spiral(QPointF centre, qreal radius, qreal degrees)
{
    // The painter's y axis grows downwards, hence the minus before the cosine: 0 degrees lies
    // straight above the centre and 90 degrees to its right.
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

// Works in fractions of the radius, so the same wheel serves the fan at 26 and the pump at 22.
// Blades start at 0.35 of the radius, just outside the hub at 0.28, and end at 0.92, inside the
// rim.
void Impeller(QPainter& p, QPointF centre, qreal radius, int blades)
{
    p.setPen(InkPen(1.2));
    p.setBrush(kSteelLight);
    p.drawEllipse(centre, radius, radius);
    p.setPen(ColourPen(kSteelDark, 2.0));
    for (int i = 0; i < blades; ++i) {
        const qreal a = 360.0 * i / blades;
        QPainterPath blade;
        blade.moveTo(Spiral(centre, radius * 0.35, a));
        // The blade's outer end lies 32 degrees further clockwise than its root, and the control
        // point at 10 degrees gives it the bend.
        blade.quadTo(Spiral(centre, radius * 0.75, a + 10), Spiral(centre, radius * 0.92, a + 32));
        // Without this the first blade would be filled with the disc's light brush, as a curve is
        // closed for filling.
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    }
    p.setPen(InkPen(1.2));
    p.setBrush(kMetal);
    p.drawEllipse(centre, radius * 0.28, radius * 0.28);
    p.setBrush(kInk);
    p.drawEllipse(centre, radius * 0.09, radius * 0.09);
}

} // namespace

// Laid out in 100 by 250 units, the size PaintStartPicture passes for it. The parts go from back
// to front, since later ones cover earlier ones.
void PaintAcDrive(QPainter& p)
{
    Box(p, {10, 232, 80, 12}, kScreen, 2);
    Box(p, {14, 8, 72, 226}, kPanel, 5);

    RoundedTopBand(p, {14, 8, 72, 26}, 5, kSteel);
    // The band lies over the top of the body and its outline, so the outline is drawn again, this
    // time without a fill that would hide the band.
    p.setPen(InkPen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 8, 72, 226), 5, 5);
    p.drawLine(QPointF(14, 34), QPointF(86, 34));
    p.setPen(kPaper);
    p.setFont(ArtFont(kTitleText, true));
    p.drawText(QRectF(14, 8, 72, 26), Qt::AlignCenter, QStringLiteral("AC DRIVE"));

    Box(p, {25, 46, 50, 78}, kScreen, 4);
    Box(p, {31, 53, 38, 19}, kDisplay, 2, 1);
    p.setPen(kInk);
    p.setFont(ArtFont(kSmallText, true));
    p.drawText(QRectF(31, 53, 38, 19), Qt::AlignCenter, QStringLiteral("60.0Hz"));
    const std::array<QColor, 6> keys{kMetal, kMetal, kMetal, kGreen, kRed, kMetal};
    for (int i = 0; i < 6; ++i) {
        // The remainder gives the column and the whole-number division the row: key 4 is in column
        // 1 of row 1, at x 44.5 and y 94, and is the red one. Dividing as a real number would
        // slant the rows.
        Box(p, {31.0 + (i % 3) * 13.5, 80.0 + (i / 3) * 14.0, 11, 9}, keys[i], 2, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(35, 113), 2.4, 2.4);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(44, 113), 2.4, 2.4);

    for (int i = 0; i < 6; ++i) {
        Box(p, {28, 138.0 + i * 9.0, 44, 4}, kMetalDark, 2, 0.8);
    }
    Box(p, {30, 198, 40, 20}, kPaper, 1.5, 1);
    p.setPen(ColourPen(kMetalDark, 1));
    for (int i = 0; i < 3; ++i) {
        // Each line ends 6 units before the one above, at 66, 60 and 54, which makes them look
        // like text.
        p.drawLine(QPointF(34, 203.0 + i * 5), QPointF(66 - i * 6, 203.0 + i * 5));
    }
    Box(p, {78, 132, 4, 26}, kMetalDark, 2, 1);
}

// Laid out in 220 by 140 units. The feet start at y 108 but the body reaches down to 120, so the
// body must follow them to hide their upper edges; it also covers the right side of the part drawn
// at x 10.
void PaintMotor(QPainter& p)
{
    Box(p, {30, 122, 150, 8}, kScreen, 2);
    Polygon(p, {{50, 108}, {74, 108}, {80, 122}, {44, 122}}, kSteelDark);
    Polygon(p, {{128, 108}, {152, 108}, {158, 122}, {122, 122}}, kSteelDark);

    Box(p, {10, 48, 24, 64}, kMetal, 6);
    p.setPen(ColourPen(kMetalDark, 1.6));
    for (qreal x : {16.0, 22.0, 28.0}) {
        p.drawLine(QPointF(x, 56), QPointF(x, 104));
    }
    Box(p, {30, 38, 134, 82}, kSteel, 8);
    Ribs(p, 40, 154, 48, 110, 8);
    Box(p, {162, 46, 14, 66}, kSteelDark, 5);
    Box(p, {176, 72, 38, 14}, kMetal, 2);
    p.setPen(ColourPen(kMetalDark, 1.4));
    p.drawLine(QPointF(188, 75.5), QPointF(208, 75.5));

    Box(p, {82, 18, 46, 22}, kSteelDark, 3);
    p.setPen(ColourPen(kSteelLight, 1));
    p.drawLine(QPointF(86, 24), QPointF(124, 24));
    Box(p, {128, 24, 14, 9}, kMetalDark, 1.5, 1.2);
    p.setPen(ColourPen(kMetalDark, 3));
    // Box leaves its fill as the brush, which would turn the ring into a disc.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(62, 31), 5, 5);

    Box(p, {100, 62, 42, 24}, kPaper, 2, 1);
    p.setPen(ColourPen(kMetalDark, 1));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(104, 68.0 + i * 6), QPointF(138 - i * 8, 68.0 + i * 6));
    }
}

// Laid out in 260 by 160 units. The duct comes before the housing, because the housing's open end
// at x 124 overlaps the duct's left edge at 122.
void PaintFanSystem(QPainter& p)
{
    Box(p, {20, 148, 220, 8}, kScreen, 2);
    Polygon(p, {{62, 138}, {114, 138}, {124, 148}, {52, 148}}, kMetalDark);

    // Ductwork with the outlet damper.
    Box(p, {122, 32, 126, 30}, kMetal, 0);
    p.setPen(InkPen(1.2));
    for (qreal x : {168.0, 214.0}) {
        p.drawLine(QPointF(x, 32), QPointF(x, 62));
    }
    p.setPen(ColourPen(kInk, 3.2));
    for (qreal y : {39.0, 47.0, 55.0}) {
        // Each blade drops 6.4 over a width of 14 and has its middle at x 191, which is where the
        // loop below puts the pivots.
        p.drawLine(QPointF(184, y - 3.2), QPointF(198, y + 3.2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    for (qreal y : {39.0, 47.0, 55.0}) {
        p.drawEllipse(QPointF(191, y), 1.8, 1.8);
    }
    FlowArrow(p, {220, 47}, {244, 47}, kSteelDark);

    // Scroll housing: one clockwise turn of a spiral, opening into the duct.
    const QPointF centre(88, 96);
    QPainterPath housing;
    housing.moveTo(124, 32);
    // Runs the turn backwards, from radius 64 at 360 degrees to 36 at 0. The first point is (88,
    // 32), level with the start at (124, 32), and the last is (88, 60), level with the corner that
    // follows. The difference of 28 in radius is thus the height of the mouth, and changing either
    // radius means moving those two corners too.
    for (int a = 360; a >= 0; a -= 6) {
        housing.lineTo(Spiral(centre, 36 + 28 * a / 360.0, a));
    }
    housing.lineTo(124, 60);
    housing.closeSubpath();
    Shape(p, housing, kSteel);
    p.setPen(ColourPen(kSteelDark, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 31, 31);
    Impeller(p, centre, 26, 10);
}

// Uses the same 260 by 160 units as the fan system, so that both fit equal frames in the start
// picture.
void PaintPumpSystem(QPainter& p)
{
    Box(p, {20, 148, 220, 8}, kScreen, 2);
    Polygon(p, {{80, 138}, {128, 138}, {136, 148}, {72, 148}}, kMetalDark);
    Box(p, {154, 126, 56, 22}, kMetalDark, 2);

    // Suction and discharge piping with the throttling valve.
    Box(p, {6, 94, 70, 20}, kMetal, 0);
    Box(p, {68, 89, 6, 30}, kMetalDark, 1);
    QPainterPath discharge;
    discharge.addRect(QRectF(108, 18, 22, 40));
    discharge.addRect(QRectF(108, 18, 144, 22));
    // The two rectangles overlap in the corner of the bend. The default odd-even rule would leave
    // a hole there; with the winding rule it counts as filled, and simplified() then gives one
    // outline without inner edges.
    discharge.setFillRule(Qt::WindingFill);
    Shape(p, discharge.simplified(), kMetal);
    Box(p, {103, 52, 32, 6}, kMetalDark, 1);
    // This triangle and the next meet at (186, 29), on the centre line of the pipe, which runs
    // from y 18 to 40.
    Polygon(p, {{172, 17}, {186, 29}, {172, 41}}, kSteelDark);
    Polygon(p, {{200, 17}, {186, 29}, {200, 41}}, kSteelDark);
    p.setPen(InkPen(2));
    p.drawLine(QPointF(186, 29), QPointF(186, 8));
    p.setBrush(kAccent);
    p.setPen(InkPen(1.2));
    p.drawRoundedRect(QRectF(174, 4, 24, 6), 3, 3);
    FlowArrow(p, {14, 104}, {44, 104}, kSteelDark);
    FlowArrow(p, {212, 29}, {240, 29}, kSteelDark);

    // Volute with its discharge nozzle.
    const QPointF centre(104, 104);
    QPainterPath volute;
    volute.addEllipse(centre, 34, 34);
    QPainterPath nozzle;
    nozzle.addRect(QRectF(110, 56, 18, 30));
    // Uniting the two shapes first gives a single outline. The nozzle's lower edge at y 86 lies
    // inside the circle, so no line is left across the volute.
    Shape(p, volute.united(nozzle), kSteel);
    Impeller(p, centre, 22, 7);

    // Close-coupled motor.
    Box(p, {138, 98, 12, 12}, kMetalDark, 1.5);
    Box(p, {148, 78, 72, 50}, kSteel, 6);
    Ribs(p, 156, 212, 86, 120, 7);
    Box(p, {218, 84, 12, 38}, kMetal, 3);
    Box(p, {168, 66, 30, 14}, kSteelDark, 2);
}

} // namespace desktop::art
