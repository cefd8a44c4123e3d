#include "desktop/disclaimer_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "desktop/geometry.h"
#include "desktop/keys.h"
#include "desktop/picture_widget.h"

namespace desktop {

namespace {

constexpr Qt::WindowFlags kDisclaimerWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

DisclaimerWindow::DisclaimerWindow(program::Session& session, WindowHost& host, QWidget* owner)
    : QMainWindow(owner, kDisclaimerWindow), host_(host),
      logic_(std::make_unique<shell::Disclaimer>(session)), canvas_(new QWidget(this)),
      view_(new WindowModelView(this, canvas_))
{
    setObjectName(QStringLiteral("Disclaimer"));
    canvas_->setObjectName(QStringLiteral("canvas"));
    setCentralWidget(canvas_);
    shell::Disclaimer::Form& f = logic_->form();
    artwork_.prepare({{f.Image1.picture, ToPixels(f.Image1.rect).size()}});
    buildMenus();

    auto& image = bindings_.add<PictureAdapter>(f.Image1, canvas_);
    image.widget()->setObjectName(QStringLiteral("Image1"));
    image.widget()->setSource(&artwork_);

    auto& timer =
        bindings_.add<TimerAdapter>(f.Timer1, this, [this] { return host_.modalActive(); });
    timer.timer()->setObjectName(QStringLiteral("Timer1"));
    timer.onTick([this] { forward([this] { logic_->askDisclaimerAcceptance(); }); });

    // The window sees every key before its controls; while the explanation
    // window has it disabled, it sees none.
    new KeyPreview(this, [this](int code) {
        if (isEnabled()) {
            forward([this, code] { logic_->quitOnFunctionKey(code); });
        }
        return false;
    });
}

DisclaimerWindow::~DisclaimerWindow() = default;

template <typename Event> void DisclaimerWindow::forward(Event&& event)
{
    ForwardEvent(*logic_, *this, host_, std::forward<Event>(event));
}

void DisclaimerWindow::buildMenus()
{
    shell::Disclaimer::Form& f = logic_->form();
    const auto bind = [this](forms::MenuItem& model, QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return &bindings_.add<MenuItemAdapter>(model, action);
    };
    const auto command = [this, bind](forms::MenuItem& model, QAction* action, const char* name,
                                      void (shell::Disclaimer::*click)()) {
        bind(model, action, name)->onTriggered([this, click] {
            forward([this, click] { (logic_.get()->*click)(); });
        });
    };
    using D = shell::Disclaimer;

    QMenu* program = menuBar()->addMenu(QString());
    bind(f.Continue, program->menuAction(), "Continue");
    command(f.Fan, program->addAction(QString()), "Fan", &D::openFanScreen);
    command(f.Pump, program->addAction(QString()), "Pump", &D::openPumpScreen);
    command(f.XIT, program->addAction(QString()), "XIT", &D::exitFromStartScreen);
    QMenu* help = menuBar()->addMenu(QString());
    bind(f.mnuhelp, help->menuAction(), "mnuhelp");
    command(f.works, help->addAction(QString()), "works", &D::openMethodExplanation);
    command(f.About, menuBar()->addAction(QString()), "About", &D::openAboutBox);
}

void DisclaimerWindow::load()
{
    logic_->load();
    refresh();
}

void DisclaimerWindow::unload()
{
    logic_->unload();
    bindings_.refresh();
}

void DisclaimerWindow::refresh()
{
    if (logic_->isLoaded()) {
        logic_->followOpenScreens();
    }
    const shell::Disclaimer::Form& f = logic_->form();
    view_->show(f.window, ControlsExtent({f.Image1.rect}));
    bindings_.refresh();
}

void DisclaimerWindow::closeEvent(QCloseEvent* event)
{
    // The program ends through the logic or not at all; a disabled window
    // takes no close request either.
    event->ignore();
    if (!isEnabled()) {
        return;
    }
    const forms::CloseReason reason =
        event->spontaneous() ? forms::CloseReason::CloseBox : forms::CloseReason::Program;
    forward([this, reason] { logic_->confirmProgramExit(reason); });
}

} // namespace desktop
