#include "desktop/qt_dialogs.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtMath>

#include "desktop/geometry.h"
#include "desktop/in_box_window.h"
#include "desktop/window_host.h"

namespace desktop {

using forms::Answer;
using forms::BoxStyle;

namespace {

// The widest a box's text runs before it wraps, in characters of running text.
constexpr int kTextWidthInCharacters = 64;
// The width of an input box's entry, in average characters.
constexpr int kInputWidthInCharacters = 56;
// Room a window manager's title bar takes besides the title: the window's
// icon, its buttons and their spacing.
constexpr int kTitleBarButtonsWidth = 96;

// The mean width of a character of running text. The font's own average
// counts every glyph, capitals and figures alike, and so says little about
// how wide a sentence runs.
qreal RunningTextCharacterWidth(const QFont& font)
{
    static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    return QFontMetricsF(font).horizontalAdvance(kLetters) / kLetters.size();
}

int TextWidthLimit(const QWidget& box)
{
    int limit = qCeil(RunningTextCharacterWidth(box.font()) * kTextWidthInCharacters);
    if (const QScreen* screen = box.screen()) {
        limit = std::min(limit, screen->availableGeometry().width() / 2);
    }
    return limit;
}

// The narrowest width at which a wrapped label needs no more lines than at
// `limit`: the lines come out of even length, and a paragraph's last word
// does not stand alone on its line.
int EvenWrapWidth(QLabel& label, int limit)
{
    label.setWordWrap(true);
    const int lines = label.heightForWidth(limit);
    int narrow = std::min(label.minimumSizeHint().width(), limit);
    int wide = limit;
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (label.heightForWidth(middle) <= lines) {
            wide = middle;
        } else {
            narrow = middle + 1;
        }
    }
    return wide;
}

// The width of a label for its text, its word wrap set to match: one line
// per paragraph when every paragraph fits within the limit, else wrapped at
// an even width.
int FitLabelText(QLabel& label, int limit)
{
    label.setWordWrap(false);
    const int natural = label.sizeHint().width();
    return natural <= limit ? natural : EvenWrapWidth(label, limit);
}

// The narrowest a window may be for its title to show whole: window
// managers draw titles bold, in their own face of about the desktop's size.
int TitleWidth(const QWidget& window)
{
    QFont font = window.font();
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (QFontInfo(desktop).pixelSize() > QFontInfo(font).pixelSize()) {
        font = desktop;
    }
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarButtonsWidth;
}

// A box with no title of its own carries the program's name, not what the
// window manager would make up (the executable's file name).
QString BoxTitle(const std::string& title)
{
    return title.empty() ? QGuiApplication::applicationDisplayName() : ToQString(title);
}

// A message box whose text width is the program's: Qt's own choice wraps at
// a fixed width, which can leave a paragraph's last word on a line of its own.
class ProgramMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    // Qt sizes the box again on these; the program's size follows.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest) {
            fitText();
        }
        return handled;
    }
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        fitText();
    }

  private:
    void fitText()
    {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr || layout() == nullptr) {
            return;
        }
        if (fittedWidth_ < 0) {
            fittedWidth_ = FitLabelText(*label, TextWidthLimit(*this));
            wraps_ = label->wordWrap();
        }
        label->setWordWrap(wraps_);
        label->setFixedWidth(fittedWidth_);
        layout()->activate();
        // The room a longer title needs goes to the right of the text.
        layout()->setAlignment(label, Qt::AlignLeft);
        const int width = std::max(layout()->totalMinimumSize().width(), TitleWidth(*this));
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
        // Qt's own sizing reacts to these; the size is final.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    int fittedWidth_ = -1;
    bool wraps_ = false;
};

} // namespace

BoxLayout LayoutOf(BoxStyle style)
{
    using M = QMessageBox;
    switch (style) {
    case BoxStyle::Information:
        return {M::Information, M::Ok, M::Ok};
    case BoxStyle::Exclamation:
        return {M::Warning, M::Ok, M::Ok};
    case BoxStyle::Critical:
        return {M::Critical, M::Ok, M::Ok};
    case BoxStyle::QuestionOk:
        return {M::Question, M::Ok, M::Ok};
    case BoxStyle::PlainOk:
        return {M::NoIcon, M::Ok, M::Ok};
    case BoxStyle::YesNo:
        return {M::NoIcon, M::Yes | M::No, M::Yes};
    case BoxStyle::QuestionYesNo:
        return {M::Question, M::Yes | M::No, M::Yes};
    case BoxStyle::QuestionYesNoDefaultNo:
        return {M::Question, M::Yes | M::No, M::No};
    case BoxStyle::OkCancel:
        return {M::NoIcon, M::Ok | M::Cancel, M::Ok};
    }
    return {M::NoIcon, M::Ok, M::Ok};
}

Answer AnswerOf(QMessageBox::StandardButton button, BoxStyle style)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    const QMessageBox::StandardButtons buttons = LayoutOf(style).buttons;
    if (buttons & QMessageBox::No) {
        return Answer::No;
    }
    if (buttons & QMessageBox::Cancel) {
        return Answer::Cancel;
    }
    return Answer::Ok;
}

Answer QtDialogs::messageBox(const std::string& text, const std::string& title, BoxStyle style)
{
    const WindowHost::ModalScope modal(host_);
    const BoxLayout layout = LayoutOf(style);
    const QPointer<QWidget> owner = host_.dialogParent();
    ProgramMessageBox box(owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(BoxTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setIcon(layout.icon);
    box.setStandardButtons(layout.buttons);
    box.setDefaultButton(layout.defaultButton);
    box.exec();
    WindowHost::ReturnFocus(owner);
    return AnswerOf(box.standardButton(box.clickedButton()), style);
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText, int leftTwips, int topTwips)
{
    const WindowHost::ModalScope modal(host_);
    const QPointer<QWidget> owner = host_.dialogParent();
    QInputDialog box(owner);
    box.setObjectName(QStringLiteral("inputBox"));
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(BoxTitle(title));
    box.setLabelText(ToQString(prompt));
    box.setTextValue(ToQString(defaultText));
    // Every input box has one width, set by its entry, as the box sizes itself
    // to what it holds; a prompt longer than that wraps within it.
    const int width = QFontMetrics(box.font()).averageCharWidth() * kInputWidthInCharacters;
    if (auto* entry = box.findChild<QLineEdit*>()) {
        entry->setMinimumWidth(width);
    }
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        if (label->sizeHint().width() > width) {
            label->setWordWrap(true);
            label->setFixedHeight(label->heightForWidth(width));
        }
    }
    box.adjustSize();
    QPoint place(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Keep the whole box on the screen.
        const QRect area = screen->availableGeometry();
        place.setX(
            std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - box.width())));
        place.setY(
            std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - box.height())));
    }
    box.move(place);
    const bool accepted = box.exec() == QDialog::Accepted;
    WindowHost::ReturnFocus(owner);
    return accepted ? ToStdString(box.textValue()) : std::string();
}

void QtDialogs::showOneValueDialog(forms::OneValueDialog& dialog)
{
    const WindowHost::ModalScope modal(host_);
    const QPointer<QWidget> owner = host_.dialogParent();
    {
        InBoxWindow window(dialog, owner);
        // A box its logic shows stands over the dialog.
        const WindowHost::OwnerScope boxes(host_, &window);
        window.run();
    }
    WindowHost::ReturnFocus(owner);
}

} // namespace desktop
