// Pictures rendered ahead, off the user-interface thread, while a window
// builds its controls; a picture widget then takes its ready image.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <mutex>
#include <thread>
#include <vector>

#include "forms/controls.h"

namespace desktop {

class ArtworkCache {
  public:
    struct Request {
        forms::Artwork artwork;
        QSize size;
    };

    ArtworkCache() = default;
    ~ArtworkCache();
    ArtworkCache(const ArtworkCache&) = delete;
    ArtworkCache& operator=(const ArtworkCache&) = delete;

    // Starts rendering the pictures at the primary screen's pixel ratio.
    void prepare(std::vector<Request> requests);
    // The picture, from the prepared ones when one matches, else drawn now.
    QPixmap take(forms::Artwork artwork, QSize size, qreal devicePixelRatio);

  private:
    struct Ready {
        Request request;
        qreal ratio;
        QImage image;
    };
    void finish();

    std::thread worker_;
    std::mutex mutex_;
    std::vector<Ready> ready_;
};

} // namespace desktop
