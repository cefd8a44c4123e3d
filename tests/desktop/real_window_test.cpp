// The program in real windows on an X display (an Xvfb of the test's own),
// run once bare and once under a window manager: both screens' outer sizes
// and what they paint, the start from the start screen, the start screen's
// close box, a message box's plain buttons, where the desktop would give them
// icons, which window the boxes stand on and who has the keys after them,
// Enter on a button, and the one-value dialog's size.
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

#include "desktop/disclaimer_window.h"
#include "desktop/in_box_window.h"
#include "desktop/picture_widget.h"
#include "desktop/program_look.h"
#include "desktop/routed_line_edit.h"
#include "desktop/start_up.h"
#include "entry/in_box.h"
#include "program_fixture.h"

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> Own(Reply* reply)
{
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Asks a window to close as a window manager's close box does.
void SendCloseBox(QWidget* window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = Atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&event));
    // A round trip, so that the server has the event before the connection ends.
    std::free(xcb_request_check(connection, sent));
    xcb_disconnect(connection);
}

xcb_window_t WindowOf(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->winId());
}

// What Qt does not tell about the screen, from a connection of the test's own:
// the stacking of the top-level windows, who has the input focus, whether a
// window manager runs, and keys sent as the server routes typed keys.
class XScreen {
  public:
    XScreen()
        : connection_(xcb_connect(nullptr, nullptr)),
          root_(xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root)
    {
    }
    ~XScreen() { xcb_disconnect(connection_); }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // Whether a window manager has taken the screen.
    bool managed()
    {
        const xcb_atom_t check = Atom(connection_, "_NET_SUPPORTING_WM_CHECK");
        const auto reply = Own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, check, XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        return reply != nullptr && xcb_get_property_value_length(reply.get()) == 4;
    }

    // Whether `upper` is stacked above `lower` (their window manager frames, if any).
    bool above(const QWidget* upper, const QWidget* lower)
    {
        const auto tree =
            Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
        if (tree == nullptr) {
            return false;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        const auto place = [&](const QWidget* widget) {
            const xcb_window_t top = topOf(WindowOf(widget));
            for (int i = 0; i < count; ++i) {
                if (children[i] == top) {
                    return i; // bottom first
                }
            }
            return -1;
        };
        const int upperPlace = place(upper);
        const int lowerPlace = place(lower);
        return upperPlace >= 0 && lowerPlace >= 0 && upperPlace > lowerPlace;
    }

    xcb_window_t inputFocus()
    {
        const auto reply =
            Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        return reply != nullptr ? reply->focus : xcb_window_t{XCB_NONE};
    }

    // Presses and releases a key as the server delivers typed keys: to the
    // window that has the input focus, not to `target`, which only names the
    // window the event says it is for. The pointer goes to a corner first, so
    // that a focus left on the root window does not send the key to the
    // window under the pointer.
    void typeKey(const QWidget* target, xcb_keysym_t symbol, uint16_t modifiers = 0)
    {
        xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, 0, 0);
        for (const uint8_t type : {uint8_t{XCB_KEY_PRESS}, uint8_t{XCB_KEY_RELEASE}}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = keycodeOf(symbol);
            event.time = XCB_CURRENT_TIME;
            event.root = root_;
            event.event = WindowOf(target);
            event.child = XCB_NONE;
            event.state = modifiers;
            event.same_screen = 1;
            xcb_send_event(connection_, 0, XCB_SEND_EVENT_DEST_ITEM_FOCUS, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&event));
        }
        xcb_flush(connection_);
    }

  private:
    // The window's ancestor just below the root: the frame a window manager
    // put around it, or the window itself.
    xcb_window_t topOf(xcb_window_t window)
    {
        for (;;) {
            const auto tree = Own(
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
            if (tree == nullptr || tree->parent == root_ || tree->parent == XCB_NONE) {
                return window;
            }
            window = tree->parent;
        }
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t symbol)
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - first + 1;
        const auto map = Own(xcb_get_keyboard_mapping_reply(
            connection_,
            xcb_get_keyboard_mapping(connection_, static_cast<xcb_keycode_t>(first),
                                     static_cast<uint8_t>(count)),
            nullptr));
        if (map == nullptr) {
            return 0;
        }
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int code = 0; code < count; ++code) {
            if (symbols[code * map->keysyms_per_keycode] == symbol) {
                return static_cast<xcb_keycode_t>(first + code);
            }
        }
        return 0;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

