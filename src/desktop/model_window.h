// What the start screen, the about box and the explanation window share on
// Qt: their window model shown on a top-level window.
#pragma once

#include <QObject>
#include <QSize>
#include <initializer_list>

#include "desktop/window_host.h"
#include "forms/controls.h"

namespace desktop {

// Where a window's controls reach, from the top-left corner of its inside.
forms::Rect ControlsExtent(std::initializer_list<forms::Rect> controls);

class WindowModelView : public QObject {
  public:
    // `canvas` is the window's inside below its menu bar, if it has one.
    WindowModelView(QWidget* window, QWidget* canvas);

    // Caption, background, outer size and place. The inside is never smaller
    // than the controls need, so that a title bar or menu bar that takes more
    // room than the designed window allowed cuts nothing off. Only a new
    // place from the logic moves the window; the user may drag it.
    void show(const forms::Window& model, const forms::Rect& controls);

  protected:
    // Fits the outer size again when the window is shown or moved: the
    // frame may be known only then.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fit();

    QWidget* window_;
    QWidget* canvas_;
    QSize outer_;
    QSize leastInner_;
    forms::Rect placed_{-1, -1, -1, -1};
};

} // namespace desktop
