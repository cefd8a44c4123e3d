#include "desktop/qt_dialogs.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "desktop/geometry.h"
#include "desktop/one_value_window.h"
#include "desktop/window_host.h"

namespace desktop {

using forms::Answer;
using forms::BoxStyle;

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
    QMessageBox box(host_.dialogParent());
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(ToQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setIcon(layout.icon);
    box.setStandardButtons(layout.buttons);
    box.setDefaultButton(layout.defaultButton);
    box.exec();
    return AnswerOf(box.standardButton(box.clickedButton()), style);
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText, int leftTwips, int topTwips)
{
    const WindowHost::ModalScope modal(host_);
    QInputDialog box(host_.dialogParent());
    box.setObjectName(QStringLiteral("inputBox"));
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(ToQString(title));
    box.setLabelText(ToQString(prompt));
    box.setTextValue(ToQString(defaultText));
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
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
    if (box.exec() != QDialog::Accepted) {
        return {};
    }
    return ToStdString(box.textValue());
}

void QtDialogs::showOneValueDialog(forms::OneValueDialog& dialog)
{
    const WindowHost::ModalScope modal(host_);
    OneValueWindow window(dialog, host_.dialogParent());
    window.run();
}

} // namespace desktop
