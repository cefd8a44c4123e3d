// The program's pictures, drawn with QPainter in one flat technical style.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

#include "forms/controls.h"

class QPainter;

namespace desktop {

// Draws a picture centred in the area at the largest size that keeps its
// proportions. Draws nothing for Artwork::None.
void PaintArtwork(QPainter& painter, forms::Artwork artwork, const QRectF& area);

// A picture rendered at a widget's size, for the widget to cache.
QPixmap RenderArtwork(forms::Artwork artwork, QSize size, qreal devicePixelRatio,
                      const QColor& background);

} // namespace desktop
