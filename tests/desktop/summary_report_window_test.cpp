// The report windows on Qt: every control at its place, readable and whole,
// the value boxes as read-only displays in their colours, and the buttons,
// the close box and Esc reaching the report's logic.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "desktop/geometry.h"
#include "desktop/picture_widget.h"
#include "desktop/program_look.h"
#include "program/stages.h"
#include "program_fixture.h"
#include "program_test_main.h"
#include "screens/report_command.h"

using desktop::SummaryReportWindow;
using desktop::ToPixels;
using forms::WindowId;

// Each test builds its own Program, fills a comparison screen through ScreenWithResults and lets
// OpenReport raise the report by the screen's own Report command. Controls then pairs the labels
// and boxes of the report's form with widget names, and the checks look each widget up by name and
// hold it against the form. Results and units are set before OpenReport, because the report is
// opened from the state it finds. The screen's id travels through the data tables as a column,
// which is why it has to be known to the meta-type system.
Q_DECLARE_METATYPE(forms::WindowId)

namespace {

// Exactly one of label and box is set and the other is null; the tests tell the two kinds apart by
// that. Both point into the form given to Controls, so an entry is good only while that form
// lives.
struct Named {
    QString name;
    const forms::Label* label;
    const forms::TextBox* box;
};

// Every label and value box of a report with its widget's name, but the
// note, which is never shown.
std::vector<Named> Controls(const reports::ReportForm& f)
{
    std::vector<Named> all;
    reports::ForEachLabelAndBox(f, [&](const std::string& name, const auto& control) {
        if (name == "Label3") {
            return;
        }
        // The visitor is called with both control types, so the choice has to fall at compile
        // time: with a plain if, both branches would be compiled for each type, and a Label's
        // address does not convert to a TextBox pointer.
        if constexpr (std::is_same_v<std::decay_t<decltype(control)>, forms::Label>) {
            all.push_back({QString::fromStdString(name), &control, nullptr});
        } else {
            all.push_back({QString::fromStdString(name), nullptr, &control});
        }
    });
    return all;
}

// The fan or pump screen with the sample application and results as a
// Calculate leaves them, ready for the Report command.
program::ComparisonForm& ScreenWithResults(desktop_testing::Program& program, WindowId screen)
{
    desktop::ComparisonScreenWindow* window = program.open(screen);
    // The reference handed back leads into the open window's logic, so it holds only while that
    // screen stays open in the given program.
    program::ComparisonForm& f = window->logic().form();
    screens::LoadSampleData(program.session, f);
    program.writeSampleResults();
    f.Text[23].text = "7,326";
    f.Text[24].text = "3,712";
    f.mnudemofile.caption = program.msg.MsgMenuReport;
    return f;
}

// The screen's unit option for "US", "UK" or "MT".
void ChooseUnits(program::ComparisonForm& f, const QString& units)
{
    // US is taken as the state the screen is already in. For the others Option3 is cleared by hand
    // first, so that two options are not left set; "UK" then sets Option2 and any other text, such
    // as "MT", sets Option1.
    if (units != QStringLiteral("US")) {
        f.Option3.value = false;
        (units == QStringLiteral("UK") ? f.Option2 : f.Option1).value = true;
    }
}

// Runs the Report command on the screen's logic and then asks the host for the report by its id:
// FanPrg leads to FanReport, any other screen to PumpReport. The screen must be open already,
// since the first cast's result is used at once. The return value is null when the host has no
// such report window.
SummaryReportWindow* OpenReport(desktop_testing::Program& program, WindowId screen)
{
    const bool fan = screen == WindowId::FanPrg;
    dynamic_cast<desktop::ComparisonScreenWindow*>(program.host.find(screen))
        ->logic()
        .clickMnuReport();
    return dynamic_cast<SummaryReportWindow*>(
        program.host.find(fan ? WindowId::FanReport : WindowId::PumpReport));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class SummaryReportWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    // Runs after every test and every data row, a failed one included, so that a watch for a modal
    // box does not carry over into the next.
    void cleanup() { desktop_testing::StopModalWatches(); }
    void everyControlStandsWholeAtItsPlace_data();
    void everyControlStandsWholeAtItsPlace();
    void captionsStandOnOneLineOrWrapWithinTheirHeight_data();
    void captionsStandOnOneLineOrWrapWithinTheirHeight();
    void longPlainNumbersShowWholeInTheirBoxes_data();
    void longPlainNumbersShowWholeInTheirBoxes();
    void valuesAreReadOnlyDisplaysInTheirColours();
    void exitAndCloseBoxShowTheScreenAndMoveTheTutorialOn_data();
    void exitAndCloseBoxShowTheScreenAndMoveTheTutorialOn();
    void saveAndPrintStandReadyAndExitHasTheFocus();
    void escapeEndsTheProgram();
    void reportCommandWhileOpenShowsTheNewResults();
};

// Runs once, before the first test. The later checks measure text in the widgets' fonts, and one
// reads the application's font as the program's size, so the look has to be set before any window
// exists.
void SummaryReportWindowTest::initTestCase()
{
    // The program's face and text size, which the layout is made for.
    desktop::ApplyProgramLook(*qApp);
}

// Four of the six pairs of screen and units are tried. The outer size goes with the screen alone:
// both fan rows expect 858 by 600.
void SummaryReportWindowTest::everyControlStandsWholeAtItsPlace_data()
{
    QTest::addColumn<WindowId>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QString>("units");
    QTest::newRow("fan US") << WindowId::FanPrg << QSize(858, 600) << "US";
    QTest::newRow("pump US") << WindowId::PumpPrg << QSize(813, 600) << "US";
    QTest::newRow("fan Metric") << WindowId::FanPrg << QSize(858, 600) << "MT";
    QTest::newRow("pump UK") << WindowId::PumpPrg << QSize(813, 600) << "UK";
}

void SummaryReportWindowTest::everyControlStandsWholeAtItsPlace()
{
    QFETCH(WindowId, screen);
    QFETCH(QSize, outer);
    QFETCH(QString, units);
    desktop_testing::Program program;
    ChooseUnits(ScreenWithResults(program, screen), units);
    SummaryReportWindow* window = OpenReport(program, screen);
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    // The expected size counts the window's frame, not just the area inside it.
    QCOMPARE(window->frameGeometry().size(), outer);
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(window->windowTitle(), QStringLiteral("OPERATIONAL COMPARISON"));

    const reports::ReportForm& form = window->logic().form();
    const std::vector<Named> all = Controls(form);
    // Faults of fit and overlap are gathered and reported together at the end, because a failing
    // QVERIFY leaves the test at once and would name only the first control.
    QStringList faults;
    for (const Named& control : all) {
        auto* widget = window->findChild<QWidget*>(control.name);
        QVERIFY2(widget != nullptr, qPrintable(control.name));
        const forms::Rect& rect = control.label ? control.label->rect : control.box->rect;
        QCOMPARE(widget->geometry(), ToPixels(rect));
        QVERIFY2(widget->isVisible(), qPrintable(control.name));
        if (!window->rect().contains(widget->geometry())) {
            faults << control.name + " sticks out of the window";
        }
        // Nothing is cut off: each text fits its control.
        const QFontMetrics metrics(widget->font());
        // A wrapping label is judged by the height its text needs at the label's width, a
        // single-line one by the width of its text. A label without text is a fault too, whereas
        // an empty box passes.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : metrics.horizontalAdvance(label->text()) <= label->width();
            if (label->text().isEmpty() || !fits) {
                faults << control.name + " does not show \"" + label->text() + "\" whole";
            }
        } else {
            auto* box = qobject_cast<QLineEdit*>(widget);
            // The text needs 4 pixels to spare: one 80 pixels wide asks for a box of at least 84.
            if (metrics.horizontalAdvance(box->text()) + 4 > box->width() ||
                metrics.height() > box->height()) {
                faults << control.name + " does not show \"" + box->text() + "\" whole";
            }
        }
    }
    // Nor does any control lie over another.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QRect a = window->findChild<QWidget*>(all[i].name)->geometry();
        // Starting at i + 1 takes each pair once and never holds a control against itself. Two
        // controls edge to edge pass, as intersects needs a shared pixel.
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (a.intersects(window->findChild<QWidget*>(all[j].name)->geometry())) {
                faults << all[i].name + " lies over " + all[j].name;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The expected text depends on the screen alone: the rows with Metric or UK units look for the
    // same number as the US rows.
    QCOMPARE(window->findChild<QLineEdit*>("Text25(1)")->text(),
             screen == WindowId::FanPrg ? QStringLiteral("15254.1") : QStringLiteral("9504"));
    QVERIFY(window->findChild<QLabel*>("Label3")->isHidden());
    QCOMPARE(window->findChild<desktop::PictureWidget*>("Picture1")->artwork(),
             screen == WindowId::FanPrg ? forms::Artwork::ReportFan : forms::Artwork::ReportPump);
    // Controls yields labels and boxes only, so the picture, the rules and the buttons are checked
    // here by name.
    for (const char* name :
         {"Picture1", "footRule", "systemRule", "Command1", "Command2", "Command3"}) {
        auto* widget = window->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(widget != nullptr && widget->isVisible(), name);
        QVERIFY2(window->rect().contains(widget->geometry()), name);
    }
    // The buttons stand side by side without touching.
    const QRect save = window->findChild<QPushButton*>("Command2")->geometry();
    const QRect print = window->findChild<QPushButton*>("Command3")->geometry();
    const QRect exit = window->findChild<QPushButton*>("Command1")->geometry();
    QVERIFY(save.right() < print.left() && print.right() < exit.left());
}

void SummaryReportWindowTest::captionsStandOnOneLineOrWrapWithinTheirHeight_data()
{
    // The same four rows serve both tests; this one leaves the outer size unread.
    everyControlStandsWholeAtItsPlace_data();
}

void SummaryReportWindowTest::captionsStandOnOneLineOrWrapWithinTheirHeight()
{
    QFETCH(WindowId, screen);
    QFETCH(QString, units);
    desktop_testing::Program program;
    ChooseUnits(ScreenWithResults(program, screen), units);
    SummaryReportWindow* window = OpenReport(program, screen);
    QStringList faults;
    // The pressure caption and the cost column's heading take two lines;
    // every other caption one, with room to spare in its label.
    const QStringList twoLines = {QStringLiteral("Label9(0)"), QStringLiteral("Label1(0)")};
    for (const Named& control : Controls(window->logic().form())) {
        auto* label = window->findChild<QLabel*>(control.name);
        // The value boxes are line edits, so the search for a QLabel finds nothing under their
        // names and they are passed over.
        if (label == nullptr) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        const int height =
            label->wordWrap()
                ? metrics.boundingRect(0, 0, label->width(), 1000, Qt::TextWordWrap, label->text())
                      .height()
                : metrics.height();
        // Rounds the height to the nearest whole number of lines, as it need not be an exact
        // multiple of the spacing. With a spacing of 16, a height of 15 gives (15 + 8) / 16 = 1
        // and a height of 31 gives (31 + 8) / 16 = 2.
        const int lines = (height + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        if (lines != (twoLines.contains(control.name) ? 2 : 1)) {
            faults << QStringLiteral("%1 takes %2 lines").arg(control.name).arg(lines);
        }
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height()) {
            faults << control.name + " is taller than its label";
        }
        if (!label->wordWrap() && metrics.horizontalAdvance(label->text()) + 4 > label->width()) {
            faults << control.name + " ends within 4 pixels of its label's edge";
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The longest method name keeps clear of the "vs" after it.
    auto* name = window->findChild<QLabel*>(QStringLiteral("Label6(0)"));
    auto* versus = window->findChild<QLabel*>(QStringLiteral("Label5(1)"));
    // Measured from where the text ends, not from the label's edge: a name at x 100 with 90 pixels
    // of text ends at 190, so the "vs" may start at 198 at the earliest.
    const int end = name->x() + QFontMetrics(name->font()).horizontalAdvance(name->text());
    QVERIFY2(versus->x() - end >= 8, qPrintable(name->text()));
}

void SummaryReportWindowTest::longPlainNumbersShowWholeInTheirBoxes_data()
{
    QTest::addColumn<WindowId>("screen");
    QTest::newRow("fan") << WindowId::FanPrg;
    QTest::newRow("pump") << WindowId::PumpPrg;
}

void SummaryReportWindowTest::longPlainNumbersShowWholeInTheirBoxes()
{
    QFETCH(WindowId, screen);
    desktop_testing::Program program;
    ScreenWithResults(program, screen);
    SummaryReportWindow* window = OpenReport(program, screen);
    reports::ReportForm& form = window->logic().form();
    // The boxes that show a value plain, as it is written without a pattern.
    std::vector<forms::TextBox*> plain = {&form.Text6, &form.Text7, &form.Text16, &form.Text17,
                                          &form.Text19};
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        plain.push_back(&form.Text25[i]);
        plain.push_back(&form.Text18[i]);
    }
    // QFontInfo gives a size in pixels even for a font set in points, where QFont::pixelSize()
    // would return -1.
    const int programSize = QFontInfo(QApplication::font()).pixelSize();
    // A point of a profile on a maximum flow of 16949.3333333333; then 15
    // digits after "-0.", longer than any box on the report holds.
    for (const char* text : {"11864.5333333333", "-0.123456789012345"}) {
        for (forms::TextBox* box : plain) {
            box->text = text;
        }
        // Writing to the form leaves the widgets as they were; refresh() carries the texts over
        // and picks the font size for each box.
        window->refresh();
        for (const Named& control : Controls(form)) {
            // Boxes are matched by address, so both lists have to come from this same form.
            if (control.box == nullptr ||
                std::find(plain.begin(), plain.end(), control.box) == plain.end()) {
                continue;
            }
            auto* box = window->findChild<QLineEdit*>(control.name);
            const QFontMetrics metrics(box->font());
            QVERIFY2(metrics.horizontalAdvance(box->text()) + 4 <= box->width(),
                     qPrintable(control.name + " cuts " + text));
            // A number too long for its box is shown in a smaller font, but never below 7 pixels.
            QVERIFY2(box->font().pixelSize() >= 7, qPrintable(control.name));
            // The comparison below works both ways: "11864.5333333333" has 16 characters and must
            // keep the program's size, while "-0.123456789012345" has 18 and must not.
            if (control.name.startsWith(QStringLiteral("Text25"))) {
                // The profile's columns hold a 16-character number as it is.
                QCOMPARE(box->font().pixelSize() == programSize, std::strlen(text) == 16);
            }
        }
    }
    // A short number again is shown at the program's size.
    form.Text25[0].text = "16949";
    // The box last held the 18-character text in a reduced font, so this shows that refresh() also
    // brings the size back up.
    window->refresh();
    QCOMPARE(window->findChild<QLineEdit*>("Text25(0)")->font().pixelSize(), programSize);
}

void SummaryReportWindowTest::valuesAreReadOnlyDisplaysInTheirColours()
{
    desktop_testing::Program program;
    ScreenWithResults(program, WindowId::PumpPrg);
    SummaryReportWindow* window = OpenReport(program, WindowId::PumpPrg);
    const reports::ReportForm& form = window->logic().form();
    for (const Named& control : Controls(form)) {
        if (control.box == nullptr) {
            continue;
        }
        auto* box = window->findChild<QLineEdit*>(control.name);
        QVERIFY2(!box->isEnabled() && !box->hasFrame(), qPrintable(control.name));
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        // Its colour shows although the box takes no input.
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
                 desktop::ToQColor(control.box->foreColor));
    }
    // These lines compare colours within the form; the loop above has already tied each box's
    // widget to its form colour.
    QCOMPARE(form.Text8.foreColor, form.Label4[1].foreColor);
    QCOMPARE(form.Text11.foreColor, form.Label6[1].foreColor);
    QCOMPARE(form.Text24.foreColor, form.Label8[2].foreColor);
    // Without this, a single colour given to every control would satisfy the three comparisons
    // above.
    QVERIFY(!(form.Text8.foreColor == form.Text10.foreColor));
    QCOMPARE(window->findChild<QLabel*>("Label2")->palette().color(QPalette::WindowText),
             QColor(Qt::red));
    QVERIFY(window->findChild<QPushButton*>("Command1")->font().italic());
    QVERIFY(window->findChild<QPushButton*>("Command1")->font().bold());
}

void SummaryReportWindowTest::exitAndCloseBoxShowTheScreenAndMoveTheTutorialOn_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Exit") << true;
    QTest::newRow("close box") << false;
}

