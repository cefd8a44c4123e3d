// The explanation window's two curve charts: on black, the fan or pump
// curve at full and at reduced speed, the system curve, points 1, 2 and 2A,
// the flow limits and arrows from point 1. The curves run through the dots
// that the window lights on them.
#include <QtMath>
#include <algorithm>
#include <vector>

#include "desktop/artwork_style.h"
#include "forms/controls.h"
#include "shell/curve_dots.h"

namespace desktop::art {

namespace {

const QColor kChartText{0xe4, 0xe8, 0xec};
const QColor kChartAxis{0x9a, 0xa6, 0xb2};
const QColor kChartGrid{0x26, 0x2e, 0x36};
const QColor kFullSpeed = kSteelLight;
const QColor kReducedSpeed{0x6f, 0x9c, 0xcc};
const QColor kSystem = kGold;
const QColor kLimit{0x8d, 0x99, 0xa6};

// Chart scale, in the picture's pixels: flow 0 to 10 (thousands) from
// kLeft to kLeft + 10 * kPerFlow; pressure 0 at kBase.
constexpr qreal kLeft = 41.5;
constexpr qreal kPerFlow = 38;
constexpr qreal kBase = 276.7;
constexpr qreal kTop = 16;
constexpr qreal kMinFlow = 3;
constexpr qreal kMaxFlow = 7;

struct ChartText {
    const char* pressureTitle;
    const char* flowTitle;
    qreal pressureMax; // at kTop
    qreal pressureStep;
    const char* machineName;
    const char* systemName;
};

qreal FlowAt(qreal x)
{
    return (x - kLeft) / kPerFlow;
}

qreal XAt(qreal flow)
{
    return kLeft + flow * kPerFlow;
}

QPointF DotCentre(const shell::DotPlace& dot)
{
    const qreal half = shell::kDotSize / 2.0;
    return {(dot.left + half) / forms::kTwipsPerPixel, (dot.top + half) / forms::kTwipsPerPixel};
}

// The smoothest curve through its points, left to right: a natural cubic
// spline, which bends no more than the points ask.
class Smooth {
  public:
    explicit Smooth(std::vector<QPointF> points) : p_(std::move(points)), m_(p_.size(), 0)
    {
        // Second derivatives from the tridiagonal system, zero at both ends.
        const std::size_t n = p_.size();
        std::vector<qreal> c(n, 0);
        std::vector<qreal> d(n, 0);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const qreal h0 = p_[i].x() - p_[i - 1].x();
            const qreal h1 = p_[i + 1].x() - p_[i].x();
            const qreal rhs =
                6 * ((p_[i + 1].y() - p_[i].y()) / h1 - (p_[i].y() - p_[i - 1].y()) / h0);
            const qreal diagonal = 2 * (h0 + h1) - h0 * c[i - 1];
            c[i] = h1 / diagonal;
            d[i] = (rhs - h0 * d[i - 1]) / diagonal;
        }
        for (std::size_t i = n - 1; i-- > 1;) {
            m_[i] = d[i] - c[i] * m_[i + 1];
        }
    }

    qreal left() const { return p_.front().x(); }
    qreal right() const { return p_.back().x(); }

    qreal y(qreal x) const
    {
        x = std::clamp(x, left(), right());
        std::size_t i = 0;
        while (i + 2 < p_.size() && x > p_[i + 1].x()) {
            ++i;
        }
        const qreal h = p_[i + 1].x() - p_[i].x();
        const qreal a = (p_[i + 1].x() - x) / h;
        const qreal b = 1 - a;
        return a * p_[i].y() + b * p_[i + 1].y() +
               ((a * a * a - a) * m_[i] + (b * b * b - b) * m_[i + 1]) * h * h / 6;
    }

  private:
    std::vector<QPointF> p_;
    std::vector<qreal> m_; // second derivatives at the points
};

// The dots' centres, left to right, each moved part of the way towards the
// parabola that fits the row best: the hand-placed dots of a row do not lie
// on one smooth curve, and a curve through them exactly would wave. Each
// dot still covers the middle of its curve's line.
std::vector<QPointF> RowPoints(const std::array<shell::DotPlace, 5>& row)
{
    std::vector<QPointF> points;
    for (auto dot = row.rbegin(); dot != row.rend(); ++dot) {
        points.push_back(DotCentre(*dot));
    }
    // Least squares: the normal equations of y = a + b x + c x^2.
    std::array<std::array<qreal, 4>, 3> m{};
    for (const QPointF& point : points) {
        const qreal x = FlowAt(point.x());
        const std::array<qreal, 3> powers{1, x, x * x};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j) {
                m[i][j] += powers[i] * powers[j];
            }
            m[i][3] += powers[i] * point.y();
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t r = 0; r < 3; ++r) {
            if (r != i) {
                const qreal f = m[r][i] / m[i][i];
                for (std::size_t c = i; c < 4; ++c) {
                    m[r][c] -= f * m[i][c];
                }
            }
        }
    }
    const qreal a = m[0][3] / m[0][0];
    const qreal b = m[1][3] / m[1][1];
    const qreal c = m[2][3] / m[2][2];
    constexpr qreal kTowardsFit = 0.4;
    for (QPointF& point : points) {
        const qreal x = FlowAt(point.x());
        point.setY(point.y() + kTowardsFit * (a + b * x + c * x * x - point.y()));
    }
    return points;
}

