// A picture control: draws its artwork from a cached pixmap and reports
// clicks and mouse moves. A picture that takes the focus shows a frame and
// takes Enter and Space as a click.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "forms/controls.h"

namespace desktop {

class ArtworkCache;

class PictureWidget : public QWidget {
    Q_OBJECT
  public:
    explicit PictureWidget(QWidget* parent = nullptr);

    void setArtwork(forms::Artwork artwork);
    forms::Artwork artwork() const { return artwork_; }
    void setHandCursor(bool hand);
    // Where the picture comes from when it is first painted: pictures that a
    // window has prepared ahead; without one it is drawn then.
    void setSource(ArtworkCache* source) { source_ = source; }
    // The pixmap that paintEvent draws; rendered on first use.
    const QPixmap& pixmap();

  signals:
    void clicked();
    void mouseMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    forms::Artwork artwork_ = forms::Artwork::None;
    ArtworkCache* source_ = nullptr;
    QPixmap cache_;
    bool pressed_ = false;
};

} // namespace desktop
