// The operating profile graph and the one-value dialog's curve diagram.
#include <array>

#include "desktop/artwork_style.h"

namespace desktop::art {

namespace {

// Maps chart values onto a plot rectangle.
struct Plot {
    QRectF area;
    qreal xMax;
    qreal yMax;
    // Screen y grows downwards, so values are measured up from the bottom edge. With area {38, 30,
    // 148, 88}, xMax 5 and yMax 40, the value (2.5, 20) lands at (112, 74). Nothing is clamped:
    // values past the maxima fall outside the area, and neither maximum may be zero.
    QPointF at(qreal x, qreal y) const
    {
        return {area.left() + area.width() * x / xMax, area.bottom() - area.height() * y / yMax};
    }
};

// An xStep of 0 leaves out the vertical grid lines and the x labels, for a chart that writes its
// own. yStep must be above 0, or the loops would not end. The 0.01 in the loop limits keeps the
// last step when the sum of steps rounds slightly past the maximum.
void Axes(QPainter& p, const Plot& plot, qreal xStep, qreal yStep, qreal labelSize)
{
    p.setPen(ColourPen(kGrid, 0.8));
    for (qreal y = yStep; y <= plot.yMax + 0.01; y += yStep) {
        p.drawLine(plot.at(0, y), plot.at(plot.xMax, y));
    }
    if (xStep > 0) {
        for (qreal x = xStep; x <= plot.xMax + 0.01; x += xStep) {
            p.drawLine(plot.at(x, 0), plot.at(x, plot.yMax));
        }
    }
    p.setPen(kInk);
    p.setFont(ArtFont(labelSize, false));
    for (qreal y = 0; y <= plot.yMax + 0.01; y += yStep) {
        const QPointF at = plot.at(0, y);
        p.drawText(QRectF(at.x() - 30, at.y() - 6, 27, 12), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(y));
    }
    if (xStep > 0) {
        for (qreal x = 0; x <= plot.xMax + 0.01; x += xStep) {
            const QPointF at = plot.at(x, 0);
            p.drawText(QRectF(at.x() - 14, at.y() + 2, 28, 10), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(x));
        }
    }
    // The axes come last so that they cover the ends of the grid lines.
    p.setPen(InkPen(1.3));
    p.drawLine(plot.at(0, 0), plot.at(plot.xMax, 0));
    p.drawLine(plot.at(0, 0), plot.at(0, plot.yMax));
}

void VerticalTitle(QPainter& p, QPointF centre, const QString& text, qreal size)
{
    p.save();
    // Moving to the centre before turning makes the text rotate about that point; it then reads
    // upwards, and the rectangle's 100 units of width run along the vertical.
    p.translate(centre);
    p.rotate(-90);
    p.setPen(kInk);
    p.setFont(ArtFont(size, true));
    p.drawText(QRectF(-50, -7, 100, 14), Qt::AlignCenter, text);
    p.restore();
}

// Joins samples taken every 2 units with straight lines. `to` is reached only if the span is a
// multiple of 2; 0 to 120 gives 61 points.
template <typename F> QPainterPath Curve(const Plot& plot, qreal from, qreal to, F pressure)
{
    QPainterPath path;
    path.moveTo(plot.at(from, pressure(from)));
    for (qreal x = from + 2; x <= to + 0.01; x += 2) {
        path.lineTo(plot.at(x, pressure(x)));
    }
    return path;
}

} // namespace

void PaintProfileGraph(QPainter& p)
{
    Box(p, {3, 3, 194, 144}, kPaper, 5, 1.2);
    p.setPen(kInk);
    p.setFont(ArtFont(kTitleText, true));
    p.drawText(QRectF(3, 6, 194, 16), Qt::AlignCenter, QStringLiteral("Operating Profile"));

    // Each bar has one x unit, hence the maximum of 5. A unit is 148 / 5 = 29.6 wide, which leaves
    // 9.6 between bars of width 20.
    const Plot plot{{38, 30, 148, 88}, 5, 40};
    Axes(p, plot, 0, 10, kSmallText);
    struct Bar {
        int flow;
        int time;
    };
    constexpr std::array<Bar, 5> bars{{{60, 10}, {70, 20}, {80, 35}, {90, 25}, {100, 10}}};
    p.setFont(ArtFont(kSmallText, false));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // The half unit centres a bar in its slot: the first is at x = 38 + 0.5 * 29.6 = 52.8.
        const qreal centre = static_cast<qreal>(i) + 0.5;
        const QPointF top = plot.at(centre, bars[i].time);
        const QPointF base = plot.at(centre, 0);
        const QRectF bar(top.x() - 10, top.y(), 20, base.y() - top.y());
        Box(p, bar, i == 2 ? kAccent : kSteel, 1.5, 1.1);
        p.setPen(kInk);
        p.drawText(QRectF(base.x() - 14, base.y() + 2, 28, 10), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(bars[i].flow));
    }
    VerticalTitle(p, {13, 74}, QStringLiteral("% Time"), kSmallText);
    p.setPen(kInk);
    p.setFont(ArtFont(kSmallText, true));
    p.drawText(QRectF(38, 130, 148, 14), Qt::AlignCenter, QStringLiteral("% Flow"));
}

