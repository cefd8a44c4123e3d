/*
 * Builds a small about box from its form model: a label, a picture and one button, each tied to
 * its model by an adapter. A click on the button goes through the window's forwarding to the
 * logic, which closes the box; key presses are previewed by the logic's own escape handler.
 */
#include "desktop/author00_window.h"

#include <QLabel>
#include <QPushButton>

#include "desktop/picture_widget.h"

namespace desktop {

namespace {

// A fixed border without close box, minimize or maximize button.
constexpr Qt::WindowFlags kAuthor00Window =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

Author00Window::Author00Window(program::Session& session, WindowHost& host, QWidget* owner)
    : LogicWindow(forms::WindowId::Author00, host, owner, kAuthor00Window, session)
{
    // The adapters keep references to these models, not copies, so the form must live as long as
    // the bindings.
    shell::Author00::Form& f = logic().form();
    bindings().add<LabelAdapter>(f.Label1, this).widget()->setObjectName(QStringLiteral("Label1"));
    auto& logo = bindings().add<PictureAdapter>(f.Picture1, this);
    logo.widget()->setObjectName(QStringLiteral("Picture1"));
    auto& ok = bindings().add<CommandAdapter>(f.Command1, this);
    ok.widget()->setObjectName(QStringLiteral("Command1"));
    // Enter as well as Space presses the box's only button.
    ok.widget()->setAutoDefault(true);
    ok.onClicked([this] { forward([this] { logic().closeAboutBox(); }); });
    ok.widget()->setFocus(Qt::OtherFocusReason);

    keepRoomFor({&f.Label1.rect, &f.Picture1.rect, &f.Command1.rect});
    previewKeys(&shell::Author00::quitOnEscape);
}

} // namespace desktop
