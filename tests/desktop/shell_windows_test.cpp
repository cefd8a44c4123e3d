// The start screen, the about box and the explanation window on Qt: their
// menus, timers, keys and close requests reach the window logic, the labels
// hold their whole texts, and the drawn charts run through their dots.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "desktop/artwork.h"
#include "desktop/author00_window.h"
#include "desktop/disclaimer_window.h"
#include "desktop/geometry.h"
#include "desktop/how_work_window.h"
#include "desktop/picture_widget.h"
#include "fake_clock.h"
#include "program_fixture.h"
#include "program_test_main.h"
#include "shell/curve_dots.h"

using desktop::DisclaimerWindow;
using forms::WindowId;

namespace {

// Looks the window up in the program's host and casts it to the concrete class. The cast gives
// null both when no window is open under the id and when the open one is of another type, so a
// null check after a menu action tests both.
template <typename W> W* Window(desktop_testing::Program& program, WindowId id)
{
    return dynamic_cast<W*>(program.host.find(id));
}

// The start screen with its disclaimer question held back, unless asked for.
DisclaimerWindow* OpenStart(desktop_testing::Program& program, bool withQuestion = false)
{
    // The window is opened through the platform by its id, and only then looked up, so the pointer
    // returned is the one the host knows.
    program.platform.showWindow(WindowId::Disclaimer);
    DisclaimerWindow* start = Window<DisclaimerWindow>(program, WindowId::Disclaimer);
    if (!withQuestion) {
        // The flag is set on the logic's form, not on the QTimer, so refresh() has to follow for
        // the window to take it up. With the timer left on, the question could come up in the
        // middle of an unrelated test.
        start->logic().form().Timer1.enabled = false;
        start->refresh();
    }
    return start;
}

// Finds a menu action by its object name, at any depth below the window, and gives null for an
// unknown name. Triggering the action runs what a menu choice runs, without opening the menu.
QAction* Action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// Whether a pixel near `at` has nearly the colour of a curve's line.
bool NearColour(const QImage& image, QPointF at, const QColor& colour)
{
    // Looks at the 3 by 3 pixels around the rounded point, since anti-aliasing and rounding can
    // put the line a pixel aside.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(qRound(at.x()) + dx, qRound(at.y()) + dy);
            const int distance = std::abs(c.red() - colour.red()) +
                                 std::abs(c.green() - colour.green()) +
                                 std::abs(c.blue() - colour.blue());
            // The distance is the sum over the three channels, 0 to 765. For the line colour
            // 169,196,224 a pixel of 150,180,200 gives 19 + 16 + 24 = 59 and matches, while black
            // gives 589. The two curve colours are 236 apart, so no single pixel can match both.
            if (distance < 90) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Each test builds its own Program, so windows and the count of end requests start afresh. The
// class is declared in this source file, which is why its moc output is included at the end.
class ShellWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test and data row, failed ones included. A watch may hold references to a
    // test's local variables, so it must not stay set once that function has returned.
    void cleanup() { desktop_testing::StopModalWatches(); }
    void startScreenShowsItsMenusAndPicture();
    void disclaimerQuestionComesOneSecondLater_data();
    void disclaimerQuestionComesOneSecondLater();
    void startScreenCloseByTheProgramAsksToExit();
    void f9OnTheStartScreenEndsAtOnce();
    void explanationDisablesTheStartScreenUntilItCloses();
    void explanationLabelsHoldTheirTextsAndDotsStep();
    void curvePagesShowTheirWholeTextAboveTheChart_data();
    void curvePagesShowTheirWholeTextAboveTheChart();
    void aboutBoxOkEnterAndEsc();
    void labelSizeIsTheSizeQLabelWants();
    void chartsRunThroughTheirDots();
};

void ShellWindowsTest::startScreenShowsItsMenusAndPicture()
{
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program);
    QCOMPARE(start->windowTitle(),
             QStringLiteral("Saving Energy with Tarrowin Electric Motors and Drives"));
    QCOMPARE(start->frameGeometry().size(), QSize(562, 520));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The form's size is in twips, 15 to a pixel. On a screen 1920 wide, (28800 - 8430) / 2 =
    // 10185 twips, which is 679 pixels from the left.
    QCOMPARE(start->pos(), QPoint(desktop::TwipsToPixels((screen.width() * 15 - 8430) / 2),
                                  desktop::TwipsToPixels((screen.height() * 15 - 6915) / 2)));

