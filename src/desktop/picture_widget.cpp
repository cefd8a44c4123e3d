/*
 * Keeps one pixmap per widget and remakes it lazily: setArtwork() only empties the cache and asks
 * for a repaint, and pixmap() fills it when painting next needs it. A left press and its release
 * inside the widget are joined through pressed_ into one clicked(). Keys reach the same signal
 * without touching pressed_, and only while the focus policy lets the widget take the focus.
 */
#include "desktop/picture_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "desktop/artwork.h"
#include "desktop/artwork_cache.h"
#include "desktop/artwork_style.h"
#include "desktop/keys.h"

namespace desktop {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureWidget::setArtwork(forms::Artwork artwork)
{
    if (artwork != artwork_) {
        artwork_ = artwork;
        cache_ = {};
        update();
    }
}

void PictureWidget::setHandCursor(bool hand)
{
    if (hand) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

const QPixmap& PictureWidget::pixmap()
{
    const qreal ratio = devicePixelRatioF();
    // A change of widget size or screen scale also outdates the pixmap. Sizes are compared in
    // device-independent units, so a 200 by 100 pixmap at ratio 2 still fits a 100 by 50 widget.
    if (cache_.isNull() || cache_.deviceIndependentSize().toSize() != size() ||
        !qFuzzyCompare(cache_.devicePixelRatio(), ratio)) {
        cache_ = source_ != nullptr ? source_->take(artwork_, size(), ratio)
                                    : RenderArtwork(artwork_, size(), ratio, Qt::transparent);
    }
    return cache_;
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (artwork_ == forms::Artwork::None || width() <= 0 || height() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(art::ColourPen(art::kSteel, 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by 1 so that the outer half of the 2-wide pen is not cut off at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before clicked() goes out, so a slot that opens a modal window leaves no press
    // pending.
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

// pressed_ stays false here, so the release that follows emits nothing.
void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is no second click.
    event->accept();
}

void PictureWidget::keyPressEvent(QKeyEvent* event)
{
    if (IsPressKey(*event) && focusPolicy() != Qt::NoFocus) {
        event->accept();
        // A held key is accepted each time it repeats but clicks only once.
        if (!event->isAutoRepeat()) {
            emit clicked();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

} // namespace desktop