namespace {

// Serves both machines; `fan` changes only the name written on the machine curve.
void PaintCurveDiagram(QPainter& p, bool fan)
{
    Box(p, {1, 1, 166, 137}, kPaper, 4, 1);
    const Plot plot{{30, 12, 128, 98}, 120, 150};
    Axes(p, plot, 20, 50, kSmallText);
    VerticalTitle(p, {9, 61}, QStringLiteral("% Pressure"), kSmallText);
    p.setPen(kInk);
    p.setFont(ArtFont(kSmallText, true));
    p.drawText(QRectF(30, 123, 128, 13), Qt::AlignCenter, QStringLiteral("% Flow"));

    // Curves through the maximum operating point at 100 % flow, 100 % pressure.
    const auto machineCurve = [](qreal q) { return 130 - 0.003 * q * q; };
    // Both formulas give 100 at a flow of 100, which is where the marked point is put, so a change
    // to either must keep that crossing. At 120 they give 86.8 and 144, still below the plot's
    // maximum of 150.
    const auto systemCurve = [](qreal q) { return 0.01 * q * q; };
    p.setBrush(Qt::NoBrush);
    p.setPen(ColourPen(kAccent, 2));
    p.drawPath(Curve(plot, 0, 120, systemCurve));
    p.setPen(ColourPen(kSteel, 2.2));
    p.drawPath(Curve(plot, 0, 120, machineCurve));

    p.setFont(ArtFont(kSmallText, true));
    p.setPen(kSteelDark);
    p.drawText(QRectF(60, 13, 96, 11), Qt::AlignRight,
               fan ? QStringLiteral("Fan curve") : QStringLiteral("Pump curve"));
    p.setPen(kAccent.darker(130));
    p.drawText(QRectF(84, 84, 72, 11), Qt::AlignRight, QStringLiteral("System curve"));

    // The leader line is drawn before the dot, so the dot covers its end.
    const QPointF point = plot.at(100, 100);
    const QRectF label(44, 48, 72, 22);
    p.setPen(ColourPen(kInk, 0.8));
    p.drawLine(QPointF(label.right() - 2, label.top() + 6), point);
    p.setPen(InkPen(1));
    p.setBrush(kRed);
    p.drawEllipse(point, 3.2, 3.2);
    p.setPen(kInk);
    p.setFont(ArtFont(kSmallText, false));
    p.drawText(label, Qt::AlignCenter, QStringLiteral("Maximum\noperating point"));

    // Where the curve meets the pressure axis: the closed-position pressure.
    const QPointF axisPoint = plot.at(0, machineCurve(0));
    // The arrow starts below and to the right of the axis point, inside the plot, and the word
    // follows at its tail.
    const QPointF tail = axisPoint + QPointF(26, 13);
    p.setPen(ColourPen(kRed, 1.6));
    // The shaft stops short of the axis point, inside the head drawn next, so its thick end does
    // not show beyond the tip.
    p.drawLine(tail, axisPoint + QPointF(5, 2.5));
    ArrowHead(p, tail, axisPoint + QPointF(1.5, 0.8), 6, kRed);
    p.setPen(kRed);
    p.setFont(ArtFont(kSmallText, true));
    p.drawText(QRectF(tail.x() + 2, tail.y() - 5, 50, 11), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Closed"));
}

} // namespace

void PaintFanCurveDiagram(QPainter& p)
{
    PaintCurveDiagram(p, true);
}

void PaintPumpCurveDiagram(QPainter& p)
{
    PaintCurveDiagram(p, false);
}

} // namespace desktop::art