    const QList<QAction*> bar = start->menuBar()->actions();
    // A failed QCOMPARE leaves the test, so the indexing below is reached only with three menus
    // present.
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), QStringLiteral("&Program"));
    QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
    QCOMPARE(bar[2]->text(), QStringLiteral("&About"));
    QStringList program_items;
    for (QAction* item : bar[0]->menu()->actions()) {
        program_items << item->text();
    }
    QCOMPARE(program_items, (QStringList{"Fan", "Pump", "E&xit"}));
    QCOMPARE(bar[1]->menu()->actions().size(), 1);
    QCOMPARE(bar[1]->menu()->actions()[0]->text(), QStringLiteral("How it works"));

    auto* image = start->findChild<desktop::PictureWidget*>("Image1");
    QCOMPARE(image->geometry(), QRect(17, 7, 528, 446));
    const QImage picture = image->grab().toImage();
    // Counts the sampled pixels that differ from the plain grey, to show that the picture is
    // really painted and fills most of its widget.
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            drawn += picture.pixelColor(x, y) != QColor(128, 128, 128) ? 1 : 0;
        }
    }
    // Every third pixel both ways is one in nine, so drawn * 9 estimates the painted area, and the
    // factors 10 and 8 ask for more than 80 percent of it without fractions. At 528 by 446 there
    // are 176 * 149 = 26224 samples, of which 20933 must be drawn.
    QVERIFY(drawn * 9 * 10 > picture.width() * picture.height() * 8);
}

void ShellWindowsTest::disclaimerQuestionComesOneSecondLater_data()
{
    QTest::addColumn<int>("button");
    // The number of end requests expected after the answer: No ends the program, Yes lets it go
    // on.
    QTest::addColumn<int>("ends");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << 0;
    QTest::newRow("No") << int(QMessageBox::No) << 1;
}

void ShellWindowsTest::disclaimerQuestionComesOneSecondLater()
{
    QFETCH(int, button);
    QFETCH(int, ends);
    desktop_testing::FakeClock clock;
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program, true);
    auto* timer = start->findChild<QTimer*>("Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Set before the clock moves: the box is modal, so its answer has to be ready when the timer
    // brings it up.
    desktop_testing::AnswerNextBox answer(static_cast<QMessageBox::StandardButton>(button));
    clock.advance(700);
    QVERIFY(!answer.shown);
    QVERIFY(clock.advanceUntil([&] { return answer.shown; }, 2000));
    // The box must come after 300 of the up to 2000 further milliseconds, so neither early nor
    // late passes.
    QCOMPARE(clock.now(), 1000);
    QCOMPARE(answer.title, QStringLiteral("Continue with Energy Comparison Program"));
    QCOMPARE(answer.text, QString::fromStdString(program.msg.MsgDisclaimerText));
    QCOMPARE(program.endProgramCalls, ends);
    QVERIFY(!timer->isActive());
    // Longer than the timer's interval of 1000, so a timer still running would fire again in this
    // stretch.
    clock.advance(1200);
    QCOMPARE(program.endProgramCalls, ends); // asked once
}

// The close box's question needs a real window system: the real-window test.
void ShellWindowsTest::startScreenCloseByTheProgramAsksToExit()
{
    const QString text = QStringLiteral("Do you really want to exit this program?");
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program);
    const auto requestClose = [&] { start->close(); };
    {
        // The block ends this answer's life before the one for Yes is set, so the two can't both
        // wait for the same box.
        desktop_testing::AnswerNextBox no(QMessageBox::No);
        requestClose();
        QVERIFY(no.shown);
        QCOMPARE(no.text, text);
        QCOMPARE(no.title, start->windowTitle());
    }
    QCOMPARE(program.endProgramCalls, 0);
    // After No the very same window object must still be registered and on the screen, not a new
    // one opened in its place.
    QVERIFY(program.host.find(WindowId::Disclaimer) == start);
    QVERIFY(start->isVisible());
    desktop_testing::AnswerNextBox yes(QMessageBox::Yes);
    requestClose();
    QVERIFY(yes.shown);
    QCOMPARE(program.endProgramCalls, 1);
}