void SummaryReportWindowTest::exitAndCloseBoxShowTheScreenAndMoveTheTutorialOn()
{
    QFETCH(bool, byExit);
    desktop_testing::Program program;
    program.state.tutorial.TutorialMode = 1;
    program::ComparisonForm& f = ScreenWithResults(program, WindowId::FanPrg);
    program::UnlockAllStages(program.state.tutorial);
    SummaryReportWindow* window = OpenReport(program, WindowId::FanPrg);
    QVERIFY(window != nullptr);
    // Switched off here so that a running timer at the end can only come from closing the report.
    f.Timer1.enabled = false;
    // The window is destroyed during the test; a QPointer turns null then, where a plain pointer
    // would dangle.
    QPointer<SummaryReportWindow> alive(window);
    bool asked = false;
    // Neither way out may ask anything. A modal box that did appear is noted and closed, so the
    // test fails on the flag and does not hang.
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        asked = true;
        modal->close();
    });
    if (byExit) {
        QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    } else {
        window->close();
    }
    // The host must have let go of the report at once, while the widget itself may be deleted
    // later from the event loop, hence the waiting check that follows.
    QVERIFY(program.host.find(WindowId::FanReport) == nullptr);
    QTRY_VERIFY(alive.isNull());
    QVERIFY(!asked);
    QVERIFY(f.Timer1.enabled);
    QCOMPARE(f.Timer1.intervalMs, 200);
    QVERIFY(program.host.find(WindowId::FanPrg)->widget()->isVisible());
    QCOMPARE(program.endProgramCalls, 0);
}

