/*
 * Runs a forms::OneValueDialog as a modal Qt dialog. After run has loaded and drawn the logic,
 * user events go through forward, which copies the edit's text and selection into the logic, runs
 * the event, and then redraws or ends the modal loop. The logic's isOpen alone decides when the
 * dialog ends; the button, Esc and the close box are requests to it. Since text and selection live
 * on both sides, they must be passed in before an event and drawn back after it.
 */
#include "desktop/in_box_window.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "desktop/geometry.h"
#include "desktop/keys.h"
#include "desktop/model_window.h"
#include "desktop/picture_widget.h"
#include "desktop/routed_line_edit.h"

namespace desktop {

InBoxWindow::InBoxWindow(forms::OneValueDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialog_(dialog), text1_(new CharFilterLineEdit(this)), picture1_(new PictureWidget(this)),
      command1_(new QPushButton(this)),
      keys_(new KeyPreview(this,
                           [this](int code) {
                               // The logic hears the key first. If that closed the dialog, the
                               // true returned below keeps the key from the focused control;
                               // otherwise the control gets it as well.
                               forward([this, code] { dialog_.keyDown(code); });
                               return !dialog_.isOpen();
                           })),
      view_(new WindowModelView(this, this))
{
    setObjectName(QStringLiteral("InBox"));
    setModal(true);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto& label1 = bindings_.add<LabelAdapter>(dialog_.label1(), this);
    label1.widget()->setObjectName(QStringLiteral("Label1"));
    auto& label2 = bindings_.add<LabelAdapter>(dialog_.label2(), this);
    label2.widget()->setObjectName(QStringLiteral("Label2"));

    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setCharHandler([this](char c) { forward([this, c] { dialog_.keyPressText1(c); }); });
    // The edit has already changed by itself, so an empty event is enough: forward carries the new
    // text into the logic and redraws.
    connect(text1_, &CharFilterLineEdit::userChanged, this, [this] { forward([] {}); });
    text1_->installEventFilter(this);

    picture1_->setObjectName(QStringLiteral("Picture1"));
    command1_->setObjectName(QStringLiteral("Command1"));
    // An auto-default button in a QDialog is clicked by Enter pressed in another control, here the
    // edit.
    command1_->setAutoDefault(false);
    PressOnEnter(command1_);
    command1_->setFocusPolicy(Qt::TabFocus);
    connect(command1_, &QPushButton::clicked, this, [this] {
        forward([this] { dialog_.clickCommand1(); });
        // When the logic keeps the dialog open, the user goes on in the edit. The button may hold
        // the focus if it was reached with Tab; a mouse click does not give it the focus.
        if (dialog_.isOpen() && !text1_->hasFocus()) {
            text1_->setFocus(Qt::OtherFocusReason);
        }
    });
}

InBoxWindow::~InBoxWindow() = default;

void InBoxWindow::run()
{
    running_ = true;
    dialog_.load();
    refresh();
    // Loading may leave the dialog closed. exec must not start then, because forward ignores
    // events of a closed dialog and would never call done.
    if (dialog_.isOpen()) {
        text1_->setFocus(Qt::OtherFocusReason);
        exec();
    }
    running_ = false;
}

// Brings the logic up to date with the edit. With "120" in it and "20" selected the logic gets
// start 1 and length 2; with nothing selected and the cursor at the end it gets 3 and 0.
void InBoxWindow::passSelection()
{
    const QString text = text1_->text();
    if (ToQString(dialog_.text1().text) != text) {
        dialog_.setText1(ToStdString(text));
    }
    if (text1_->hasSelectedText()) {
        dialog_.setSelection(static_cast<int>(text1_->selectionStart()),
                             static_cast<int>(text1_->selectedText().size()));
    } else {
        dialog_.setSelection(static_cast<int>(text1_->cursorPosition()), 0);
    }
}

template <typename Event> void InBoxWindow::forward(Event&& event)
{
    // Drops late events, such as a queued focus call that arrives after the dialog has closed.
    if (!dialog_.isOpen()) {
        return;
    }
    passSelection();
    event();
    if (!dialog_.isOpen()) {
        if (isVisible()) {
            done(QDialog::Accepted);
        }
        return;
    }
    refresh();
}

void InBoxWindow::refresh()
{
    // The inside holds every control, also once the window manager's frame
    // has taken its share of the designed outer size.
    view_->show(dialog_.window(), ControlsExtent({&dialog_.label1().rect, &dialog_.label2().rect,
                                                  &dialog_.text1().rect, &dialog_.picture1().rect,
                                                  &dialog_.command1().rect}));

    bindings_.refresh();
    const forms::TextBox& box = dialog_.text1();
    const QString text = ToQString(box.text);
    // QLineEdit::setText clears the undo history and moves the cursor to the end, so an unchanged
    // text is left alone.
    if (text1_->text() != text) {
        text1_->setText(text);
    }
    // The start is limited to the text first, then the length to what remains: in a text of 3
    // characters, start 2 and length 5 become 2 and 1.
    const int start = std::clamp(dialog_.selectionStart(), 0, static_cast<int>(text.size()));
    const int length =
        std::clamp(dialog_.selectionLength(), 0, static_cast<int>(text.size()) - start);
    if (length > 0) {
        text1_->setSelection(start, length);
    } else {
        text1_->setCursorPosition(start);
    }
    text1_->setAlignment(ToQtAlignment(box.align));
    text1_->setEnabled(box.enabled);
    Place(text1_, box.rect, box.visible);

    const forms::PictureButton& picture = dialog_.picture1();
    picture1_->setArtwork(picture.picture);
    Place(picture1_, picture.rect, picture.visible);

    const forms::CommandButton& button = dialog_.command1();
    command1_->setText(ToQString(button.caption));
    command1_->setEnabled(button.enabled);
    Place(command1_, button.rect, button.visible);
}

void InBoxWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // Outside run there is no modal loop to end, so the request goes no further.
    if (running_) {
        forward([this] { dialog_.closeBox(); });
    }
}

void InBoxWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc reaches the window logic through the key preview only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool InBoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text1_ && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching back to the window or closing a popup only returns the focus the edit had
        // before. Such a return does not count as entering it, and the user's selection stays.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // After the edit has taken the focus, so the preset selection stays.
            QMetaObject::invokeMethod(
                this, [this] { forward([this] { dialog_.gotFocusText1(); }); },
                Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace desktop
