// Keys as the window logic knows them, and the key preview that lets a
// window see every key before the control that has the focus.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace desktop {

// The window logic's code of a Qt key (Esc 27, F9 120, "A" 65, ...), or 0
// for keys the logic has no code for.
int KeyCode(int qtKey);

// Enter, Return or Space with no modifier: what presses a picture or picks
// the current row of a list.
bool IsPressKey(const QKeyEvent& event);

class KeyPreview : public QObject {
  public:
    // The handler gets the code of every key pressed in `window`, before the
    // focused control; it returns true to keep the key from the control.
    KeyPreview(QWidget* window, std::function<bool(int)> handler);
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<bool(int)> handler_;
};

} // namespace desktop
