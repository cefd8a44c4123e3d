/*
 * Draws a picture by looking up its design, a size in design units with a paint function, and
 * fitting that to the caller's area. PaintArtwork sets up the painter's transform so that a paint
 * function works in its own units, whatever the target size. RenderArtwork runs the same path into
 * a new pixmap. ArrowHead stands apart as a drawing helper for the pictures.
 */
#include "desktop/artwork.h"

#include <QLineF>
#include <QtMath>
#include <array>

#include "desktop/artwork_style.h"

namespace desktop {

namespace art {

// The tip lies at `to`; `from` only gives the direction, and `size` is the length of the two
// slanted sides. The sines are negated because QLineF angles run counterclockwise while y grows
// downwards. The painter is left with no pen and the colour as its brush.
void ArrowHead(QPainter& p, QPointF from, QPointF to, qreal size, const QColor& colour)
{
    const QLineF line(to, from);
    const qreal angle = qDegreesToRadians(line.angle());
    const qreal spread = qDegreesToRadians(28.0);
    const QPointF a = to + QPointF(std::cos(angle + spread), -std::sin(angle + spread)) * size;
    const QPointF b = to + QPointF(std::cos(angle - spread), -std::sin(angle - spread)) * size;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(std::array<QPointF, 3>{to, a, b}.data(), 3);
}

} // namespace art

namespace {

struct Design {
    forms::Artwork artwork;
    QSizeF size; // design units, in the picture's own proportions
    void (*paint)(QPainter&);
};

constexpr std::array kDesigns{
    Design{forms::Artwork::AcDrive, {100, 250}, art::PaintAcDrive},
    Design{forms::Artwork::Motor, {220, 140}, art::PaintMotor},
    Design{forms::Artwork::FanSystem, {260, 160}, art::PaintFanSystem},
    Design{forms::Artwork::PumpSystem, {260, 160}, art::PaintPumpSystem},
    Design{forms::Artwork::ProfileGraph, {200, 150}, art::PaintProfileGraph},
    Design{forms::Artwork::Money, {150, 100}, art::PaintMoney},
    Design{forms::Artwork::Clock, {120, 120}, art::PaintClock},
    Design{forms::Artwork::Logo, {200, 70}, art::PaintLogo},
    Design{forms::Artwork::CurveDiagram, {217, 139}, art::PaintCurveDiagram},
    Design{forms::Artwork::ReportFan, {300, 60}, art::PaintReportFan},
    Design{forms::Artwork::ReportPump, {300, 60}, art::PaintReportPump},
};

const Design* FindDesign(forms::Artwork artwork)
{
    for (const Design& design : kDesigns) {
        if (design.artwork == artwork) {
            return &design;
        }
    }
    return nullptr;
}

} // namespace

void PaintArtwork(QPainter& painter, forms::Artwork artwork, const QRectF& area)
{
    const Design* design = FindDesign(artwork);
    if (design == nullptr || area.isEmpty()) {
        return;
    }
    // The tighter side decides: a 220 x 140 design in a 110 x 100 area gets scale 0.5 and is drawn
    // 110 x 70, with 15 left above and below.
    const qreal scale =
        std::min(area.width() / design->size.width(), area.height() / design->size.height());
    const QSizeF drawn = design->size * scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.left() + (area.width() - drawn.width()) / 2,
                      area.top() + (area.height() - drawn.height()) / 2);
    painter.scale(scale, scale);
    design->paint(painter);
    painter.restore();
}

QPixmap RenderArtwork(forms::Artwork artwork, QSize size, qreal devicePixelRatio,
                      const QColor& background)
{
    QPixmap pixmap(size * devicePixelRatio);
    // Must be set before the painter opens, so that drawing coordinates stay in logical units.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    PaintArtwork(painter, artwork, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace desktop
