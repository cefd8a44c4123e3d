// The one-value dialog on Qt: a modal window that draws a
// forms::OneValueDialog and forwards its events.
#pragma once

#include <QDialog>

#include "desktop/adapters.h"
#include "forms/ports.h"

class QLabel;
class QPushButton;

namespace desktop {

class CharFilterLineEdit;
class KeyPreview;
class PictureWidget;
class WindowModelView;

class InBoxWindow : public QDialog {
    Q_OBJECT
  public:
    InBoxWindow(forms::OneValueDialog& dialog, QWidget* parent);
    ~InBoxWindow() override;

    // Loads the dialog and runs it modally until it is no longer open.
    void run();
    void refresh();

    CharFilterLineEdit* entryBox() const { return text1_; }
    QPushButton* okButton() const { return command1_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  public slots:
    void reject() override {} // Esc and the close box go to the window logic

  private:
    void passSelection();
    // Runs one event of the dialog's logic, then redraws or ends the dialog.
    template <typename Event> void forward(Event&& event);

    forms::OneValueDialog& dialog_;
    Bindings bindings_;
    CharFilterLineEdit* text1_;
    PictureWidget* picture1_;
    QPushButton* command1_;
    KeyPreview* keys_;
    WindowModelView* view_;
    bool running_ = false;
};

} // namespace desktop
