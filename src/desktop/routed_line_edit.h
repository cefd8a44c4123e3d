// Line edits whose typed and pasted text all goes through one function, so a
// box can filter what the user enters without touching text set by code.
#pragma once

#include <QLineEdit>
#include <functional>

namespace desktop {

class RoutedLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit RoutedLineEdit(QWidget* parent = nullptr);

    // Enters text as the user would: replaces the selection, subject to the
    // box's filter. Typing, pasting, dropping and input methods all end here.
    void enterText(const QString& text);

  protected:
    virtual void enterFiltered(const QString& text) = 0;
    // Keys that enter no text (editing and navigation keys).
    virtual void otherKey(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

// A data-table box: a maximum length limits what is typed or pasted, never
// what the program writes into the box. A box the focus leaves shows its
// text from the start again, as a long number reads from its first digit.
class LimitedLineEdit : public RoutedLineEdit {
    Q_OBJECT
  public:
    explicit LimitedLineEdit(QWidget* parent = nullptr) : RoutedLineEdit(parent) {}

    void setTypedLimit(int limit) { limit_ = limit; }
    int typedLimit() const { return limit_; }

  protected:
    void enterFiltered(const QString& text) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int limit_ = 0;
};

// The one-value dialog's entry box: each typed or pasted character, and
// Backspace and Enter (codes 8 and 13), go to the window logic, which applies
// what it takes to its model; the window then shows the model again. Other
// editing keys edit the box as usual.
class CharFilterLineEdit : public RoutedLineEdit {
    Q_OBJECT
  public:
    using CharHandler = std::function<void(char)>;

    explicit CharFilterLineEdit(QWidget* parent = nullptr) : RoutedLineEdit(parent) {}
    void setCharHandler(CharHandler handler) { handler_ = std::move(handler); }

  signals:
    // The user edited the box without a character (Delete, cut, undo).
    void userChanged();

  protected:
    void enterFiltered(const QString& text) override;
    void otherKey(QKeyEvent* event) override;

  private:
    void pass(char c)
    {
        if (handler_) {
            handler_(c);
        }
    }
    CharHandler handler_;
};

} // namespace desktop
