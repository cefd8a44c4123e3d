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

// The message boxes' icons, in the pictures' style, centred in the area.
enum class BoxIcon { Information, Exclamation, Question, Critical };
void PaintBoxIcon(QPainter& painter, BoxIcon icon, const QRectF& area);

// The double arrow of a bar's button for the items that do not fit.
void PaintChevron(QPainter& painter, const QRectF& area, bool horizontal, const QColor& colour);

} // namespace desktop
