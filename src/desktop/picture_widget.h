// A picture control: draws its artwork from a cached pixmap and reports
// clicks and mouse moves.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "forms/controls.h"

namespace desktop {

class PictureWidget : public QWidget {
    Q_OBJECT
  public:
    explicit PictureWidget(QWidget* parent = nullptr);

    void setArtwork(forms::Artwork artwork);
    forms::Artwork artwork() const { return artwork_; }
    void setHandCursor(bool hand);
    void setBackground(const QColor& colour);
    // The pixmap that paintEvent draws; rendered on first use.
    const QPixmap& pixmap();

  signals:
    void clicked();
    void mouseMoved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    forms::Artwork artwork_ = forms::Artwork::None;
    QColor background_;
    QPixmap cache_;
    bool pressed_ = false;
};

} // namespace desktop
