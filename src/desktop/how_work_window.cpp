/*
 * Shows three texts and two curve pictures with their dots, all bound to the logic's form. The
 * menu items call the logic to change page and two timers step the dots, so the window keeps no
 * page state of its own. Its one flag makes the first show pass a resize to the logic.
 */
#include "desktop/how_work_window.h"

#include <QLabel>
#include <QMenuBar>

#include "desktop/picture_widget.h"

namespace desktop {

namespace {

// A fixed border without close box, minimize or maximize button.
constexpr Qt::WindowFlags kHowWorkWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

HowWorkWindow::HowWorkWindow(program::Session& session, WindowHost& host, QWidget* owner)
    : LogicWindow(forms::WindowId::HowWork, host, owner, kHowWorkWindow, session)
{
    buildMenus();

    shell::HowWork::Form& f = logic().form();
    // The labels count from 1, and so do their object names.
    for (int n = 1; n <= 3; ++n) {
        bindings()
            .add<LabelAdapter>(f.Label[n], canvas())
            .widget()
            ->setObjectName(QStringLiteral("Label") + QString::number(n));
    }
    const struct {
        forms::PictureButton* model;
        const char* name;
        int firstDot;
    } pictures[] = {{&f.Picture1, "Picture1", shell::HowWork::kFanFirstDot},
                    {&f.Picture2, "Picture2", shell::HowWork::kPumpFirstDot}};
    for (const auto& picture : pictures) {
        auto& adapter = bindings().add<PictureAdapter>(*picture.model, canvas());
        adapter.widget()->setObjectName(QString::fromLatin1(picture.name));
        // Ten dots with consecutive indexes: a first dot of 1 would take Shape1 to Shape10. They
        // are children of the picture's widget, so they are placed from its corner and hidden
        // along with it.
        for (int n = picture.firstDot; n < picture.firstDot + 10; ++n) {
            bindings()
                .add<ShapeAdapter>(f.Shape[n], adapter.widget())
                .widget()
                ->setObjectName(QStringLiteral("Shape") + QString::number(n));
        }
    }

    // The dots are left out: their places count from their picture's corner, while this extent is
    // measured from the corner of the canvas.
    keepRoomFor(
        {&f.Label[1].rect, &f.Label[2].rect, &f.Label[3].rect, &f.Picture1.rect, &f.Picture2.rect});
    // Mind the crossing: Timer1 drives the pump dots, which sit on Picture2, and Timer2 the fan
    // dots on Picture1.
    addTimer(f.Timer1, "Timer1", &shell::HowWork::stepPumpCurveDots);
    addTimer(f.Timer2, "Timer2", &shell::HowWork::stepFanCurveDots);

    previewKeys(&shell::HowWork::quitOnFunctionKey);
}

void HowWorkWindow::buildMenus()
{
    shell::HowWork::Form& f = logic().form();
    using H = shell::HowWork;
    const struct {
        forms::MenuItem* model;
        const char* name;
        void (H::*click)();
    } items[] = {{&f.mnuhome, "mnuhome", &H::showExplanationHome},
                 {&f.mnufan, "mnufan", &H::showFanCurvePage},
                 {&f.mnupump, "mnupump", &H::showPumpCurvePage},
                 {&f.mnuback, "mnuback", &H::leaveMethodExplanation}};
    for (const auto& item : items) {
        bindMenuCommand(*item.model, menuBar()->addAction(QString()), item.name, item.click);
    }
}

void HowWorkWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event again after each hide, but the logic's resize runs once. The flag is
    // set before the call, so a show event arising during it does not run resize a second time.
    if (!shown_) {
        shown_ = true;
        forward([this] { logic().resize(); });
    }
}

} // namespace desktop
