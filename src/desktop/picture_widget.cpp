#include "desktop/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "desktop/artwork.h"
#include "desktop/artwork_cache.h"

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
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

} // namespace desktop
