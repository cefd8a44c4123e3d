// The report's Print through a real print system: a private scheduler with a
// queue that keeps each job in a file and one that refuses every job. The
// accepted job is one PDF page of the window without its buttons, drawn back
// with pdftoppm and compared with the window's own image; a refused job, no
// default destination and a scheduler that is gone each say that the form
// can't be printed; the buttons come back on every path.
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cmath>
#include <cstdio>

#include "desktop/program_look.h"
#include "desktop/summary_report_window.h"
#include "desktop/window_print.h"
#include "print_server.h"
#include "program/sample_data.h"
#include "program_fixture.h"

using desktop::SummaryReportWindow;
using desktop_testing::PrintServer;
using forms::WindowId;

namespace {

const QString kAccepting = QStringLiteral("pages");
const QString kRefusing = QStringLiteral("refuses");
constexpr int kDpi = 100;

QPushButton* Button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

bool ButtonsShown(QWidget* window)
{
    return !Button(window, "Command1")->isHidden() && !Button(window, "Command2")->isHidden() &&
           !Button(window, "Command3")->isHidden();
}

bool NoteHidden(QWidget* window)
{
    return window->findChild<QLabel*>(QStringLiteral("Label3"))->isHidden();
}

// Every page of the PDF as pdftoppm draws it at kDpi.
QList<QImage> DrawPages(const QString& pdf, QString& error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (program.isEmpty()) {
        error = QStringLiteral("pdftoppm is not installed (poppler-utils)");
        return {};
    }
    QTemporaryDir out;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                            pdf, out.filePath(QStringLiteral("page"))});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        error = QStringLiteral("pdftoppm failed: ") + QString::fromLocal8Bit(process.readAll());
        return {};
    }
    QList<QImage> pages;
    for (const QString& name :
         QDir(out.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        pages << QImage(out.filePath(name)).convertToFormat(QImage::Format_RGB32);
    }
    return pages;
}

// The mean colour of a rectangle of the image.
std::array<double, 3> MeanColour(const QImage& image, const QRect& rect)
{
    std::array<double, 3> sum{};
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    }
    const double count = double(rect.width()) * rect.height();
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

struct Difference {
    double worst = 0;
    QRect at;
};

// The largest difference of mean colour between blocks of two images of one
// size, leaving out the blocks that meet `skip`: scaling and anti-aliasing
// move single pixels, not a block's mean.
Difference BlockDifference(const QImage& a, const QImage& b, const QRect& skip)
{
    constexpr int kBlock = 8;
    Difference difference;
    for (int y = 0; y + kBlock <= a.height(); y += kBlock) {
        for (int x = 0; x + kBlock <= a.width(); x += kBlock) {
            const QRect block(x, y, kBlock, kBlock);
            if (block.intersects(skip)) {
                continue;
            }
            const auto one = MeanColour(a, block);
            const auto other = MeanColour(b, block);
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(one[c] - other[c]) > difference.worst) {
                    difference = {std::abs(one[c] - other[c]), block};
                }
            }
        }
    }
    return difference;
}

// The spread of the colours in a rectangle: 0 for a plain one.
int Spread(const QImage& image, const QRect& rect)
{
    int low = 255;
    int high = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            for (int value : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    return high - low;
}

} // namespace

class ReportPrintTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printSendsTheWindowWithoutItsButtonsToTheDefaultQueue();
    void aPrintWithoutAJobSaysSoAndTheButtonsComeBack_data();
    void aPrintWithoutAJobSaysSoAndTheButtonsComeBack();
    void aPrintWithTheSchedulerGoneSaysSo();

  private:
    // The fan report of the sample application, open on the screen.
    SummaryReportWindow* openReport();
    // Clicks Print; the text, title and icon of the box it shows, if any,
    // and whether the buttons were hidden while the box was up.
    struct Outcome {
        bool boxShown = false;
        QString text;
        QString title;
        int icon = -1;
        bool hiddenDuringBox = false;
    };
    Outcome clickPrint(SummaryReportWindow* window);

    PrintServer server_;
    std::unique_ptr<desktop_testing::Program> program_;
};

void ReportPrintTest::initTestCase()
{
    desktop::ApplyProgramLook(*qApp);
    QVERIFY2(server_.start(), qPrintable(server_.error()));
    // Letter rather than the A4 the program falls back to: the page must
    // follow the destination's own paper.
    QVERIFY2(server_.addAcceptingQueue(kAccepting, QStringLiteral("Letter")),
             qPrintable(server_.error()));
    QVERIFY2(server_.addRefusingQueue(kRefusing), qPrintable(server_.error()));
    // Only the private scheduler, and no user's or system's default.
    qputenv("CUPS_SERVER", server_.socketPath().toLocal8Bit());
    qputenv("CUPS_SERVERROOT", server_.clientConfigFolder().toLocal8Bit());
    qputenv("HOME", server_.clientConfigFolder().toLocal8Bit());
    qunsetenv("PRINTER");
}

void ReportPrintTest::init()
{
    qunsetenv("LPDEST");
    program_ = std::make_unique<desktop_testing::Program>();
}

void ReportPrintTest::cleanup()
{
    desktop_testing::StopModalWatches();
    program_.reset();
}

