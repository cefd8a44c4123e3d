/*
 * Builds the start window over its logic: one picture on the canvas, a menu bar, a timer and a key
 * preview, all tied to the logic's form. Menu clicks and keys run through forward, and refresh
 * lets a loaded logic catch up with the open screens before the window is drawn. The close event
 * never closes the window itself; it only passes the request and its reason to the logic.
 */
#include "desktop/disclaimer_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "desktop/geometry.h"
#include "desktop/picture_widget.h"

namespace desktop {

namespace {

constexpr Qt::WindowFlags kDisclaimerWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

DisclaimerWindow::DisclaimerWindow(program::Session& session, WindowHost& host, QWidget* owner)
    : LogicWindow(forms::WindowId::Disclaimer, host, owner, kDisclaimerWindow, session)
{
    shell::Disclaimer::Form& f = logic().form();
    artwork_.prepare({{f.Image1.picture, ToPixels(f.Image1.rect).size()}});
    buildMenus();

    auto& image = bindings().add<PictureAdapter>(f.Image1, canvas());
    image.widget()->setObjectName(QStringLiteral("Image1"));
    image.widget()->setSource(&artwork_);

    keepRoomFor({&f.Image1.rect});
    addTimer(f.Timer1, "Timer1", &shell::Disclaimer::askDisclaimerAcceptance);

    // While the explanation window has this one disabled, it sees no keys.
    previewKeys(&shell::Disclaimer::quitOnFunctionKey);
}

void DisclaimerWindow::buildMenus()
{
    shell::Disclaimer::Form& f = logic().form();
    using D = shell::Disclaimer;

    // The actions start without text; what they show is left to the models they are bound to.
    QMenu* program = menuBar()->addMenu(QString());
    bindMenuItem(f.Continue, program->menuAction(), "Continue");
    bindMenuCommand(f.Fan, program->addAction(QString()), "Fan", &D::openFanScreen);
    bindMenuCommand(f.Pump, program->addAction(QString()), "Pump", &D::openPumpScreen);
    bindMenuCommand(f.XIT, program->addAction(QString()), "XIT", &D::exitFromStartScreen);
    QMenu* help = menuBar()->addMenu(QString());
    bindMenuItem(f.mnuhelp, help->menuAction(), "mnuhelp");
    bindMenuCommand(f.works, help->addAction(QString()), "works", &D::openMethodExplanation);
    // Sits on the menu bar itself, so a click runs the command instead of opening a menu.
    bindMenuCommand(f.About, menuBar()->addAction(QString()), "About", &D::openAboutBox);
}

void DisclaimerWindow::refresh()
{
    // This comes before the base refresh, so that whatever it changes in the form is drawn in the
    // same pass.
    if (logic().isLoaded()) {
        logic().followOpenScreens();
    }
    LogicWindow::refresh();
}

void DisclaimerWindow::closeEvent(QCloseEvent* event)
{
    // The program ends through the logic or not at all; a disabled window
    // takes no close request either.
    event->ignore();
    if (!isEnabled()) {
        return;
    }
    // A spontaneous event comes from the window system, as from the title bar's close box; a
    // close() call in the program is not spontaneous.
    const forms::CloseReason reason =
        event->spontaneous() ? forms::CloseReason::CloseBox : forms::CloseReason::Program;
    forward([this, reason] { logic().confirmProgramExit(reason); });
}

} // namespace desktop
