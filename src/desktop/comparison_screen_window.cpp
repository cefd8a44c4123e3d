#include "desktop/comparison_screen_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "desktop/frame_widget.h"
#include "desktop/geometry.h"
#include "desktop/keys.h"
#include "desktop/mouse_moves.h"
#include "desktop/picture_widget.h"
#include "desktop/routed_line_edit.h"

namespace desktop {

namespace {

constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

QString Numbered(const char* name, int number)
{
    return QString::fromLatin1(name) + QString::number(number);
}

} // namespace

ComparisonScreenWindow::ComparisonScreenWindow(program::Session& session, engine::SystemKind kind,
                                               WindowHost& host, QWidget* owner)
    : QMainWindow(owner, kFixedWindow), host_(host),
      screen_(std::make_unique<screens::ComparisonScreen>(session, kind)),
      canvas_(new QWidget(this))
{
    setObjectName(kind == engine::SystemKind::Fan ? QStringLiteral("FanPrg")
                                                  : QStringLiteral("PumpPrg"));
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setAutoFillBackground(true);
    setCentralWidget(canvas_);
    preparePictures();
    buildMenus();
    buildControls();
    watchMouseMoves();
    // The screen sees every key before its controls.
    new KeyPreview(this, [this](int code) {
        forward([this, code] { screen_->keyDown(code); });
        return false;
    });
    refresh();
}

ComparisonScreenWindow::~ComparisonScreenWindow() = default;

template <typename Event> void ComparisonScreenWindow::forward(Event&& event)
{
    ForwardEvent(*screen_, *this, host_, std::forward<Event>(event));
}

void ComparisonScreenWindow::preparePictures()
{
    // Drawn while the controls are built, to be ready for the first paint.
    const program::ComparisonForm& f = screen_->form();
    std::vector<ArtworkCache::Request> requests;
    for (const forms::PictureButton* picture : {&f.Picture1, &f.Picture2, &f.Picture3, &f.Picture4,
                                                &f.Picture5, &f.Picture7, &f.Picture8}) {
        requests.push_back({picture->picture, ToPixels(picture->rect).size()});
    }
    artwork_.prepare(std::move(requests));
}

void ComparisonScreenWindow::buildMenus()
{
    program::ComparisonForm& f = screen_->form();
    QMenuBar* bar = menuBar();
    const auto bind = [this](forms::MenuItem& model, QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return &bindings_.add<MenuItemAdapter>(model, action);
    };
    const auto command = [this, bind](forms::MenuItem& model, QAction* action, const char* name,
                                      void (screens::ComparisonScreen::*click)()) {
        bind(model, action, name)->onTriggered([this, click] {
            forward([this, click] { (screen_.get()->*click)(); });
        });
    };
    using S = screens::ComparisonScreen;

    QMenu* functions = bar->addMenu(QString());
    bind(f.mnufunctions, functions->menuAction(), "mnufunctions");
    bind(f.mnudemofile, functions->addAction(QString()), "mnudemofile");
    command(f.mnureset, functions->addAction(QString()), "mnureset", &S::clickMnuReset);
    command(f.mnucomments, functions->addAction(QString()), "mnucomments", &S::clickMnuComments);
    command(f.mnuexit, functions->addAction(QString()), "mnuexit", &S::clickMnuExit);
    command(f.mnucalculate, bar->addAction(QString()), "mnucalculate", &S::clickMnuCalculate);
    command(f.mnureport, bar->addAction(QString()), "mnureport", &S::clickMnuReport);

    QMenu* back = bar->addMenu(QString());
    bind(f.mnuback, back->menuAction(), "mnuback");
    const bool fan = screen_->kind() == engine::SystemKind::Fan;
    const struct {
        forms::MenuItem* model;
        const char* name;
    } steps[] = {{&f.mnudrveff, "mnudrveff"},
                 {&f.mnumotor, "mnumotor"},
                 {&f.mnusystem, fan ? "mnufansys" : "mnupumpsys"},
                 {&f.mnuprofile, "mnuprofile"},
                 {&f.mnuophours, "mnuophours"},
                 {&f.mnucosts, fan ? "mnucosts" : "mnucost"}};
    int item = 1;
    for (const auto& step : steps) {
        bind(*step.model, back->addAction(QString()), step.name)->onTriggered([this, item] {
            forward([this, item] { screen_->clickMnuBack(item); });
        });
        ++item;
    }
    command(f.mnuhelp, bar->addAction(QString()), "mnuhelp", &S::clickMnuHelp);
}

void ComparisonScreenWindow::buildControls()
{
    program::ComparisonForm& f = screen_->form();

    bindings_.add<LabelAdapter>(f.lblText1, canvas_).widget()->setObjectName("lblText1");

    const struct {
        forms::PictureButton* model;
        int number;
    } pictures[] = {{&f.Picture1, 1}, {&f.Picture2, 2}, {&f.Picture3, 3},
                    {&f.Picture4, 4}, {&f.Picture5, 5}, {&f.Picture8, 8}};
    for (const auto& picture : pictures) {
        auto& adapter = bindings_.add<PictureAdapter>(*picture.model, canvas_);
        adapter.widget()->setObjectName(Numbered("Picture", picture.number));
        adapter.widget()->setSource(&artwork_);
        adapter.onClicked(
            [this, n = picture.number] { forward([this, n] { screen_->clickPicture(n); }); });
    }
    auto& logo = bindings_.add<PictureAdapter>(f.Picture7, canvas_);
    logo.widget()->setObjectName(QStringLiteral("Picture7"));
    logo.widget()->setSource(&artwork_);

    auto& frame = bindings_.add<FrameAdapter>(f.Frame1, canvas_);
    QWidget* table = frame.widget();
    table->setObjectName(QStringLiteral("Frame1"));
    for (int n = 2; n <= 24; ++n) {
        auto& box = bindings_.add<TextBoxAdapter>(f.Text[n], table);
        box.widget()->setObjectName(Numbered("Text", n));
        box.onEdited([this, n](const std::string& text) {
            forward([this, n, &text] { screen_->editText(n, text); });
        });
        box.onClicked([this, n] { forward([this, n] { screen_->clickText(n); }); });
    }
    for (int n = 2; n <= 25; ++n) {
        auto& label = bindings_.add<LabelAdapter>(f.Label[n], n == 5 ? canvas_ : table);
        label.widget()->setObjectName(Numbered("Label", n));
    }
    bindings_.add<LineAdapter>(f.profileRule, table).widget()->setObjectName("profileRule");
    bindings_.add<LineAdapter>(f.savingsRule, table).widget()->setObjectName("savingsRule");
    bindings_.add<LineAdapter>(f.unitsRule, canvas_).widget()->setObjectName("unitsRule");

    const struct {
        forms::OptionButton* model;
        int number;
        QWidget* parent;
    } options[] = {{&f.Option1, 1, canvas_},
                   {&f.Option2, 2, canvas_},
                   {&f.Option3, 3, canvas_},
                   {&f.Option4, 4, table},
                   {&f.Option5, 5, table}};
    for (const auto& option : options) {
        auto& adapter = bindings_.add<OptionAdapter>(*option.model, option.parent);
        adapter.widget()->setObjectName(Numbered("Option", option.number));
        adapter.onClicked([this, n = option.number] { pickOption(n); });
    }

    auto& calculate = bindings_.add<CommandAdapter>(f.Command5, canvas_);
    calculate.widget()->setObjectName(QStringLiteral("Command5"));
    calculate.onClicked([this] { forward([this] { screen_->clickCommand5(); }); });

    // The value-list panel lies over whatever is beside it.
    auto& panel = bindings_.add<PanelAdapter>(f.Picture6, canvas_);
    panel.widget()->setObjectName(QStringLiteral("Picture6"));
    auto& list1 = bindings_.add<ListBoxAdapter>(f.List1, panel.widget(), QStringLiteral("List1"));
    list1.onPicked([this](int row) { forward([this, row] { screen_->pickList1(row); }); });
    list1.onBuilt([this](QListWidget* list) { listBuilt(list, screens::HoverControl::List1); });
    auto& list2 = bindings_.add<ListBoxAdapter>(f.List2, panel.widget(), QStringLiteral("List2"));
    list2.onPicked([this](int row) { forward([this, row] { screen_->pickList2(row); }); });
    list2.onBuilt([this](QListWidget* list) { listBuilt(list, screens::HoverControl::List2); });

    orderTabStops();

    const auto paused = [this] { return host_.modalActive(); };
    auto& timer1 = bindings_.add<TimerAdapter>(f.Timer1, this, paused);
    timer1.timer()->setObjectName(QStringLiteral("Timer1"));
    timer1.onTick([this] { forward([this] { screen_->tickTimer1(); }); });
    auto& timer2 = bindings_.add<TimerAdapter>(f.Timer2, this, paused);
    timer2.timer()->setObjectName(QStringLiteral("Timer2"));
    timer2.onTick([this] { forward([this] { screen_->tickTimer2(); }); });
}

void ComparisonScreenWindow::orderTabStops()
{
    // The units come first, as nothing can be entered before them; then the
    // pictures in the order of the entries, an open list (placed when it is
    // built), Calculate, and the data table.
    QStringList names{QStringLiteral("Option3"),  QStringLiteral("Option2"),
                      QStringLiteral("Option1"),  QStringLiteral("Picture1"),
                      QStringLiteral("Picture2"), QStringLiteral("Picture3"),
                      QStringLiteral("Picture4"), QStringLiteral("Picture8"),
                      QStringLiteral("Picture5"), QStringLiteral("Command5")};
    for (int n = 2; n <= 24; ++n) {
        names << Numbered("Text", n);
    }
    names << QStringLiteral("Option4") << QStringLiteral("Option5");
    QWidget* previous = nullptr;
    for (const QString& name : names) {
        QWidget* widget = canvas_->findChild<QWidget*>(name);
        if (previous != nullptr && widget != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget != nullptr ? widget : previous;
    }
}

void ComparisonScreenWindow::reportMouseMoves(QWidget* widget, screens::HoverControl control)
{
    WatchMouseMoves(
        widget, [this, control] { forward([this, control] { screen_->mouseMoveOver(control); }); });
}

void ComparisonScreenWindow::watchMouseMoves()
{
    using screens::HoverControl;
    reportMouseMoves(canvas_, HoverControl::Surface);
    const struct {
        const char* name;
        HoverControl control;
    } controls[] = {{"lblText1", HoverControl::lblText1}, {"Picture1", HoverControl::Picture1},
                    {"Picture2", HoverControl::Picture2}, {"Picture3", HoverControl::Picture3},
                    {"Picture4", HoverControl::Picture4}, {"Picture5", HoverControl::Picture5},
                    {"Picture6", HoverControl::Picture6}, {"Picture7", HoverControl::Picture7},
                    {"Picture8", HoverControl::Picture8}, {"Option1", HoverControl::Option1},
                    {"Option2", HoverControl::Option2},   {"Option3", HoverControl::Option3},
                    {"Command5", HoverControl::Command5}};
    for (const auto& control : controls) {
        reportMouseMoves(canvas_->findChild<QWidget*>(QString::fromLatin1(control.name)),
                         control.control);
    }
}

void ComparisonScreenWindow::listBuilt(QListWidget* list, screens::HoverControl control)
{
    if (auto* last = canvas_->findChild<QWidget*>(QStringLiteral("Picture5"))) {
        setTabOrder(last, list);
    }
    // A list is its rows, its frame and its scroll bar.
    for (QWidget* part : {static_cast<QWidget*>(list), list->viewport(),
                          static_cast<QWidget*>(list->verticalScrollBar())}) {
        reportMouseMoves(part, control);
    }
}

void ComparisonScreenWindow::pickOption(int option)
{
    if (option <= 3) {
        forward([this, option] { screen_->clickOption(option); });
        return;
    }
    // The pump's two method options have no logic: as a radio group does,
    // the click selects one and deselects the other.
    program::ComparisonForm& f = screen_->form();
    f.Option4.value = option == 4;
    f.Option5.value = option == 5;
    refresh();
}

void ComparisonScreenWindow::load()
{
    screen_->load();
    refresh();
}

void ComparisonScreenWindow::unload()
{
    screen_->unload();
    bindings_.refresh();
}

void ComparisonScreenWindow::refresh()
{
    ShowWindowModel(this, canvas_, screen_->form().window, placed_);
    bindings_.refresh();
}

void ComparisonScreenWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    forward([this] { screen_->closeBox(); });
}

void ComparisonScreenWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FitOuterSize(this, SizeToPixels(screen_->form().window.rect));
}

void ComparisonScreenWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FitOuterSize(this, SizeToPixels(screen_->form().window.rect));
}

void RegisterComparisonScreenWindows(WindowHost& host, program::Session& session)
{
    for (const engine::SystemKind kind : {engine::SystemKind::Fan, engine::SystemKind::Pump}) {
        const forms::WindowId id =
            kind == engine::SystemKind::Fan ? forms::WindowId::FanPrg : forms::WindowId::PumpPrg;
        host.registerWindow(id, [&host, &session, kind](QWidget* owner) -> HostedWindow* {
            return new ComparisonScreenWindow(session, kind, host, owner);
        });
    }
}

} // namespace desktop
