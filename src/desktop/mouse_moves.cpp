#include "desktop/mouse_moves.h"

#include <QEvent>
#include <QWidget>

namespace desktop {

namespace {

class MoveWatcher : public QObject {
  public:
    MoveWatcher(QWidget* widget, std::function<void()> handler)
        : QObject(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            handler_();
        }
        return false;
    }

  private:
    std::function<void()> handler_;
};

} // namespace

void WatchMouseMoves(QWidget* widget, std::function<void()> handler)
{
    widget->setMouseTracking(true);
    // Otherwise a control that ignores the move, as buttons do, would pass it
    // to the window's surface, which restores what the control just showed.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    new MoveWatcher(widget, std::move(handler));
}

} // namespace desktop