// X key symbols.
constexpr xcb_keysym_t kKeyF = 0x66;
constexpr xcb_keysym_t kKeyReturn = 0xff0d;
constexpr xcb_keysym_t kKeyPadEnter = 0xff8d;

bool Within(const QObject* object, const QObject* ancestor)
{
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

// What a message box saw while it was up.
struct BoxSight {
    QString title;
    QWidget* owner = nullptr;
    // Over its owner, and its owner over the window named as the one behind.
    bool inFront = false;
};

// Answers every message box as it comes, OK or (for the last one) Cancel
// where the box has it, and notes what each saw once it was on the screen.
class BoxWatch {
  public:
    BoxWatch(XScreen& screen, std::function<const QWidget*()> behind, int lastBox)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, &screen, behind, lastBox] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || box == current_) {
                return;
            }
            current_ = box;
            timer_.stop();
            BoxSight sight{box->windowTitle(), box->parentWidget(), false};
            const QWidget* back = behind();
            sight.inFront =
                QTest::qWaitForWindowExposed(box) && sight.owner != nullptr && QTest::qWaitFor([&] {
                    return screen.above(box, sight.owner) &&
                           (back == nullptr || screen.above(sight.owner, back));
                });
            sights.push_back(sight);
            const bool last = static_cast<int>(sights.size()) == lastBox;
            QAbstractButton* cancel = box->button(QMessageBox::Cancel);
            (last && cancel != nullptr ? cancel : box->button(QMessageBox::Ok))->click();
            timer_.start();
        });
        timer_.start();
    }

    std::vector<BoxSight> sights;

  private:
    QTimer timer_;
    QPointer<QMessageBox> current_;
};

} // namespace

using forms::WindowId;

Q_DECLARE_METATYPE(forms::WindowId)

class RealWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void screenOpensAtItsSize_data();
    void screenOpensAtItsSize();
    void programStartsAtTheStartScreen();
    void closeBoxOfTheStartScreenAsksItsOwnQuestion();
    void cleanup() { desktop_testing::StopModalWatches(); }
    void messageBoxButtonsHaveNoIcons();
    void boxesInARowStandOnTheScreenAndGiveItTheKeysBack_data();
    void boxesInARowStandOnTheScreenAndGiveItTheKeysBack();
    void tutorialHintOverTheReportStandsOnItAndGivesItTheKeysBack();
    void enterOnAFocusedButtonPressesIt();
    void oneValueDialogKeepsItsSizeWhileTyping();

  private:
    std::unique_ptr<XScreen> screen_;
};

void RealWindowTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    screen_ = std::make_unique<XScreen>();
    // The run says whether a window manager is to be there.
    const QByteArray manager = qgetenv("ENERGY_WINDOW_MANAGER");
    if (manager == "none") {
        QVERIFY(!screen_->managed());
    } else if (!manager.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(screen_->managed(), 10000);
    }
}

void RealWindowTest::screenOpensAtItsSize_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("fan 12885 x 8775 twips") << WindowId::FanPrg << QSize(859, 585);
    QTest::newRow("pump 12630 x 9075 twips") << WindowId::PumpPrg << QSize(842, 605);
}