void ShellWindowsTest::f9OnTheStartScreenEndsAtOnce()
{
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program);
    // F8 is the counter-check: a neighbouring key must do nothing, so the end request below comes
    // from F9 and not from just any key.
    QTest::keyClick(start, Qt::Key_F8);
    QCOMPARE(program.endProgramCalls, 0);
    QTest::keyClick(start, Qt::Key_F9);
    QCOMPARE(program.endProgramCalls, 1);
    // Unlike a close request, F9 puts no question first.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void ShellWindowsTest::explanationDisablesTheStartScreenUntilItCloses()
{
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program);
    Action(start, "works")->trigger();
    auto* how = Window<desktop::HowWorkWindow>(program, WindowId::HowWork);
    QVERIFY(how != nullptr);
    QVERIFY(how->isVisible());
    QVERIFY(!start->isEnabled());

    // The disabled start screen takes no keys and no close request.
    QTest::keyClick(start, Qt::Key_F9);
    QCOMPARE(program.endProgramCalls, 0);
    bool asked = false;
    // If a box did appear, the watch would note it and close it, so the test would fail at the
    // check below instead of hanging in the box.
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        asked = true;
        modal->close();
    });
    start->close();
    QVERIFY(!asked);

    // The window manager's close leaves as Back to Program does.
    QPointer<desktop::HowWorkWindow> alive(how);
    // The window leaves the host at once, but the object itself may be destroyed only when the
    // event loop runs. QTRY_VERIFY runs it while waiting for the QPointer to turn null.
    how->close();
    QVERIFY(program.host.find(WindowId::HowWork) == nullptr);
    QVERIFY(start->isEnabled());
    QTRY_VERIFY(alive.isNull());

    Action(start, "works")->trigger();
    // Looked up again, because the earlier pointer belongs to the window that was closed.
    how = Window<desktop::HowWorkWindow>(program, WindowId::HowWork);
    Action(how, "mnuback")->trigger();
    QVERIFY(program.host.find(WindowId::HowWork) == nullptr);
    QVERIFY(start->isEnabled());
    QCOMPARE(program.endProgramCalls, 0);
}

void ShellWindowsTest::explanationLabelsHoldTheirTextsAndDotsStep()
{
    desktop_testing::FakeClock clock;
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program);
    Action(start, "works")->trigger();
    auto* how = Window<desktop::HowWorkWindow>(program, WindowId::HowWork);
    QWidget* canvas = how->findChild<QWidget*>("canvas");
    QVERIFY(QTest::qWaitForWindowExposed(how));
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = how->findChild<QLabel*>(name);
        QVERIFY2(label->isVisible(), name);
        // QLabel cuts off what doesn't fit, so each label must be at least as large as its size
        // hint in both directions.
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
        QVERIFY2(label->height() >= label->sizeHint().height(), name);
        QVERIFY2(canvas->rect().contains(label->geometry()), name);
    }
    // The item of the page being shown is disabled: home on opening, fan once that page is chosen.
    QVERIFY(!Action(how, "mnuhome")->isEnabled());

    Action(how, "mnufan")->trigger();
    auto* fanPicture = how->findChild<desktop::PictureWidget*>("Picture1");
    QVERIFY(fanPicture->isVisible());
    QVERIFY(canvas->rect().contains(fanPicture->geometry()));
    QVERIFY(!how->findChild<desktop::PictureWidget*>("Picture2")->isVisible());
    QVERIFY(!Action(how, "mnufan")->isEnabled());
    // isVisible() is true only when the parents are visible too, so this also covers the picture
    // the dots lie on.
    const auto visible = [how](int n) {
        return how->findChild<QWidget*>(QStringLiteral("Shape%1").arg(n))->isVisible();
    };
    QVERIFY(visible(11));
    QVERIFY(!visible(16));
    // As a child of the picture, the dot is placed in the picture's coordinates and disappears
    // along with it.
    QCOMPARE(how->findChild<QWidget*>("Shape11")->parentWidget(), fanPicture);
    // The first step shows dot 11 alone. Later 12 and 17 must stand together, with 11 gone, within
    // 1500 milliseconds of the fake clock.
    QVERIFY(clock.advanceUntil([&] { return visible(12) && visible(17); }, 1500));
    QVERIFY(!visible(11));

    // Escape does nothing in this window, though it ends the program from the about box.
    QTest::keyClick(how, Qt::Key_Escape);
    QCOMPARE(program.endProgramCalls, 0);
    QTest::keyClick(how, Qt::Key_F9);
    QCOMPARE(program.endProgramCalls, 1);
}

