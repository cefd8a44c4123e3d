/*
 * Translates Qt keys into the window logic's codes and lets one window see its key presses first.
 * KeyPreview watches the events of the whole application, picks out the press at the widget that
 * receives it first, and hands its code to the handler, whose answer decides whether the control
 * still gets the key. Keys without a code pass on untouched.
 */
#include "desktop/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>

#include "forms/ports.h"

namespace desktop {

namespace {

// A run of Qt keys whose codes are consecutive too. Both ends are included, so a single key has
// the same first and last.
struct KeyRange {
    int firstQtKey;
    int lastQtKey;
    int firstCode;
};

constexpr std::array kKeyRanges{
    KeyRange{Qt::Key_Backspace, Qt::Key_Backspace, forms::kKeyBackspace},
    KeyRange{Qt::Key_Tab, Qt::Key_Tab, 9},
    KeyRange{Qt::Key_Return, Qt::Key_Return, 13},
    KeyRange{Qt::Key_Enter, Qt::Key_Enter, 13},
    KeyRange{Qt::Key_Shift, Qt::Key_Shift, 16},
    KeyRange{Qt::Key_Control, Qt::Key_Control, 17},
    KeyRange{Qt::Key_Alt, Qt::Key_Alt, 18},
    KeyRange{Qt::Key_Pause, Qt::Key_Pause, 19},
    KeyRange{Qt::Key_CapsLock, Qt::Key_CapsLock, 20},
    KeyRange{Qt::Key_Escape, Qt::Key_Escape, forms::kKeyEscape},
    KeyRange{Qt::Key_Space, Qt::Key_Space, 32},
    KeyRange{Qt::Key_PageUp, Qt::Key_PageUp, 33},
    KeyRange{Qt::Key_PageDown, Qt::Key_PageDown, 34},
    KeyRange{Qt::Key_End, Qt::Key_End, 35},
    KeyRange{Qt::Key_Home, Qt::Key_Home, 36},
    KeyRange{Qt::Key_Left, Qt::Key_Left, 37},
    KeyRange{Qt::Key_Up, Qt::Key_Up, 38},
    KeyRange{Qt::Key_Right, Qt::Key_Right, 39},
    KeyRange{Qt::Key_Down, Qt::Key_Down, 40},
    KeyRange{Qt::Key_Insert, Qt::Key_Insert, 45},
    KeyRange{Qt::Key_Delete, Qt::Key_Delete, 46},
    KeyRange{Qt::Key_0, Qt::Key_9, 48},
    KeyRange{Qt::Key_A, Qt::Key_Z, 65},
    KeyRange{Qt::Key_F1, Qt::Key_F24, 112},
};

} // namespace

// Adds the key's distance from the start of its range to the range's first code: F9 lies 8 after
// F1, so it gives 112 + 8 = 120.
int KeyCode(int qtKey)
{
    for (const KeyRange& range : kKeyRanges) {
        if (qtKey >= range.firstQtKey && qtKey <= range.lastQtKey) {
            return range.firstCode + (qtKey - range.firstQtKey);
        }
    }
    return 0;
}

bool IsPressKey(const QKeyEvent& event)
{
    const int key = event.key();
    // The keypad's Enter comes with the keypad flag and no other modifier.
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

KeyPreview::KeyPreview(QWidget* window, std::function<bool(int)> handler)
    : QObject(window), window_(window), handler_(std::move(handler))
{
    // The filter sits on the application because one on the window would miss keys delivered
    // straight to its child controls.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Qt also passes a press through the QWindow behind the window, which is not a widget;
    // counting it would report the key twice.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    // A key travels from the focused control up to its parents; the window
    // sees it once, at the control that receives it first.
    QWidget* receiver = window_->focusWidget() != nullptr ? window_->focusWidget() : window_;
    if (watched != receiver || receiver->window() != window_) {
        return false;
    }
    const int code = KeyCode(static_cast<QKeyEvent*>(event)->key());
    // A key with code 0 never reaches the handler.
    return code != 0 && handler_(code);
}

} // namespace desktop