void RealWindowTest::screenOpensAtItsSize()
{
    QFETCH(WindowId, id);
    QFETCH(QSize, outer);
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* window = program.open(id);
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // With a window manager the frame arrives later; the window then shrinks
    // its inside so that the outer size stays.
    QTRY_COMPARE(window->frameGeometry().size(), outer);
    QCOMPARE(window->minimumSize(), window->maximumSize());

    // The pictures are drawn: much of each one differs from the screen's grey.
    const QImage image = window->grab().toImage();
    for (const char* name :
         {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture7", "Picture8"}) {
        auto* picture = window->findChild<desktop::PictureWidget*>(name);
        const QRect area(picture->mapTo(window, QPoint(0, 0)), picture->size());
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                drawn += image.pixelColor(x, y) != QColor(224, 224, 224) ? 1 : 0;
            }
        }
        QVERIFY2(drawn * 4 * 5 > area.width() * area.height(), name);
    }
    QCOMPARE(image.pixelColor(window->centralWidget()->mapTo(window, QPoint(2, 2))),
             QColor(224, 224, 224));

    // Typing in a real window reaches the box.
    auto* hours = window->findChild<QLineEdit*>("Text11");
    window->activateWindow();
    hours->setFocus();
    QTest::keyClicks(hours, QStringLiteral("20000"));
    QCOMPARE(window->logic().form().Text[11].text, std::string("2000"));
}

void RealWindowTest::programStartsAtTheStartScreen()
{
    desktop_testing::Program program(true);
    program.platform.showWindow(WindowId::Disclaimer);
    auto* start = dynamic_cast<desktop::DisclaimerWindow*>(program.host.find(WindowId::Disclaimer));
    QVERIFY(start != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(start));
    QTRY_COMPARE(start->frameGeometry().size(), QSize(562, 520));

    // One second later: the disclaimer question; Yes goes on.
    desktop_testing::AnswerNextBox yes(QMessageBox::Yes);
    QTRY_VERIFY_WITH_TIMEOUT(yes.shown, 3000);
    QCOMPARE(yes.title, QStringLiteral("Continue with Energy Comparison Program"));
    QCOMPARE(program.endProgramCalls, 0);

    // Program > Fan opens the fan screen with its tutorial running.
    auto* fanItem = start->findChild<QAction*>("Fan");
    QVERIFY(start->findChild<QAction*>("Continue")->menu()->actions().contains(fanItem));
    fanItem->trigger();
    auto* fan = dynamic_cast<desktop::ComparisonScreenWindow*>(program.host.find(WindowId::FanPrg));
    QVERIFY(fan != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(fan));
    QCOMPARE(program.state.tutorial.TutorialMode, 1);
    QVERIFY(fan->findChild<QTimer*>("Timer1")->isActive());
    QVERIFY(!start->findChild<QAction*>("Pump")->isEnabled());

    // F9 on the start screen ends the program at once, the screen still open.
    start->activateWindow();
    QTest::keyClick(start, Qt::Key_F9);
    QCOMPARE(program.endProgramCalls, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void RealWindowTest::closeBoxOfTheStartScreenAsksItsOwnQuestion()
{
    desktop_testing::Program program(true);
    program.platform.showWindow(WindowId::Disclaimer);
    auto* start = dynamic_cast<desktop::DisclaimerWindow*>(program.host.find(WindowId::Disclaimer));
    start->logic().form().Timer1.enabled = false;
    start->refresh();
    QVERIFY(QTest::qWaitForWindowExposed(start));

    desktop_testing::AnswerNextBox no(QMessageBox::No);
    SendCloseBox(start);
    QTRY_VERIFY_WITH_TIMEOUT(no.shown, 3000);
    QCOMPARE(no.text, QStringLiteral("Do you really want to close this form?\n\nClosing this "
                                     "form will also exit the program."));
    QVERIFY(start->isVisible());
    QCOMPARE(program.endProgramCalls, 0);

    desktop_testing::AnswerNextBox yes(QMessageBox::Yes);
    SendCloseBox(start);
    QTRY_VERIFY_WITH_TIMEOUT(yes.shown, 3000);
    QCOMPARE(program.endProgramCalls, 1);
}

void RealWindowTest::messageBoxButtonsHaveNoIcons()
{
    desktop_testing::Program program;
    int buttons = 0;
    int icons = 0;
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        for (QAbstractButton* button : box->buttons()) {
            ++buttons;
            icons += button->icon().isNull() ? 0 : 1;
        }
        box->button(QMessageBox::No)->click();
    });
    program.dialogs.messageBox("Reset?", "Reset", forms::BoxStyle::QuestionYesNoDefaultNo);
    QCOMPARE(buttons, 2);
    QCOMPARE(icons, 0);
}

