#include "desktop/how_work_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "desktop/keys.h"
#include "desktop/picture_widget.h"

namespace desktop {

namespace {

// A fixed border without close box, minimize or maximize button.
constexpr Qt::WindowFlags kHowWorkWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

HowWorkWindow::HowWorkWindow(program::Session& session, WindowHost& host, QWidget* owner)
    : QMainWindow(owner, kHowWorkWindow), host_(host),
      logic_(std::make_unique<shell::HowWork>(session)), canvas_(new QWidget(this)),
      view_(new WindowModelView(this, canvas_))
{
    setObjectName(QStringLiteral("HowWork"));
    canvas_->setObjectName(QStringLiteral("canvas"));
    setCentralWidget(canvas_);
    buildMenus();

    shell::HowWork::Form& f = logic_->form();
    for (int n = 1; n <= 3; ++n) {
        bindings_.add<LabelAdapter>(f.Label[n], canvas_)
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
        auto& adapter = bindings_.add<PictureAdapter>(*picture.model, canvas_);
        adapter.widget()->setObjectName(QString::fromLatin1(picture.name));
        for (int n = picture.firstDot; n < picture.firstDot + 10; ++n) {
            bindings_.add<ShapeAdapter>(f.Shape[n], adapter.widget())
                .widget()
                ->setObjectName(QStringLiteral("Shape") + QString::number(n));
        }
    }

    const auto paused = [this] { return host_.modalActive(); };
    auto& timer1 = bindings_.add<TimerAdapter>(f.Timer1, this, paused);
    timer1.timer()->setObjectName(QStringLiteral("Timer1"));
    timer1.onTick([this] { forward([this] { logic_->stepPumpCurveDots(); }); });
    auto& timer2 = bindings_.add<TimerAdapter>(f.Timer2, this, paused);
    timer2.timer()->setObjectName(QStringLiteral("Timer2"));
    timer2.onTick([this] { forward([this] { logic_->stepFanCurveDots(); }); });

    new KeyPreview(this, [this](int code) {
        forward([this, code] { logic_->quitOnFunctionKey(code); });
        return false;
    });
}

HowWorkWindow::~HowWorkWindow() = default;

template <typename Event> void HowWorkWindow::forward(Event&& event)
{
    ForwardEvent(*logic_, *this, host_, std::forward<Event>(event));
}

void HowWorkWindow::buildMenus()
{
    shell::HowWork::Form& f = logic_->form();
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
        QAction* action = menuBar()->addAction(QString());
        action->setObjectName(QString::fromLatin1(item.name));
        bindings_.add<MenuItemAdapter>(*item.model, action).onTriggered([this, click = item.click] {
            forward([this, click] { (logic_.get()->*click)(); });
        });
    }
}

void HowWorkWindow::load()
{
    logic_->load();
    refresh();
}

void HowWorkWindow::unload()
{
    logic_->unload();
    bindings_.refresh();
}

void HowWorkWindow::refresh()
{
    const shell::HowWork::Form& f = logic_->form();
    view_->show(f.window, ControlsExtent({f.Label[1].rect, f.Label[2].rect, f.Label[3].rect,
                                          f.Picture1.rect, f.Picture2.rect}));
    bindings_.refresh();
}

void HowWorkWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    forward([this] { logic_->closeBox(); });
}

void HowWorkWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        forward([this] { logic_->resize(); });
    }
}

} // namespace desktop