SummaryReportWindow* ReportPrintTest::openReport()
{
    SummaryReportWindow* window = program_->openSampleFanReport();
    return window != nullptr && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

ReportPrintTest::Outcome ReportPrintTest::clickPrint(SummaryReportWindow* window)
{
    Outcome outcome;
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        outcome.boxShown = true;
        outcome.text = box->text();
        outcome.title = box->windowTitle();
        outcome.icon = box->icon();
        outcome.hiddenDuringBox = Button(window, "Command1")->isHidden() &&
                                  Button(window, "Command2")->isHidden() &&
                                  Button(window, "Command3")->isHidden();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(Button(window, "Command3"), Qt::LeftButton);
    desktop_testing::StopModalWatches();
    return outcome;
}

void ReportPrintTest::printSendsTheWindowWithoutItsButtonsToTheDefaultQueue()
{
    qputenv("LPDEST", kAccepting.toLocal8Bit());
    SummaryReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    // Drawn at the scale the page is printed from, so that text is shaped alike.
    const QImage shown = desktop::WindowImage(*window, 3);
    QRect buttons;
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        buttons |= Button(window, name)->geometry();
    }
    const int jobsBefore = server_.jobCount(kAccepting);
    QVERIFY2(jobsBefore >= 0, qPrintable(server_.error()));

    const Outcome outcome = clickPrint(window);

    QVERIFY2(!outcome.boxShown, qPrintable(outcome.text));
    QVERIFY(ButtonsShown(window));
    QVERIFY(NoteHidden(window));
    QVERIFY2(server_.waitUntilIdle(kAccepting, 20000), qPrintable(server_.error()));
    QCOMPARE(server_.jobCount(kAccepting), jobsBefore + 1);
    QFile job(server_.jobFile(kAccepting));
    QVERIFY(job.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(job.readAll());
    QVERIFY(pdf.startsWith(QStringLiteral("%PDF-")));
    // The window's image goes in at three times its pixels, for sharp text.
    QVERIFY(pdf.contains(
        QRegularExpression(QStringLiteral("/Width\\s+%1\\b").arg(window->width() * 3))));
    QVERIFY(pdf.contains(
        QRegularExpression(QStringLiteral("/Height\\s+%1\\b").arg(window->height() * 3))));

    QString error;
    const QList<QImage> pages = DrawPages(job.fileName(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), 1);
    const QImage& page = pages.front();
    // Letter across: 11 by 8.5 inches.
    QCOMPARE(page.size(), QSize(11 * kDpi, 85 * kDpi / 10));

    // What the page should be: white, and the window within the margins,
    // scaled to fit, centred across and at the top.
    const int margin = qRound(desktop::kPageMarginMm / 25.4 * kDpi);
    const QRect area = page.rect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const QRect placed = desktop::FitOnPage(window->size(), area);
    QImage expected(page.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QImage fitted =
            shown.scaled(placed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(1);
        QPainter painter(&expected);
        painter.drawImage(placed.topLeft(), fitted);
    }
    const double scale = double(placed.width()) / window->width();
    const QRect buttonsOnPage(placed.topLeft() + (QPointF(buttons.topLeft()) * scale).toPoint(),
                              (QSizeF(buttons.size()) * scale).toSize());

    const Difference rest = BlockDifference(page, expected, buttonsOnPage.adjusted(-8, -8, 8, 8));
    // A page of the right size with the window shifted by a millimetre, or
    // scaled another way, differs far more than this.
    QVERIFY2(rest.worst < 40,
             qPrintable(
                 QStringLiteral("%1 at %2,%3").arg(rest.worst).arg(rest.at.x()).arg(rest.at.y())));
    // Where the buttons stood, the window's plain background.
    const QRect inner = buttonsOnPage.adjusted(3, 3, -3, -3);
    QVERIFY2(Spread(page, inner) < 16, qPrintable(QString::number(Spread(page, inner))));
    QVERIFY(Spread(expected, inner) > 64);
}

void ReportPrintTest::aPrintWithoutAJobSaysSoAndTheButtonsComeBack_data()
{
    QTest::addColumn<QString>("destination");
    QTest::newRow("the default queue refuses jobs") << kRefusing;
    QTest::newRow("the default names no queue") << QStringLiteral("gone");
    QTest::newRow("no default destination") << QString();
}

void ReportPrintTest::aPrintWithoutAJobSaysSoAndTheButtonsComeBack()
{
    QFETCH(QString, destination);
    if (!destination.isEmpty()) {
        qputenv("LPDEST", destination.toLocal8Bit());
    }
    SummaryReportWindow* window = openReport();
    QVERIFY(window != nullptr);

    const Outcome outcome = clickPrint(window);

    QVERIFY(outcome.boxShown);
    QCOMPARE(outcome.text, QStringLiteral("The form can't be printed."));
    // No title of its own: the program's name.
    QCOMPARE(outcome.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(outcome.icon, int(QMessageBox::NoIcon));
    QVERIFY(outcome.hiddenDuringBox);
    QVERIFY(ButtonsShown(window));
    QVERIFY(NoteHidden(window));
    QCOMPARE(program_->state.program.ReportSaved, 0);
    QCOMPARE(server_.jobCount(kRefusing), 0);
}

// Last: it stops the scheduler.
void ReportPrintTest::aPrintWithTheSchedulerGoneSaysSo()
{
    qputenv("LPDEST", kAccepting.toLocal8Bit());
    server_.stop();
    SummaryReportWindow* window = openReport();
    QVERIFY(window != nullptr);

    const Outcome outcome = clickPrint(window);

    QVERIFY(outcome.boxShown);
    QCOMPARE(outcome.text, QStringLiteral("The form can't be printed."));
    QVERIFY(outcome.hiddenDuringBox);
    QVERIFY(ButtonsShown(window));
}

int main(int argc, char** argv)
{
    if (PrintServer::SchedulerProgram().isEmpty()) {
        std::puts("SKIP: cupsd is not installed (Debian package cups); the print tests run a "
                  "private print scheduler");
        return 77;
    }
    QApplication app(argc, argv);
    ReportPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "report_print_test.moc"
