/*
 * Renders a batch of pictures on one worker thread and gives each out once as a pixmap. prepare()
 * and take() both join the worker first, so take() waits for the whole batch, not just its own
 * picture. A miss is drawn on the calling thread.
 */
#include "desktop/artwork_cache.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "desktop/artwork.h"

namespace desktop {

namespace {

// Paints into a QImage, which may be used off the user-interface thread, unlike QPixmap; take()
// converts it.
QImage Render(forms::Artwork artwork, QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintArtwork(painter, artwork, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

ArtworkCache::~ArtworkCache()
{
    // Destroying a joinable std::thread would end the program, and the worker still writes to this
    // object's members.
    finish();
}

void ArtworkCache::prepare(std::vector<Request> requests)
{
    finish();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const qreal ratio = screen->devicePixelRatio();
    worker_ = std::thread([this, requests = std::move(requests), ratio] {
        for (const Request& request : requests) {
            QImage image = Render(request.artwork, request.size, ratio);
            const std::lock_guard lock(mutex_);
            ready_.push_back({request, ratio, std::move(image)});
        }
    });
}

void ArtworkCache::finish()
{
    if (worker_.joinable()) {
        worker_.join();
    }
}

QPixmap ArtworkCache::take(forms::Artwork artwork, QSize size, qreal devicePixelRatio)
{
    finish();
    for (auto it = ready_.begin(); it != ready_.end(); ++it) {
        if (it->request.artwork == artwork && it->request.size == size &&
            qFuzzyCompare(it->ratio, devicePixelRatio)) {
            // The image is moved out, so its entry must go too.
            QPixmap pixmap = QPixmap::fromImage(std::move(it->image));
            ready_.erase(it);
            return pixmap;
        }
    }
    return QPixmap::fromImage(Render(artwork, size, devicePixelRatio));
}

} // namespace desktop
