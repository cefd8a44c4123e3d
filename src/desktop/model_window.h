// What the program's windows share on Qt: their window model shown on a
// top-level window, and the skeleton of a hosted window over its logic.
#pragma once

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "desktop/adapters.h"
#include "desktop/keys.h"
#include "desktop/window_host.h"
#include "forms/controls.h"

namespace desktop {

// The window's own name, which its Qt window takes too.
const char* WindowName(forms::WindowId id);

// Where a window's controls reach, from the top-left corner of its inside.
forms::Rect ControlsExtent(const std::vector<const forms::Rect*>& controls);

class WindowModelView : public QObject {
  public:
    // `canvas` is the window's inside below its menu bar, if it has one.
    WindowModelView(QWidget* window, QWidget* canvas);

    // Caption, background, outer size and place. The inside is never smaller
    // than the controls need, so that a title bar or menu bar that takes more
    // room than the designed window allowed cuts nothing off. Only a new
    // place from the logic moves the window; the user may drag it. Without
    // `controls` the outer size alone counts.
    void show(const forms::Window& model, const std::optional<forms::Rect>& controls);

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

// A hosted window over the window logic it owns (`Logic`, made with the
// window): the logic's load and unload, its model shown through the
// bindings, the close box and every key sent to the logic, and each event
// run through ForwardEvent. `QtWindow` is QWidget, or QMainWindow for a
// window with a menu bar, whose controls then sit on a central canvas.
template <typename QtWindow, typename Logic>
class LogicWindow : public QtWindow, public HostedWindow {
  public:
    QWidget* widget() override { return this; }
    void load() override
    {
        logic_->load();
        refresh();
    }
    // The bindings see the unloaded logic too: that stops the timers.
    void unload() override
    {
        logic_->unload();
        bindings_.refresh();
    }
    void refresh() override
    {
        view_->show(logic_->form().window,
                    room_.empty() ? std::nullopt : std::optional(ControlsExtent(room_)));
        bindings_.refresh();
    }

    Logic& logic() { return *logic_; }
    const Logic& logic() const { return *logic_; }
    // The surface the controls sit on, below the menu bar if there is one.
    QWidget* canvas() const { return canvas_; }

  protected:
    template <typename... LogicArgs>
    LogicWindow(forms::WindowId id, WindowHost& host, QWidget* owner, Qt::WindowFlags flags,
                LogicArgs&&... args)
        : QtWindow(owner, flags), host_(host),
          logic_(std::make_unique<Logic>(std::forward<LogicArgs>(args)...)), canvas_(makeCanvas()),
          view_(new WindowModelView(this, canvas_))
    {
        this->setObjectName(QString::fromLatin1(WindowName(id)));
    }

    // The inside keeps room for these controls of the form, however much the
    // title bar and menu bar take; without any the outer size alone counts.
    void keepRoomFor(std::initializer_list<const forms::Rect*> controls) { room_ = controls; }

    // The close box asks the logic, which closes the window or not.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if constexpr (requires(Logic & logic) { logic.closeBox(); }) {
            forward([this] { logic_->closeBox(); });
        }
    }

    // The window sees every key before its controls; a disabled one sees none.
    void previewKeys(void (Logic::*keyDown)(int))
    {
        new KeyPreview(this, [this, keyDown](int code) {
            if (this->isEnabled()) {
                forward([this, keyDown, code] { (logic_.get()->*keyDown)(code); });
            }
            return false;
        });
    }

    // A menu item of the form on `action`, which takes the item's name.
    MenuItemAdapter& bindMenuItem(const forms::MenuItem& model, QAction* action, const char* name)
    {
        action->setObjectName(QString::fromLatin1(name));
        return bindings_.add<MenuItemAdapter>(model, action);
    }
    // One whose click runs `click` of the logic.
    void bindMenuCommand(const forms::MenuItem& model, QAction* action, const char* name,
                         void (Logic::*click)())
    {
        bindMenuItem(model, action, name).onTriggered([this, click] {
            forward([this, click] { (logic_.get()->*click)(); });
        });
    }

    // A timer of the logic; it does not tick while a modal box is up.
    void addTimer(const forms::Timer& model, const char* name, void (Logic::*tick)())
    {
        auto& timer =
            bindings_.add<TimerAdapter>(model, this, [this] { return host_.modalActive(); });
        timer.timer()->setObjectName(QString::fromLatin1(name));
        timer.onTick([this, tick] {
            ForwardEvent(
                *logic_, *this, host_, [this, tick] { (logic_.get()->*tick)(); },
                host_.windowInUse(this));
        });
    }

    // Runs one event of the logic, then every window shows its model again.
    template <typename Event> void forward(Event&& event)
    {
        ForwardEvent(*logic_, *this, host_, std::forward<Event>(event));
    }

    Bindings& bindings() { return bindings_; }

  private:
    QWidget* makeCanvas()
    {
        if constexpr (std::is_base_of_v<QMainWindow, QtWindow>) {
            auto* canvas = new QWidget(this);
            canvas->setObjectName(QStringLiteral("canvas"));
            this->setCentralWidget(canvas);
            return canvas;
        } else {
            return this;
        }
    }

    WindowHost& host_;
    std::unique_ptr<Logic> logic_;
    QWidget* canvas_;
    WindowModelView* view_;
    Bindings bindings_;
    std::vector<const forms::Rect*> room_;
};

} // namespace desktop
