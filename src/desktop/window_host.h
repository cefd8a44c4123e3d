// Owns the program's windows: each joins a window logic object and its Qt
// window, is created when first shown and goes away when closed.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/ports.h"

namespace desktop {

// Implemented by every Qt window class of the program.
class HostedWindow {
  public:
    virtual ~HostedWindow() = default;
    virtual QWidget* widget() = 0;
    // The window logic's load, run once when the window is opened.
    virtual void load() = 0;
    // The window is going away: its logic unloads and its timers stop.
    virtual void unload() = 0;
    // The widgets re-read their models.
    virtual void refresh() = 0;
};

class WindowHost {
  public:
    // Makes the window as a child of `owner`, with the Qt::Window flag, so
    // that Qt's parent ownership deletes it.
    using Factory = std::function<HostedWindow*(QWidget* owner)>;

    WindowHost();
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    void registerWindow(forms::WindowId id, Factory factory);

    // Opens the window (creating and loading it) or shows it again.
    void show(forms::WindowId id);
    void hide(forms::WindowId id);
    // A disabled window takes no mouse clicks and no keys.
    void setEnabled(forms::WindowId id, bool enabled);
    // Unloads the window; the Qt window is deleted once the event that
    // asked for it has ended, so this is safe from the window's own handlers.
    void close(forms::WindowId id);
    // Unloads and deletes every window now (the end of the program).
    void closeAll();

    HostedWindow* find(forms::WindowId id) const;
    // Every window but `done`, which has just shown its models.
    void refreshAll(const HostedWindow* done = nullptr);
    // The window a modal box belongs to: the innermost visible window whose
    // event (or load) is running, as that is the window the user works in;
    // else the active one, else any visible one.
    QWidget* dialogParent() const;
    // The window the user works in: the one last shown or activated that is
    // still visible, else `fallback`. A timer's tick shows its boxes there,
    // as no command of the user's says which window asks.
    QWidget* windowInUse(QWidget* fallback) const;
    // Makes a box's owner the active window again once the box has gone, with
    // the keyboard focus where it was: without a window manager nothing else
    // takes the focus back from the root window.
    static void ReturnFocus(QWidget* owner);

    // While one lives, boxes belong to `window` (a window running an event of
    // its logic, or a modal dialog of the program).
    class OwnerScope {
      public:
        OwnerScope(WindowHost& host, QWidget* window);
        ~OwnerScope();
        OwnerScope(const OwnerScope&) = delete;
        OwnerScope& operator=(const OwnerScope&) = delete;

      private:
        WindowHost& host_;
    };

    // Modal boxes: while one is up the windows' timers do not tick.
    bool modalActive() const { return modalDepth_ > 0; }
    class ModalScope {
      public:
        explicit ModalScope(WindowHost& host);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        WindowHost& host_;
    };

    // Whether closing the last window ends the event loop (on by default).
    void setExitWhenLastClosed(bool exit) { exitWhenLastClosed_ = exit; }

  private:
    std::unique_ptr<QWidget> owner_;
    std::map<forms::WindowId, Factory> factories_;
    std::map<forms::WindowId, HostedWindow*> open_;
    // Innermost last; a window deleted meanwhile reads as null.
    std::vector<QPointer<QWidget>> owners_;
    // The hosted windows in the order they were last shown or activated.
    std::vector<QPointer<QWidget>> inUse_;
    void markInUse(QWidget* window);
    friend class ActivationWatch;
    int modalDepth_ = 0;
    bool exitWhenLastClosed_ = true;
};

// Runs one event of a window logic, then the window and every other window
// show their models again. Nothing runs once the logic has unloaded.
// Its boxes belong to `owner`, by default the window itself.
template <typename Logic, typename Event>
void ForwardEvent(Logic& logic, HostedWindow& window, WindowHost& host, Event&& event,
                  QWidget* owner = nullptr)
{
    if (!logic.isLoaded()) {
        return;
    }
    {
        const WindowHost::OwnerScope scope(host, owner != nullptr ? owner : window.widget());
        event();
    }
    if (logic.isLoaded()) {
        window.refresh();
    }
    host.refreshAll(&window);
}

} // namespace desktop
