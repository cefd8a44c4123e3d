/*
 * Shows one comparison screen for either a fan or a pump system, with the system kind choosing the
 * window id, the logic and a few object names. Construction goes in a fixed order: pictures start
 * rendering, menus and controls are bound to the form's models, and mouse watching is then
 * attached to the finished widgets. After that, widget events are forwarded to the logic, which
 * works on the same form that the bindings display. The two pump method options are the exception,
 * as the window changes their models itself. Object names link the steps, because tab order and
 * mouse watching look widgets up by name.
 */
#include "desktop/comparison_screen_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "desktop/frame_widget.h"
#include "desktop/geometry.h"
#include "desktop/mouse_moves.h"
#include "desktop/picture_widget.h"
#include "desktop/routed_line_edit.h"
#include "program/screen_variant.h"

namespace desktop {

namespace {

// CustomizeWindowHint drops the default title bar hints, so just the ones listed here remain:
// title, system menu and close button, with no minimize or maximize. The flags do not set the
// size.
constexpr Qt::WindowFlags kFixedWindow = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

// Makes the object names that findChild later searches for: "Picture" and 3 give "Picture3". A
// change to the pattern must be matched in the literal names used for tab order and mouse
// watching.
QString Numbered(const char* name, int number)
{
    return QString::fromLatin1(name) + QString::number(number);
}

} // namespace

// The kind is used twice: to pick the window id for the base class, and as an argument for the
// logic. Within the body, watchMouseMoves has to follow buildControls, since it finds the widgets
// by name, and the closing refresh shows the models in menus that were created without text.
ComparisonScreenWindow::ComparisonScreenWindow(program::Session& session, engine::SystemKind kind,
                                               WindowHost& host, QWidget* owner)
    : LogicWindow(program::VariantOf(kind).screenWindow, host, owner, kFixedWindow, session, kind)
{
    preparePictures();
    buildMenus();
    buildControls();
    watchMouseMoves();
    previewKeys(&screens::ComparisonScreen::keyDown);
    refresh();
}

// Requests are made in pixels, converted from each model's rectangle. The cache draws a picture on
// demand when no prepared one matches, so a differing size costs time but still gives a picture.
// Picture6 is absent because it is a panel, not a picture.
void ComparisonScreenWindow::preparePictures()
{
    // Drawn while the controls are built, to be ready for the first paint.
    const program::ComparisonForm& f = logic().form();
    std::vector<ArtworkCache::Request> requests;
    for (const forms::PictureButton* picture : {&f.Picture1, &f.Picture2, &f.Picture3, &f.Picture4,
                                                &f.Picture5, &f.Picture7, &f.Picture8}) {
        requests.push_back({picture->picture, ToPixels(picture->rect).size()});
    }
    artwork_.prepare(std::move(requests));
}

// Menus and actions are created with empty text, which their models supply through the bindings.
// bindMenuCommand also takes the logic method that a click runs, while bindMenuItem binds without
// one.
void ComparisonScreenWindow::buildMenus()
{
    program::ComparisonForm& f = logic().form();
    QMenuBar* bar = menuBar();
    using S = screens::ComparisonScreen;

    QMenu* functions = bar->addMenu(QString());
    bindMenuItem(f.mnufunctions, functions->menuAction(), "mnufunctions");
    bindMenuItem(f.mnudemofile, functions->addAction(QString()), "mnudemofile");
    bindMenuCommand(f.mnureset, functions->addAction(QString()), "mnureset", &S::clickMnuReset);
    bindMenuCommand(f.mnucomments, functions->addAction(QString()), "mnucomments",
                    &S::clickMnuComments);
    bindMenuCommand(f.mnuexit, functions->addAction(QString()), "mnuexit", &S::clickMnuExit);
    bindMenuCommand(f.mnucalculate, bar->addAction(QString()), "mnucalculate",
                    &S::clickMnuCalculate);
    bindMenuCommand(f.mnureport, bar->addAction(QString()), "mnureport", &S::clickMnuReport);

    QMenu* back = bar->addMenu(QString());
    bindMenuItem(f.mnuback, back->menuAction(), "mnuback");
    const bool fan = logic().kind() == engine::SystemKind::Fan;
    const struct {
        forms::MenuItem* model;
        const char* name;
    } steps[] = {{&f.mnudrveff, "mnudrveff"},
                 {&f.mnumotor, "mnumotor"},
                 {&f.mnusystem, fan ? "mnufansys" : "mnupumpsys"},
                 {&f.mnuprofile, "mnuprofile"},
                 {&f.mnuophours, "mnuophours"},
                 {&f.mnucosts, fan ? "mnucosts" : "mnucost"}};
    // The position in the steps table, counted from 1, is what the logic receives: mnuprofile is
    // fourth, so its click calls clickMnuBack(4). Reordering the rows changes the step each item
    // goes back to. The lambdas copy the number, so the later increment does not affect them.
    int item = 1;
    for (const auto& step : steps) {
        bindMenuItem(*step.model, back->addAction(QString()), step.name).onTriggered([this, item] {
            forward([this, item] { logic().clickMnuBack(item); });
        });
        ++item;
    }
    bindMenuCommand(f.mnuhelp, bar->addAction(QString()), "mnuhelp", &S::clickMnuHelp);
}

void ComparisonScreenWindow::buildControls()
{
    program::ComparisonForm& f = logic().form();

    bindings().add<LabelAdapter>(f.lblText1, canvas()).widget()->setObjectName("lblText1");

    const struct {
        forms::PictureButton* model;
        int number;
    } pictures[] = {{&f.Picture1, 1}, {&f.Picture2, 2}, {&f.Picture3, 3},
                    {&f.Picture4, 4}, {&f.Picture5, 5}, {&f.Picture8, 8}};
    // The number is copied into each handler because the table and loop variable are gone when a
    // click arrives. It is the picture's own number, not its row: the sixth row sends 8.
    for (const auto& picture : pictures) {
        auto& adapter = bindings().add<PictureAdapter>(*picture.model, canvas());
        adapter.widget()->setObjectName(Numbered("Picture", picture.number));
        adapter.widget()->setSource(&artwork_);
        adapter.onClicked(
            [this, n = picture.number] { forward([this, n] { logic().clickPicture(n); }); });
    }
    auto& logo = bindings().add<PictureAdapter>(f.Picture7, canvas());
    logo.widget()->setObjectName(QStringLiteral("Picture7"));
    logo.widget()->setSource(&artwork_);

    auto& frame = bindings().add<FrameAdapter>(f.Frame1, canvas());
    QWidget* table = frame.widget();
    table->setObjectName(QStringLiteral("Frame1"));
    // The same n indexes the model, names the widget and tells the logic which box was used, so
    // Text[7] is "Text7" and reports 7. Index 0 and 1 are not bound.
    for (int n = 2; n <= 24; ++n) {
        auto& box = bindings().add<TextBoxAdapter>(f.Text[n], table);
        box.widget()->setObjectName(Numbered("Text", n));
        box.onEdited([this, n](const std::string& text) {
            forward([this, n, &text] { logic().editText(n, text); });
        });
        box.onClicked([this, n] { forward([this, n] { logic().clickText(n); }); });
    }
    for (int n = 2; n <= 25; ++n) {
        // Label 5 sits on the canvas; the other labels are children of the frame, so they move and
        // hide with it.
        auto& label = bindings().add<LabelAdapter>(f.Label[n], n == 5 ? canvas() : table);
        label.widget()->setObjectName(Numbered("Label", n));
    }
    bindings().add<LineAdapter>(f.profileRule, table).widget()->setObjectName("profileRule");
    bindings().add<LineAdapter>(f.savingsRule, table).widget()->setObjectName("savingsRule");
    bindings().add<LineAdapter>(f.unitsRule, canvas()).widget()->setObjectName("unitsRule");

    const struct {
        forms::OptionButton* model;
        int number;
        QWidget* parent;
    } options[] = {{&f.Option1, 1, canvas()},
                   {&f.Option2, 2, canvas()},
                   {&f.Option3, 3, canvas()},
                   {&f.Option4, 4, table},
                   {&f.Option5, 5, table}};
    for (const auto& option : options) {
        auto& adapter = bindings().add<OptionAdapter>(*option.model, option.parent);
        adapter.widget()->setObjectName(Numbered("Option", option.number));
        adapter.onClicked([this, n = option.number] { pickOption(n); });
    }

    auto& calculate = bindings().add<CommandAdapter>(f.Command5, canvas());
    calculate.widget()->setObjectName(QStringLiteral("Command5"));
    calculate.onClicked([this] { forward([this] { logic().clickCommand5(); }); });

    // The value-list panel lies over whatever is beside it.
    auto& panel = bindings().add<PanelAdapter>(f.Picture6, canvas());
    panel.widget()->setObjectName(QStringLiteral("Picture6"));
    // The list widgets do not exist yet, as their adapter builds them on first use. Their tab
    // place and mouse watching therefore wait for the onBuilt handler, which is set here.
    auto& list1 = bindings().add<ListBoxAdapter>(f.List1, panel.widget(), QStringLiteral("List1"));
    list1.onPicked([this](int row) { forward([this, row] { logic().pickList1(row); }); });
    list1.onBuilt([this](QListWidget* list) { listBuilt(list, screens::HoverControl::List1); });
    auto& list2 = bindings().add<ListBoxAdapter>(f.List2, panel.widget(), QStringLiteral("List2"));
    list2.onPicked([this](int row) { forward([this, row] { logic().pickList2(row); }); });
    list2.onBuilt([this](QListWidget* list) { listBuilt(list, screens::HoverControl::List2); });

    orderTabStops();

    addTimer(f.Timer1, "Timer1", &screens::ComparisonScreen::tickTimer1);
    addTimer(f.Timer2, "Timer2", &screens::ComparisonScreen::tickTimer2);
}

// Links each found widget to the one before it, so the order of the names is the order of the
// stops. It must run after the controls have been created and named.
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
        QWidget* widget = canvas()->findChild<QWidget*>(name);
        if (previous != nullptr && widget != nullptr) {
            setTabOrder(previous, widget);
        }
        // A name that is not found leaves the previous widget in place, so the chain closes over
        // the gap: without "Text7", "Text8" would follow "Text6".
        previous = widget != nullptr ? widget : previous;
    }
}

