// The Dialogs port on Qt: message boxes, the input box and the one-value
// dialog, each modal and shown over the program's windows.
#pragma once

#include <QMessageBox>

#include "forms/ports.h"

namespace desktop {

class WindowHost;

// How a message-box style looks and answers.
struct BoxLayout {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

BoxLayout LayoutOf(forms::BoxStyle style);
// The answer of a button; a box closed without one gives its style's
// negative answer (No, Cancel, or OK when OK is the only button).
forms::Answer AnswerOf(QMessageBox::StandardButton button, forms::BoxStyle style);

class QtDialogs : public forms::Dialogs {
  public:
    explicit QtDialogs(WindowHost& host) : host_(host) {}

    forms::Answer messageBox(const std::string& text, const std::string& title,
                             forms::BoxStyle style) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override;
    void showOneValueDialog(forms::OneValueDialog& dialog) override;

  private:
    WindowHost& host_;
};

} // namespace desktop
