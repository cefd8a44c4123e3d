/*
 * Takes over the Qt handlers through which a user's text reaches a line edit (keys, context menu,
 * middle click, drop, input method) and leads that text to enterText. A writable box passes it on
 * to enterFiltered, where the subclasses differ: LimitedLineEdit inserts what fits, while
 * CharFilterLineEdit inserts nothing and hands single characters to its handler. Text set by code
 * with setText does not come through here.
 */
#include "desktop/routed_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

namespace desktop {

namespace {

// Text that a key enters, as opposed to shortcuts and editing keys.
bool EntersText(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event.text();
    // Backspace, Return and Escape carry a control character as their text and arrow keys carry
    // none, so they all end up in otherKey.
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

QString ClipboardText(QClipboard::Mode mode)
{
    return QGuiApplication::clipboard()->text(mode);
}

} // namespace

RoutedLineEdit::RoutedLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setDragEnabled(false);
}

void RoutedLineEdit::enterText(const QString& text)
{
    if (!isReadOnly() && isEnabled()) {
        enterFiltered(text);
    }
}

void RoutedLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Must come before the test for text: Ctrl+V would fail that test, and QLineEdit would then
    // paste past the filter.
    if (event->matches(QKeySequence::Paste)) {
        enterText(ClipboardText(QClipboard::Clipboard));
        event->accept();
        return;
    }
    if (EntersText(*event)) {
        enterText(event->text());
        event->accept();
        return;
    }
    otherKey(event);
}

void RoutedLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        const bool paste = action->objectName() == QLatin1String("edit-paste") ||
                           (!pasteKey.isEmpty() && action->text().endsWith(pasteKey));
        if (paste) {
            // Drops QLineEdit's own paste slot, which would otherwise insert the text a second
            // time, unfiltered.
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this] { enterText(ClipboardText(QClipboard::Clipboard)); });
        }
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void RoutedLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // Inserting replaces a selection, so it is cleared first and the middle click only adds
        // text.
        deselect();
        enterText(ClipboardText(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RoutedLineEdit::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasText() || isReadOnly()) {
        event->ignore();
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    enterText(data->text());
    event->acceptProposedAction();
    setFocus(Qt::OtherFocusReason);
}

void RoutedLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Only a finished composition is taken here; while preedit text is being composed, QLineEdit
    // handles the event.
    if (!event->commitString().isEmpty() && event->preeditString().isEmpty() &&
        event->replacementLength() == 0) {
        enterText(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void LimitedLineEdit::enterFiltered(const QString& text)
{
    // A limit of zero or less means no limit.
    if (limit_ <= 0) {
        insert(text);
        return;
    }
    // Selected characters will be replaced, so they do not count. With limit 5, text 1234 and 23
    // selected, kept is 2 and room 3: pasting 98765 inserts 987 and gives 19874. Text written by
    // code may exceed the limit, hence the floor of zero.
    const auto kept = this->text().size() - selectedText().size();
    auto room = std::max<qsizetype>(0, limit_ - kept);
    if (room < text.size() && room > 0 && text.at(room - 1).isHighSurrogate()) {
        --room; // never split a character in two
    }
    const QString fitting = text.left(room);
    // Inserting an empty string would still delete the selection.
    if (!fitting.isEmpty()) {
        insert(fitting);
    }
}

void LimitedLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu or another window only borrows the focus: the place stays.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        setCursorPosition(0);
    }
}

void CharFilterLineEdit::enterFiltered(const QString& text)
{
    // Going through UCS-4 makes a surrogate pair arrive as one refused character, not two.
    for (const char32_t code : text.toUcs4()) {
        // Characters beyond ASCII reach the logic as one it refuses.
        pass(code < 0x80 ? static_cast<char>(code) : '?');
    }
}

void CharFilterLineEdit::otherKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        pass('\b');
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pass('\r');
        event->accept();
        return;
    default: {
        // Comparing the text keeps keys that change nothing, such as arrows or Delete at the end,
        // from emitting userChanged.
        const QString before = text();
        QLineEdit::keyPressEvent(event);
        if (text() != before) {
            emit userChanged();
        }
        return;
    }
    }
}

} // namespace desktop
