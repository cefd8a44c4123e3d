// The tutorial on the Qt timers: its first tick a second after the screen
// opens, its boxes as real message boxes, the blink of the units label, and
// a tick that falls due while a help page is up running after it. The order
// of the ticks runs on a fake clock; the hold-back behind the help page runs
// in real time.
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "fake_clock.h"
#include "program_fixture.h"
#include "program_test_main.h"

using desktop::ComparisonScreenWindow;
using desktop_testing::FakeClock;
using desktop_testing::WhenModalShows;
using forms::WindowId;

class TutorialWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after each test function, failed ones included, so a watch whose box
    // never came is not left over for the next test.
    void cleanup() { desktop_testing::StopModalWatches(); }
    void firstStepComesAfterASecondAndBlinksTheUnitsLabel();
    void aTickDueWhileAHelpPageIsUpRunsAfterIt();

  private:
    // Opens the fan screen in the tutorial and answers step 1's two boxes;
    // none when they never came.
    static ComparisonScreenWindow* openAtTheUnitsStage(desktop_testing::Program& program,
                                                       FakeClock& clock,
                                                       QStringList* titles = nullptr,
                                                       qint64* firstBoxAfterMs = nullptr);
};

ComparisonScreenWindow* TutorialWindowTest::openAtTheUnitsStage(desktop_testing::Program& program,
                                                                FakeClock& clock,
                                                                QStringList* titles,
                                                                qint64* firstBoxAfterMs)
{
    program.state.tutorial.TutorialMode = 1;
    const qint64 opened = clock.now();
    ComparisonScreenWindow* window = program.open(WindowId::FanPrg);
    const auto answer = [titles](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (titles != nullptr) {
            titles->append(box->windowTitle());
        }
        QCOMPARE(box->icon(), QMessageBox::Information);
        box->button(QMessageBox::Ok)->click();
    };
    WhenModalShows([&, answer](QWidget* modal) {
        if (firstBoxAfterMs != nullptr) {
            *firstBoxAfterMs = clock.now() - opened;
        }
        WhenModalShows(answer);
        answer(modal);
    });
    const bool answered =
        clock.advanceUntil([&] { return program.state.tutorial.CurrentTutorialStep == 2; }, 5000);
    return answered ? window : nullptr;
}

void TutorialWindowTest::firstStepComesAfterASecondAndBlinksTheUnitsLabel()
{
    FakeClock clock;
    desktop_testing::Program program;
    QStringList titles;
    qint64 firstBoxAfterMs = 0;
    ComparisonScreenWindow* window = openAtTheUnitsStage(program, clock, &titles, &firstBoxAfterMs);
    QVERIFY(window != nullptr);
    QVERIFY(firstBoxAfterMs >= 950);
    const QString tutor = QString::fromStdString(program.msg.MsgTutorTitle);
    QCOMPARE(titles, QStringList({tutor, tutor}));

    auto* label5 = window->findChild<QLabel*>(QStringLiteral("Label5"));
    auto* status = window->findChild<QLabel*>(QStringLiteral("lblText1"));
    const auto red = [&] { return label5->palette().color(QPalette::WindowText) == Qt::red; };
    QVERIFY(clock.advanceUntil(red, 2000));
    QVERIFY(clock.advanceUntil([&] { return !red(); }, 2000));
    QCOMPARE(status->text(),
             QStringLiteral("Select a unit of measure to be used when entering data."));

    // The unit click stops the blink and brings step 2 after 200 ms.
    QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option3")), Qt::LeftButton,
                      {}, QPoint(6, 10));
    const QString step2 = QStringLiteral("Click on the picture of the AC Drive.");
    clock.advanceUntil([&] { return status->text() == step2; }, 5000);
    QCOMPARE(status->text(), step2);
    QVERIFY(window->findChild<QAction*>(QStringLiteral("mnuback"))->isEnabled());
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("Picture1"))->isVisible());
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("Picture2"))->isHidden());
    const bool colour = red();
    clock.advance(700);
    QCOMPARE(red(), colour);
}

void TutorialWindowTest::aTickDueWhileAHelpPageIsUpRunsAfterIt()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* window = nullptr;
    {
        FakeClock clock;
        window = openAtTheUnitsStage(program, clock);
        QVERIFY(window != nullptr);
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option3")),
                          Qt::LeftButton, {}, QPoint(6, 10));
    }
    // From here the timers tick in real time.
    program::ComparisonForm& form = window->logic().form();
    QVERIFY(form.Timer1.enabled);
    int stepDuringBox = 0;
    bool backDuringBox = true;
    QString helpTitle;
    WhenModalShows([&](QWidget* modal) {
        // Well past the tick's 200 ms.
        QTest::qWait(600);
        stepDuringBox = program.state.tutorial.CurrentTutorialStep;
        backDuringBox = form.mnuback.enabled;
        auto* box = qobject_cast<QMessageBox*>(modal);
        helpTitle = box->windowTitle();
        box->button(QMessageBox::Cancel)->click();
    });
    window->findChild<QAction*>(QStringLiteral("mnuhelp"))->trigger();
    QCOMPARE(helpTitle, QString::fromStdString(program.msg.MsgHelp1Title));
    QCOMPARE(stepDuringBox, 2);
    QVERIFY(!backDuringBox);
    QTRY_COMPARE(program.state.tutorial.CurrentTutorialStep, 3);
    QVERIFY(window->findChild<QAction*>(QStringLiteral("mnuback"))->isEnabled());
}

PROGRAM_TEST_MAIN(TutorialWindowTest)
#include "tutorial_window_test.moc"