void RealWindowTest::boxesInARowStandOnTheScreenAndGiveItTheKeysBack_data()
{
    QTest::addColumn<bool>("tutorial");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("the tutorial's first step, after Program > Fan on the start screen")
        << true
        << QStringList{"Tarrowin Electric Program Tutor", "Tarrowin Electric Program Tutor"};
    QTest::newRow("help pages 1 and 2, Cancel on the second")
        << false << QStringList{"Energy Comparison Help -- 1/8", "Energy Comparison Help -- 2/8"};
}

void RealWindowTest::boxesInARowStandOnTheScreenAndGiveItTheKeysBack()
{
    QFETCH(bool, tutorial);
    QFETCH(QStringList, titles);
    desktop_testing::Program program(true);
    program.platform.showWindow(WindowId::Disclaimer);
    auto* start = dynamic_cast<desktop::DisclaimerWindow*>(program.host.find(WindowId::Disclaimer));
    start->logic().form().Timer1.enabled = false; // no disclaimer question
    start->refresh();
    QVERIFY(QTest::qWaitForWindowExposed(start));

    // The start screen stays open behind the fan screen, which the boxes
    // belong to.
    const auto fan = [&] {
        return dynamic_cast<desktop::ComparisonScreenWindow*>(program.host.find(WindowId::FanPrg));
    };
    BoxWatch boxes(
        *screen_, [start] { return start; }, static_cast<int>(titles.size()));
    if (tutorial) {
        start->findChild<QAction*>("Fan")->trigger();
        QVERIFY(fan() != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.sights.size(), size_t(2), 5000);
    } else {
        QVERIFY(program.open(WindowId::FanPrg) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fan()));
        fan()->findChild<QAction*>("mnuhelp")->trigger();
    }
    QCOMPARE(boxes.sights.size(), size_t(titles.size()));
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const BoxSight& sight = boxes.sights[static_cast<size_t>(i)];
        QCOMPARE(sight.title, titles[i]);
        QCOMPARE(sight.owner, static_cast<QWidget*>(fan()));
        QVERIFY2(sight.inFront, qPrintable(sight.title));
    }

    // After the last box the screen is in front, active, and has the keys:
    // its access key opens its menu without a click.
    QTRY_VERIFY(fan()->isActiveWindow());
    QTRY_COMPARE(screen_->inputFocus(), WindowOf(fan()));
    QVERIFY(screen_->above(fan(), start));
    screen_->typeKey(fan(), kKeyF, XCB_MOD_MASK_1);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(Within(menu, fan()));
    menu->close();
}

void RealWindowTest::tutorialHintOverTheReportStandsOnItAndGivesItTheKeysBack()
{
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* fan = program.open(WindowId::FanPrg);
    QVERIFY(QTest::qWaitForWindowExposed(fan));
    // The tutorial at its save hint, which the report's load brings on: the
    // tick is the fan screen's, but the user works in the report.
    program.state.tutorial.TutorialMode = 1;
    program.state.tutorial.CurrentTutorialStep = 10;
    BoxWatch boxes(
        *screen_, [fan] { return fan; }, 1);
    desktop::SummaryReportWindow* report = program.openSampleFanReport();
    QVERIFY(report != nullptr);
    program.host.refreshAll(); // as after the Report command: the fan screen's timer runs
    QTRY_COMPARE_WITH_TIMEOUT(boxes.sights.size(), size_t(1), 5000);
    QCOMPARE(boxes.sights.front().title, QStringLiteral("Tarrowin Electric Program Tutor"));
    QCOMPARE(boxes.sights.front().owner, static_cast<QWidget*>(report));
    QVERIFY(boxes.sights.front().inFront);
    QTRY_VERIFY(report->isActiveWindow());
    QTRY_COMPARE(screen_->inputFocus(), WindowOf(report));
    QVERIFY(screen_->above(report, fan));
}

