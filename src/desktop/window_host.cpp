/*
 * Keeps the open windows in a map by id and takes each through creation, load, refresh, show and
 * unload. A window is made on its first show by the factory registered for its id, as a child of
 * one hidden owner widget, which deletes whatever is left when everything closes. Two lists of
 * guarded pointers run beside the map: a stack of windows whose events are running, which picks
 * the parent for boxes, and a recency list fed by show and by activation events. Closing takes a
 * window off the map before its unload, so code run by the unload no longer finds it.
 */
#include "desktop/window_host.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <vector>

namespace desktop {

// Notes a hosted window as the one in use when the user or the window
// manager activates it.
class ActivationWatch : public QObject {
  public:
    ActivationWatch(QWidget* window, WindowHost& host) : QObject(window), host_(host)
    {
        // The watch is also the window's child, so it is deleted with the window and the filter
        // needs no removal.
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            host_.markInUse(static_cast<QWidget*>(watched));
        }
        // False passes the event on, so the window still handles its own activation.
        return false;
    }

  private:
    WindowHost& host_;
};

WindowHost::WindowHost() : owner_(std::make_unique<QWidget>()) {}

WindowHost::~WindowHost()
{
    // Harmless after an earlier closeAll: the map is then empty and the owner already null.
    closeAll();
}

void WindowHost::registerWindow(forms::WindowId id, Factory factory)
{
    factories_[id] = std::move(factory);
}

void WindowHost::show(forms::WindowId id)
{
    HostedWindow* window = find(id);
    if (window == nullptr) {
        const auto factory = factories_.find(id);
        // The owner is null once closeAll has run, so no window can be opened after that.
        if (factory == factories_.end() || owner_ == nullptr) {
            return;
        }
        window = factory->second(owner_.get());
        if (window == nullptr) {
            return;
        }
        // Entered before the load, so that the load can find or close its own window through the
        // host.
        open_[id] = window;
        new ActivationWatch(window->widget(), *this);
        const OwnerScope owner(*this, window->widget());
        window->load();
        // Compares pointers rather than testing for null: a load that closed this window and
        // opened another under the same id must stop here too.
        if (find(id) != window) {
            return; // the load closed it again
        }
    }
    window->refresh();
    QWidget* widget = window->widget();
    widget->show();
    widget->raise();
    widget->activateWindow();
    markInUse(widget);
}

void WindowHost::hide(forms::WindowId id)
{
    if (HostedWindow* window = find(id)) {
        window->widget()->hide();
    }
}

void WindowHost::setEnabled(forms::WindowId id, bool enabled)
{
    if (HostedWindow* window = find(id)) {
        window->widget()->setEnabled(enabled);
    }
}

void WindowHost::close(forms::WindowId id)
{
    const auto it = open_.find(id);
    if (it == open_.end()) {
        return;
    }
    HostedWindow* window = it->second;
    open_.erase(it);
    window->unload();
    window->widget()->hide();
    window->widget()->deleteLater();
    // Tested after the unload, so a window that the unload opens keeps the program running.
    if (open_.empty() && exitWhenLastClosed_) {
        // exit() leaves the event loop without sending close events.
        QCoreApplication::exit(0);
    }
}

void WindowHost::closeAll()
{
    // The windows are copied out and the map emptied first, so an unload that calls close cannot
    // disturb the loop or unload a window twice.
    std::vector<HostedWindow*> windows;
    for (const auto& [id, window] : open_) {
        windows.push_back(window);
    }
    open_.clear();
    for (HostedWindow* window : windows) {
        window->unload();
    }
    owner_.reset();
}

HostedWindow* WindowHost::find(forms::WindowId id) const
{
    const auto it = open_.find(id);
    return it == open_.end() ? nullptr : it->second;
}

void WindowHost::refreshAll(const HostedWindow* done)
{
    // A refresh can close nothing, but copy in case a window's refresh
    // ever reaches the host.
    std::vector<HostedWindow*> windows;
    for (const auto& [id, window] : open_) {
        if (window != done) {
            windows.push_back(window);
        }
    }
    for (HostedWindow* window : windows) {
        window->refresh();
    }
}

QWidget* WindowHost::dialogParent() const
{
    // A window that an event hid or closed, or one not shown yet (its load
    // runs), leaves its boxes to the window whose event opened it.
    for (auto owner = owners_.rbegin(); owner != owners_.rend(); ++owner) {
        if (*owner != nullptr && (*owner)->isVisible()) {
            return *owner;
        }
    }
    // One pass serves both fallbacks: an active window returns at once, while the first visible
    // one in id order is kept for the end.
    QWidget* visible = nullptr;
    for (const auto& [id, window] : open_) {
        QWidget* widget = window->widget();
        if (widget->isActiveWindow()) {
            return widget;
        }
        if (visible == nullptr && widget->isVisible()) {
            visible = widget;
        }
    }
    return visible;
}

void WindowHost::markInUse(QWidget* window)
{
    // Removing the old entry keeps each window listed once: with A, B, C in the list, marking A
    // gives B, C, A. Entries of deleted windows go at the same time.
    std::erase_if(inUse_, [window](const QPointer<QWidget>& used) {
        return used.isNull() || used == window;
    });
    inUse_.emplace_back(window);
}

QWidget* WindowHost::windowInUse(QWidget* fallback) const
{
    const auto used = std::find_if(inUse_.rbegin(), inUse_.rend(), [](const QPointer<QWidget>& w) {
        return !w.isNull() && w->isVisible();
    });
    return used != inUse_.rend() ? used->data() : fallback;
}

void WindowHost::ReturnFocus(QWidget* owner)
{
    if (owner == nullptr || !owner->isVisible()) {
        return;
    }
    owner->raise();
    owner->activateWindow();
    if (QWidget* focus = owner->focusWidget()) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

WindowHost::OwnerScope::OwnerScope(WindowHost& host, QWidget* window) : host_(host)
{
    host_.owners_.emplace_back(window);
}

WindowHost::OwnerScope::~OwnerScope()
{
    // Removes the last entry whatever it is, so scopes must end in the reverse order of their
    // start, as local variables do.
    host_.owners_.pop_back();
}

WindowHost::ModalScope::ModalScope(WindowHost& host) : host_(host)
{
    // The event that raises a box refreshes the windows only when it ends, so they are refreshed
    // here to show current values behind the box.
    host_.refreshAll();
    // A count, not a flag: when the inner of two nested boxes closes, it drops from 2 to 1 and the
    // timers stay held.
    ++host_.modalDepth_;
}

WindowHost::ModalScope::~ModalScope()
{
    --host_.modalDepth_;
}

} // namespace desktop