template <typename F> QPainterPath Sampled(qreal from, qreal to, F yAt)
{
    QPainterPath path;
    path.moveTo(from, yAt(from));
    for (qreal x = from + 1; x < to; x += 1) {
        path.lineTo(x, yAt(x));
    }
    path.lineTo(to, yAt(to));
    return path;
}

// The fan or pump curve at full speed: the given shut-off and peak, then
// through the dots of its row, falling to no pressure at the right edge.
Smooth MachineCurve(const std::array<shell::DotPlace, 5>& row, std::vector<QPointF> head)
{
    std::vector<QPointF> points = std::move(head);
    for (const QPointF& point : RowPoints(row)) {
        points.push_back(point);
    }
    const QPointF last = points.back();
    points.push_back({XAt(8.6), last.y() + (kBase - last.y()) * 0.52});
    points.push_back({XAt(10), kBase});
    return Smooth(std::move(points));
}

// The system curve: from no flow and no pressure through the dots of its
// row, rising on as the square of the flow past the maximum.
Smooth SystemCurve(const std::array<shell::DotPlace, 5>& row)
{
    std::vector<QPointF> points{{kLeft, kBase}};
    const QPointF first = DotCentre(row.back());
    const qreal k = (kBase - first.y()) / (FlowAt(first.x()) * FlowAt(first.x()));
    points.push_back({XAt(1.5), kBase - k * 1.5 * 1.5});
    for (const QPointF& point : RowPoints(row)) {
        points.push_back(point);
    }
    const QPointF top = DotCentre(row.front());
    const qreal kTopEnd = (kBase - top.y()) / (FlowAt(top.x()) * FlowAt(top.x()));
    for (const qreal flow : {8.0, 8.7}) {
        points.push_back({XAt(flow), kBase - kTopEnd * flow * flow});
    }
    return Smooth(std::move(points));
}

// The speed (a share of full speed) at which the fan laws carry the full
// speed curve through the point at minimum flow on the system curve.
qreal ReducedSpeed(const Smooth& full, qreal pressureAtMinimum)
{
    qreal low = 0.2;
    qreal high = 0.9;
    for (int i = 0; i < 40; ++i) {
        const qreal speed = (low + high) / 2;
        const qreal pressure = speed * speed * (kBase - full.y(XAt(kMinFlow / speed)));
        (pressure < pressureAtMinimum ? low : high) = speed;
    }
    return (low + high) / 2;
}