void SummaryReportWindowTest::saveAndPrintStandReadyAndExitHasTheFocus()
{
    desktop_testing::Program program;
    ScreenWithResults(program, WindowId::FanPrg);
    SummaryReportWindow* window = OpenReport(program, WindowId::FanPrg);
    auto* save = window->findChild<QPushButton*>("Command2");
    auto* print = window->findChild<QPushButton*>("Command3");
    auto* exit = window->findChild<QPushButton*>("Command1");
    // The ampersand is not drawn; it gives the button the Alt+S shortcut.
    QCOMPARE(save->text(), QStringLiteral("&Save File"));
    QCOMPARE(print->text(), QStringLiteral("Print"));
    QCOMPARE(exit->text(), QStringLiteral("Exit"));
    QVERIFY(save->isEnabled() && print->isEnabled());
    // Keyboard focus is given only within an active window, so the focus checks have to wait for
    // it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), exit);
    exit->setFocus();
    // Tab runs through the three buttons only.
    QTest::keyClick(exit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), save);
    QTest::keyClick(save, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), print);
    QTest::keyClick(print, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), exit);
    // Space on the focused Exit closes the report.
    QTest::keyClick(exit, Qt::Key_Space);
    QVERIFY(program.host.find(WindowId::FanReport) == nullptr);
}