void ShellWindowsTest::curvePagesShowTheirWholeTextAboveTheChart_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("picture");
    QTest::newRow("fan") << QStringLiteral("mnufan") << QStringLiteral("Picture1");
    QTest::newRow("pump") << QStringLiteral("mnupump") << QStringLiteral("Picture2");
}

void ShellWindowsTest::curvePagesShowTheirWholeTextAboveTheChart()
{
    QFETCH(QString, item);
    QFETCH(QString, picture);
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program);
    Action(start, "works")->trigger();
    auto* how = Window<desktop::HowWorkWindow>(program, WindowId::HowWork);
    QVERIFY(QTest::qWaitForWindowExposed(how));
    Action(how, qPrintable(item))->trigger();
    auto* label = how->findChild<QLabel*>("Label1");
    auto* chart = how->findChild<desktop::PictureWidget*>(picture);
    QVERIFY(label->isVisible() && chart->isVisible());
    // Every line of the text as the label draws it, the last one included.
    const QRect text =
        QFontMetrics(label->font())
            .boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    // No wrap flag is passed, so only the line breaks in the text count, and the height must be
    // exactly five lines. A line too long for the label fails the contains check that follows.
    QCOMPARE(text.height(), 5 * QFontMetrics(label->font()).lineSpacing());
    QVERIFY(label->contentsRect().contains(text));
    // bottom() is the last row inside the label, so the strict comparison lets the two touch but
    // not share a row.
    QVERIFY2(label->geometry().bottom() < chart->geometry().top(),
             qPrintable(QStringLiteral("text ends at %1, chart starts at %2")
                            .arg(label->geometry().bottom())
                            .arg(chart->geometry().top())));
    QVERIFY(how->findChild<QWidget*>("canvas")->rect().contains(chart->geometry()));
}

void ShellWindowsTest::aboutBoxOkEnterAndEsc()
{
    desktop_testing::Program program(true);
    DisclaimerWindow* start = OpenStart(program);
    Action(start, "About")->trigger();
    auto* about = Window<desktop::Author00Window>(program, WindowId::Author00);
    QVERIFY(about != nullptr);
    // The about box leaves the start screen usable, whereas the explanation window disables it.
    QVERIFY(start->isEnabled());
    auto* label = about->findChild<QLabel*>("Label1");
    // The text wraps, so the height needed depends on the width the label really has.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    auto* ok = about->findChild<QPushButton*>("Command1");
    QVERIFY(label->geometry().bottom() < ok->geometry().top());
    QVERIFY(about->rect().contains(ok->geometry()));

    // Keys go to the widget that holds the focus, as they would from a real keyboard, and to the
    // window itself if none does. The check below then demands that OK has the focus from the
    // start.
    QWidget* focused = about->focusWidget() != nullptr ? about->focusWidget() : about;
    QCOMPARE(focused, ok);
    QTest::keyClick(focused, Qt::Key_F9);
    QCOMPARE(program.endProgramCalls, 0);
    QTest::keyClick(focused, Qt::Key_Escape);
    // The end request is only counted here, so the box stays open and OK can still be clicked.
    QCOMPARE(program.endProgramCalls, 1);

    ok->click();
    QVERIFY(program.host.find(WindowId::Author00) == nullptr);

    // Enter presses OK once it has the focus.
    Action(start, "About")->trigger();
    about = Window<desktop::Author00Window>(program, WindowId::Author00);
    ok = about->findChild<QPushButton*>("Command1");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QVERIFY(program.host.find(WindowId::Author00) == nullptr);

    // So does the window manager's close.
    Action(start, "About")->trigger();
    Window<desktop::Author00Window>(program, WindowId::Author00)->close();
    QVERIFY(program.host.find(WindowId::Author00) == nullptr);
    // Still the one request from Escape: none of the three ways of closing the box ends the
    // program.
    QCOMPARE(program.endProgramCalls, 1);
}