void Grid(QPainter& p, const ChartText& text)
{
    const qreal perPressure = (kBase - kTop) / text.pressureMax;
    p.setPen(ColourPen(kChartGrid, 1));
    for (qreal v = text.pressureStep; v <= text.pressureMax + 0.01; v += text.pressureStep) {
        p.drawLine(QPointF(kLeft, kBase - v * perPressure),
                   QPointF(XAt(10), kBase - v * perPressure));
    }
    for (int flow = 1; flow <= 10; ++flow) {
        p.drawLine(QPointF(XAt(flow), kBase), QPointF(XAt(flow), kTop));
    }
    p.setFont(ArtFont(9, false));
    p.setPen(kChartText);
    for (qreal v = 0; v <= text.pressureMax + 0.01; v += text.pressureStep) {
        p.drawText(QRectF(kLeft - 30, kBase - v * perPressure - 6, 26, 12),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    for (int flow = 0; flow <= 10; ++flow) {
        p.drawText(QRectF(XAt(flow) - 10, kBase + 3, 20, 11), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(flow));
    }
    p.setPen(ColourPen(kChartAxis, 1.3));
    p.drawLine(QPointF(kLeft, kBase), QPointF(XAt(10) + 4, kBase));
    p.drawLine(QPointF(kLeft, kBase), QPointF(kLeft, kTop - 4));

    p.setFont(ArtFont(10, true));
    p.setPen(kChartText);
    p.drawText(QRectF(kLeft, kBase + 15, XAt(10) - kLeft, 14), Qt::AlignCenter,
               QString::fromLatin1(text.flowTitle));
    p.save();
    p.translate(9, (kBase + kTop) / 2);
    p.rotate(-90);
    p.drawText(QRectF(-110, -7, 220, 14), Qt::AlignCenter, QString::fromLatin1(text.pressureTitle));
    p.restore();
}

void FlowLimit(QPainter& p, qreal flow, const char* name)
{
    QPen dashed = ColourPen(kLimit, 1.2);
    dashed.setDashPattern({5, 4});
    dashed.setCapStyle(Qt::FlatCap);
    p.setPen(dashed);
    p.drawLine(QPointF(XAt(flow), kBase), QPointF(XAt(flow), kTop + 12));
    p.setFont(ArtFont(8, true));
    p.setPen(kLimit);
    p.drawText(QRectF(XAt(flow) - 40, kTop, 80, 11), Qt::AlignCenter, QString::fromLatin1(name));
}

// An arrow beside a curve, `offset` pixels off it (negative: above), from
// one flow to another, its head at the second.
void CurveArrow(QPainter& p, const Smooth& curve, qreal fromFlow, qreal toFlow, qreal offset)
{
    std::vector<QPointF> points;
    const qreal step = fromFlow < toFlow ? 0.05 : -0.05;
    for (qreal flow = fromFlow; (step > 0) ? flow <= toFlow : flow >= toFlow; flow += step) {
        const qreal x = XAt(flow);
        const qreal slope = (curve.y(x + 0.5) - curve.y(x - 0.5));
        const qreal length = std::hypot(1.0, slope);
        // The normal pointing down the screen, scaled to the offset.
        points.push_back(QPointF(x, curve.y(x)) + QPointF(-slope, 1.0) * (offset / length));
    }
    QPainterPath path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i + 3 < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    p.setPen(ColourPen(kChartText, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    ArrowHead(p, points[points.size() - 4], points.back(), 7, kChartText);
}

void PointMark(QPainter& p, QPointF at, const char* name, QPointF labelOffset)
{
    p.setPen(ColourPen(kChartText, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 5.5, 5.5);
    p.setFont(ArtFont(11, true));
    p.setPen(kChartText);
    p.drawText(QRectF(at + labelOffset - QPointF(12, 7), QSizeF(24, 14)), Qt::AlignCenter,
               QString::fromLatin1(name));
}

void CurveName(QPainter& p, QPointF at, const QString& name, const QColor& colour)
{
    p.setFont(ArtFont(9, true));
    p.setPen(colour);
    p.drawText(QRectF(at, QSizeF(120, 12)), Qt::AlignLeft | Qt::AlignVCenter, name);
}

void PaintCurves(QPainter& p, const shell::CurveDots& dots, const ChartText& text,
                 std::vector<QPointF> shutOff)
{
    p.fillRect(QRectF(0, 0, 460, 340), Qt::black);
    Grid(p, text);
    FlowLimit(p, kMinFlow, "Min. Flow");
    FlowLimit(p, kMaxFlow, "Max. Flow");

    const Smooth full = MachineCurve(dots.machineCurveRow(), std::move(shutOff));
    const Smooth system = SystemCurve(dots.systemCurveRow());
    const QPointF point2 = DotCentre(dots.machineCurveRow().back());
    const QPointF point2A = DotCentre(dots.systemCurveRow().back());
    const QPointF point1 =
        (DotCentre(dots.machineCurveRow().front()) + DotCentre(dots.systemCurveRow().front())) / 2;
    const qreal speed = ReducedSpeed(full, kBase - point2A.y());
    const auto reduced = [&](qreal x) {
        const qreal flow = FlowAt(x) / speed;
        return kBase - speed * speed * (kBase - full.y(XAt(flow)));
    };

    p.setBrush(Qt::NoBrush);
    p.setPen(ColourPen(kReducedSpeed, 2));
    p.drawPath(Sampled(kLeft, XAt(10 * speed), reduced));
    p.setPen(ColourPen(kSystem, 2.2));
    p.drawPath(Sampled(system.left(), system.right(), [&](qreal x) { return system.y(x); }));
    p.setPen(ColourPen(kFullSpeed, 2.4));
    p.drawPath(Sampled(full.left(), full.right(), [&](qreal x) { return full.y(x); }));

    CurveArrow(p, full, 6.3, 4.0, -13);
    CurveArrow(p, system, 6.3, 4.0, 13);

    PointMark(p, point1, "1", {17, 0});
    PointMark(p, point2, "2", {11, -13});
    PointMark(p, point2A, "2A", {-19, -12});

    CurveName(p, {XAt(0.2), full.y(XAt(0.6)) + 6},
              QString::fromLatin1(text.machineName) + QStringLiteral(" curve"), kFullSpeed);
    CurveName(p, {XAt(0.2), full.y(XAt(0.6)) + 18}, QStringLiteral("Full speed"), kFullSpeed);
    CurveName(p, {XAt(0.2), reduced(XAt(0.6)) - 18}, QStringLiteral("Reduced speed"),
              kReducedSpeed);
    CurveName(p, {XAt(7.6), system.y(system.right()) - 16}, QString::fromLatin1(text.systemName),
              kSystem);
}

} // namespace

void PaintFanCurves(QPainter& p)
{
    const ChartText text{"Fan Pressure (in. W.G.)", "Flow (thousands of CFM)", 10, 2, "Fan",
                         "Duct system curve"};
    PaintCurves(p, shell::kFanDots, text, {{kLeft, 64}, {XAt(1.7), 52}});
}

void PaintPumpCurves(QPainter& p)
{
    const ChartText text{"Head (feet)", "Flow (thousands of GPM)", 100, 20, "Pump", "System curve"};
    PaintCurves(p, shell::kPumpDots, text, {{kLeft, 50}, {XAt(1.5), 53.5}});
}

} // namespace desktop::art