void RealWindowTest::enterOnAFocusedButtonPressesIt()
{
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* window = program.open(WindowId::FanPrg);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(screen_->inputFocus(), WindowOf(window));
    // Out of the tutorial, Calculate shows once the form asks for it.
    window->logic().form().Command5.visible = true;
    window->refresh();
    auto* calculate = window->findChild<QPushButton*>("Command5");
    QVERIFY(calculate->isVisible() && calculate->isEnabled());
    calculate->setFocus(Qt::TabFocusReason);

    // Calculate on the empty table: a box that names the first field.
    BoxWatch boxes(
        *screen_, [] { return nullptr; }, 0);
    for (const xcb_keysym_t key : {kKeyReturn, kKeyPadEnter}) {
        const size_t before = boxes.sights.size();
        screen_->typeKey(window, key);
        QTRY_VERIFY(boxes.sights.size() > before);
        QCOMPARE(boxes.sights.back().owner, static_cast<QWidget*>(window));
        QVERIFY(boxes.sights.back().inFront);
        // The focus is back on the button, so the next Enter presses it again.
        QTRY_COMPARE(screen_->inputFocus(), WindowOf(window));
        QTRY_VERIFY(calculate->hasFocus());
    }
}

void RealWindowTest::oneValueDialogKeepsItsSizeWhileTyping()
{
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* window = program.open(WindowId::FanPrg);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    entry::InBox inBox(program.session);
    inBox.setCaption("Fan Pressure - Full Closed Damper or Vane");
    inBox.setLabel1("Enter a value from 100 to 150.");
    inBox.setLabel2("Enter the fan pressure at closed damper or vane.");
    const bool managed = screen_->managed();
    QWidget* owner = nullptr;
    bool inFront = false;
    QList<QSize> sizes;
    QStringList cut;
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<desktop::InBoxWindow*>(modal);
        QVERIFY(dialog != nullptr);
        owner = dialog->parentWidget();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A window manager's frame comes after the window is shown.
        QVERIFY(!managed || QTest::qWaitFor([&] {
            return dialog->frameGeometry().height() > dialog->height();
        }));
        inFront = QTest::qWaitFor([&] { return screen_->above(dialog, window); });
        QTRY_COMPARE(dialog->entryBox()->selectedText(), QStringLiteral("120"));
        sizes << dialog->size();
        for (const QString& digit :
             {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0")}) {
            QTest::keyClicks(dialog->entryBox(), digit);
            QTest::qWait(100);
            sizes << dialog->size();
        }
        for (const QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && !dialog->rect().contains(control->geometry())) {
                cut << control->objectName();
            }
        }
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    program.dialogs.showOneValueDialog(inBox);
    QCOMPARE(owner, static_cast<QWidget*>(window));
    QVERIFY(inFront);
    QCOMPARE(sizes.size(), 4);
    QCOMPARE(sizes.count(sizes.front()), 4);
    QCOMPARE(cut, QStringList());
    QCOMPARE(*inBox.acceptedValue(), 130.0);
    QTRY_COMPARE(screen_->inputFocus(), WindowOf(window));
}

int main(int argc, char* argv[])
{
    if (std::getenv("DISPLAY") == nullptr) {
        std::puts("SKIP: no X display for the real-window test");
        return 77;
    }
    const desktop::StartUp startUp;
    QApplication app(argc, argv);
    desktop::ApplyProgramLook(app);
    RealWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "real_window_test.moc"