void ShellWindowsTest::labelSizeIsTheSizeQLabelWants()
{
    desktop_testing::Program program;
    forms::Label model;
    model.fontTwips = 195;
    // The empty first line, the leading blanks and the trailing line break are the parts that a
    // measurement could easily drop.
    model.caption = "\r\n   Three blanks first\r\nthen a longer second line of text\r\n";
    QLabel label;
    label.setFont(desktop::LabelFont(model, QApplication::font()));
    label.setText(desktop::LabelText(model));
    const forms::TextSize size = program.platform.labelTextSize(model);
    // The platform measures in twips and QLabel in pixels. Dividing a QSize rounds each side to
    // the nearest whole pixel.
    QCOMPARE(QSize(size.width, size.height) / 15, label.sizeHint());
    QCOMPARE(desktop::LabelText(model).count(QLatin1Char('\r')), 0);

    model.wordWrap = true;
    // 1500 twips are the 100 pixels given to heightForWidth() below. A wrapping label keeps its
    // width and grows in height, so the result must be taller than the unwrapped one.
    model.rect.width = 1500;
    label.setWordWrap(true);
    const forms::TextSize wrapped = program.platform.labelTextSize(model);
    QCOMPARE(wrapped.width, 1500);
    QCOMPARE(wrapped.height / 15, label.heightForWidth(100));
    QVERIFY(wrapped.height > size.height);
}

void ShellWindowsTest::chartsRunThroughTheirDots()
{
    const QColor fullSpeed(0xa9, 0xc4, 0xe0);
    const QColor system(0xe8, 0xb9, 0x3e);
    const struct {
        forms::Artwork artwork;
        QSize size;
        const shell::CurveDots* dots;
    } charts[] = {{forms::Artwork::FanCurves, {450, 325}, &shell::kFanDots},
                  {forms::Artwork::PumpCurves, {453, 328}, &shell::kPumpDots}};
    for (const auto& chart : charts) {
        // Drawn at scale 1.0, so a position in pixels can be used directly to read the image.
        const QImage image =
            desktop::RenderArtwork(chart.artwork, chart.size, 1.0, Qt::black).toImage();
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::black));
        const auto centre = [](const shell::DotPlace& dot) {
            // The places are top left corners in twips, and 52.5 twips, or 3.5 pixels, lead to the
            // middle. A left of 1500 gives 1552.5 / 15 = 103.5.
            return QPointF((dot.left + 52.5) / 15, (dot.top + 52.5) / 15);
        };
        for (int k = 0; k < 5; ++k) {
            QVERIFY2(NearColour(image, centre(chart.dots->machineCurveRow()[k]), fullSpeed),
                     qPrintable(QStringLiteral("machine curve dot %1").arg(k + 1)));
            // Point 1 stands where the curves cross; the machine curve is drawn on top.
            if (k > 0) {
                QVERIFY2(NearColour(image, centre(chart.dots->systemCurveRow()[k]), system),
                         qPrintable(QStringLiteral("system curve dot %1").arg(k + 1)));
            }
        }
    }
}

PROGRAM_TEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
