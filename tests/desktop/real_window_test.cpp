// The program in real windows on an X display (Xvfb in the test run): both
// screens' outer sizes and what they paint, the start from the start screen,
// the start screen's close box, and a message box's plain buttons, where the
// desktop would give them icons.
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "desktop/picture_widget.h"
#include "desktop/program_look.h"
#include "desktop/start_up.h"
#include "desktop/start_window.h"
#include "program_fixture.h"

namespace {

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
};

void RealWindowTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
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
    desktop::ComparisonWindow* window = program.open(id);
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
    QCOMPARE(window->screen().form().Text[11].text, std::string("2000"));
}

void RealWindowTest::programStartsAtTheStartScreen()
{
    desktop_testing::Program program(true);
    program.platform.showWindow(WindowId::Disclaimer);
    auto* start = dynamic_cast<desktop::StartWindow*>(program.host.find(WindowId::Disclaimer));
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
    auto* fan = dynamic_cast<desktop::ComparisonWindow*>(program.host.find(WindowId::FanPrg));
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
    auto* start = dynamic_cast<desktop::StartWindow*>(program.host.find(WindowId::Disclaimer));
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