void SummaryReportWindowTest::escapeEndsTheProgram()
{
    desktop_testing::Program program;
    ScreenWithResults(program, WindowId::PumpPrg);
    SummaryReportWindow* window = OpenReport(program, WindowId::PumpPrg);
    auto* exit = window->findChild<QPushButton*>("Command1");
    exit->setFocus();
    // F9 is the counterexample: another key sent to the same focused button must not end the
    // program. The fixture counts the requests to end, so the test carries on after Esc.
    QTest::keyClick(exit, Qt::Key_F9);
    QCOMPARE(program.endProgramCalls, 0);
    QTest::keyClick(exit, Qt::Key_Escape);
    QCOMPARE(program.endProgramCalls, 1);
}

void SummaryReportWindowTest::reportCommandWhileOpenShowsTheNewResults()
{
    desktop_testing::Program program;
    ScreenWithResults(program, WindowId::FanPrg);
    SummaryReportWindow* first = OpenReport(program, WindowId::FanPrg);
    QCOMPARE(first->findChild<QLineEdit*>("Text8")->text(), QStringLiteral("141,892"));
    QPointer<SummaryReportWindow> old(first);
    // Changed behind the open report, whose box still shows the old figure. Only a second Report
    // command is expected to bring in 150000, shown as "150,000".
    program.state.results.AnnualKwh[0] = 150000;
    SummaryReportWindow* second = OpenReport(program, WindowId::FanPrg);
    QVERIFY(second != nullptr);
    QCOMPARE(second->findChild<QLineEdit*>("Text8")->text(), QStringLiteral("150,000"));
    QVERIFY(second->isVisible());
    // The command replaces the window and does not refill it: the first one is gone once the event
    // loop has run.
    QTRY_VERIFY(old.isNull());
}

// The class stands in a source file, not a header, so the code moc generates for it is included
// after it, at the end.
PROGRAM_TEST_MAIN(SummaryReportWindowTest)
#include "summary_report_window_test.moc"