void ComparisonScreenWindow::reportMouseMoves(QWidget* widget, screens::HoverControl control)
{
    WatchMouseMoves(
        widget, [this, control] { forward([this, control] { logic().mouseMoveOver(control); }); });
}

// Reports the canvas itself as Surface and the listed widgets as themselves. findChild gives null
// for an unknown name, so each name here has to match one set in buildControls. The two lists are
// missing because listBuilt adds them.
void ComparisonScreenWindow::watchMouseMoves()
{
    using screens::HoverControl;
    reportMouseMoves(canvas(), HoverControl::Surface);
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
        reportMouseMoves(canvas()->findChild<QWidget*>(QString::fromLatin1(control.name)),
                         control.control);
    }
}

// Puts the new list directly after Picture5 and so ahead of Command5. If both lists get built, the
// later one comes first, since it is inserted at the same spot.
void ComparisonScreenWindow::listBuilt(QListWidget* list, screens::HoverControl control)
{
    if (auto* last = canvas()->findChild<QWidget*>(QStringLiteral("Picture5"))) {
        setTabOrder(last, list);
    }
    // A list is its rows, its frame and its scroll bar.
    for (QWidget* part : {static_cast<QWidget*>(list), list->viewport(),
                          static_cast<QWidget*>(list->verticalScrollBar())}) {
        // Each part is a widget with mouse events of its own, so all three report the same
        // control; otherwise moves over the rows or scroll bar would go unreported.
        reportMouseMoves(part, control);
    }
}

// Options 1 to 3 go to the logic; the other two are settled here.
void ComparisonScreenWindow::pickOption(int option)
{
    if (option <= 3) {
        forward([this, option] { logic().clickOption(option); });
        return;
    }
    // The pump's two method options have no logic: as a radio group does,
    // the click selects one and deselects the other.
    program::ComparisonForm& f = logic().form();
    // Both values come from the one number, so exactly one ends up set: 4 gives true and false, 5
    // gives false and true. This path does not go through forward, so it calls refresh itself to
    // show the change.
    f.Option4.value = option == 4;
    f.Option5.value = option == 5;
    refresh();
}

// Registers a factory for each kind; a window is created when its factory runs. The factories hold
// the host and session by reference, so both must outlive them, while the kind is copied because
// the loop variable ends with its pass. The id chosen here has to agree with the one the
// constructor gets from VariantOf.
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
