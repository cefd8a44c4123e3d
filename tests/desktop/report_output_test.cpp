// The report's Save File and Print on Qt: the file lands in the current folder
// through the real file port, a failed write says why and saves nothing, and
// the page printed on a real print path (a PDF printer) is the window without
// its buttons, which come back whether the print worked or not.
#include <QDate>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "desktop/program_look.h"
#include "desktop/report_window.h"
#include "desktop/window_print.h"
#include "program/sample_data.h"
#include "program_fixture.h"

using desktop::ReportWindow;
using forms::WindowId;
using M = QMessageBox;

namespace {

// Answers the modal boxes as they come up, one action each, in order.
void AnswerModals(std::vector<std::function<void(QWidget*)>> actions)
{
    auto* poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("modalWatch"));
    auto handled = std::make_shared<QPointer<QWidget>>();
    auto next = std::make_shared<std::size_t>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || *handled == modal) {
            return;
        }
        *handled = modal;
        const std::size_t at = (*next)++;
        if (*next == actions.size()) {
            poll->stop();
            poll->deleteLater();
        }
        actions[at](modal);
    });
    poll->start(10);
}

void Press(QWidget* modal, M::StandardButton button)
{
    qobject_cast<QMessageBox*>(modal)->button(button)->click();
}

QPushButton* Button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

struct ShownBox {
    QString title;
    QString text;
    int icon = -1;
};

// Save File with Yes and the name box's default; the box that ends it.
ShownBox SaveUnderTheDefaultName(QWidget* window)
{
    ShownBox last;
    AnswerModals({
        [](QWidget* modal) { Press(modal, M::Yes); },
        [](QWidget* modal) { qobject_cast<QInputDialog*>(modal)->accept(); },
        [&last](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            last = {box->windowTitle(), box->text(), box->icon()};
            Press(modal, M::Ok);
        },
    });
    QTest::mouseClick(Button(window, "Command2"), Qt::LeftButton);
    return last;
}

bool ButtonsShown(QWidget* window)
{
    return !Button(window, "Command1")->isHidden() && !Button(window, "Command2")->isHidden() &&
           !Button(window, "Command3")->isHidden();
}

} // namespace

class ReportOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { desktop::ApplyProgramLook(*qApp); }
    void init();
    void cleanup();
    void saveFileWritesTheReportInTheCurrentFolder();
    void aFileThatCannotBeWrittenIsNotSaved();
    void aReadOnlyFolderKeepsTheOldFile();
    void printPutsTheWindowWithoutItsButtonsOnThePage();
    void printWithoutAPrinterSaysSoAndTheButtonsComeBack();

  private:
    // The fan report of the sample application, open on the screen.
    ReportWindow* openReport();

    std::unique_ptr<desktop_testing::Program> program_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString previous_;
};

void ReportOutputTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_->path()));
    program_ = std::make_unique<desktop_testing::Program>();
}

void ReportOutputTest::cleanup()
{
    desktop_testing::StopModalWatches();
    program_.reset();
    QDir::setCurrent(previous_);
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder_.reset();
}

ReportWindow* ReportOutputTest::openReport()
{
    program::AppState& state = program_->state;
    program::WriteSampleRecords(state, engine::SystemKind::Fan);
    state.results.AnnualKwh = {141892.4, 105750.2, 68632.1};
    state.results.AnnualCost = {14189.24, 10575.02, 6863.21};
    state.results.AvgEfficiency = {0.5812, 0.5799, 0.7611};
    state.results.SavingsVsMethodA = 7326.03;
    state.results.SavingsVsMethodB = 3711.81;
    program_->platform.showWindow(WindowId::FanReport);
    auto* window = dynamic_cast<ReportWindow*>(program_->host.find(WindowId::FanReport));
    if (window != nullptr && !QTest::qWaitForWindowExposed(window)) {
        return nullptr;
    }
    return window;
}

void ReportOutputTest::saveFileWritesTheReportInTheCurrentFolder()
{
    ReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    QString savedTitle;
    AnswerModals({
        [](QWidget* modal) { Press(modal, M::Yes); },
        [](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QCOMPARE(box->textValue(), QStringLiteral("FANDATA"));
            box->setTextValue(QStringLiteral("qt report"));
            box->accept();
        },
        [&](QWidget* modal) {
            savedTitle = modal->windowTitle();
            Press(modal, M::Ok);
        },
    });
    QTest::mouseClick(Button(window, "Command2"), Qt::LeftButton);

    QCOMPARE(savedTitle, QStringLiteral("VIEWING & PRINTING QT REPORT.TXT"));
    QCOMPARE(Button(window, "Command2")->text(), QStringLiteral("File Saved as "));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("QT REPORT.TXT")});
    QFile file(folder_->filePath(QStringLiteral("QT REPORT.TXT")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray date =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toLatin1();
    QVERIFY(bytes.startsWith("REPORT SUBJECT: SUMMARY REPORT - ENERGY SAVING COMPARISON for "
                             "AFDs\r\n\r\nREPORT NAME: QT REPORT.TXT    REPORT DATE: " +
                             date + "\r\n\r\nSystem Pressure [inches]  30\r\n"));
    QVERIFY(bytes.endsWith("\r\n Peak Pressure % :   120 \r\n\r\n"));
    QCOMPARE(bytes.count("\r\n"), 53);
}

void ReportOutputTest::aFileThatCannotBeWrittenIsNotSaved()
{
    // A folder of the file's name stands where the file would go: no rename
    // can replace it, whoever runs the test.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("FANDATA.TXT")));
    ReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    const ShownBox failure = SaveUnderTheDefaultName(window);

    QCOMPARE(failure.title, QStringLiteral("SAVING A COPY OF THE DATA"));
    QCOMPARE(failure.icon, int(M::Critical));
    const QStringList paragraphs = failure.text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs[0], QStringLiteral("The file FANDATA.TXT could not be written."));
    QVERIFY(!paragraphs[1].trimmed().isEmpty()); // the system's reason
    QCOMPARE(paragraphs[2], QStringLiteral("You have not saved a copy of your data."));
    QCOMPARE(Button(window, "Command2")->text(), QStringLiteral("&Save File"));
    QCOMPARE(program_->state.program.ReportSaved, 0);
    QCOMPARE(
        QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("FANDATA.TXT")});
    QVERIFY(QFileInfo(folder_->filePath(QStringLiteral("FANDATA.TXT"))).isDir());
}

void ReportOutputTest::aReadOnlyFolderKeepsTheOldFile()
{
    if (geteuid() == 0) {
        QSKIP("the superuser writes into a read-only folder");
    }
    {
        QFile old(folder_->filePath(QStringLiteral("FANDATA.TXT")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report\r\n");
    }
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));
    ReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    const ShownBox failure = SaveUnderTheDefaultName(window);

    QCOMPARE(failure.title, QStringLiteral("SAVING A COPY OF THE DATA"));
    QCOMPARE(failure.icon, int(M::Critical));
    QCOMPARE(Button(window, "Command2")->text(), QStringLiteral("&Save File"));
    QFile old(folder_->filePath(QStringLiteral("FANDATA.TXT")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old report\r\n"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("FANDATA.TXT")});
}

void ReportOutputTest::printPutsTheWindowWithoutItsButtonsOnThePage()
{
    ReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    const QImage before = desktop::WindowImage(*window, 1);
    QRect buttons;
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        buttons |= Button(window, name)->geometry();
    }
    const QRect heading = window->findChild<QLabel*>(QStringLiteral("Label2"))->geometry();
    const QString pdf = folder_->filePath(QStringLiteral("report.pdf"));

    int asked = 0;
    QImage page;
    bool hiddenWhilePrinting = false;
    program_->platform.setPrinterSource([&]() -> std::unique_ptr<QPrinter> {
        ++asked;
        hiddenWhilePrinting = Button(window, "Command1")->isHidden() &&
                              Button(window, "Command2")->isHidden() &&
                              Button(window, "Command3")->isHidden() &&
                              window->findChild<QLabel*>(QStringLiteral("Label3"))->isHidden();
        page = desktop::WindowImage(*window, 1);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    QTest::mouseClick(Button(window, "Command3"), Qt::LeftButton);

    QCOMPARE(asked, 1);
    QVERIFY(hiddenWhilePrinting);
    // Where the buttons stood the page shows the window's plain background,
    // and the rest of the window as it is.
    const QImage blank = page.copy(buttons);
    const QRgb background = blank.pixel(0, 0);
    bool plain = true;
    for (int y = 0; y < blank.height() && plain; ++y) {
        for (int x = 0; x < blank.width() && plain; ++x) {
            plain = blank.pixel(x, y) == background;
        }
    }
    QVERIFY(plain);
    QVERIFY(before.copy(buttons) != blank);
    QCOMPARE(page.copy(heading), before.copy(heading));
    QVERIFY(ButtonsShown(window));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("Label3"))->isHidden());

    // One page holding the window's image at three times its pixels.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("%PDF")));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
    QVERIFY(text.contains(
        QRegularExpression(QStringLiteral("/Width\\s+%1\\b").arg(window->width() * 3))));
    QVERIFY(text.contains(
        QRegularExpression(QStringLiteral("/Height\\s+%1\\b").arg(window->height() * 3))));
}

void ReportOutputTest::printWithoutAPrinterSaysSoAndTheButtonsComeBack()
{
    ReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    program_->platform.setPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    QString text;
    QString title;
    int icon = -1;
    bool hiddenDuringBox = false;
    AnswerModals({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        hiddenDuringBox = Button(window, "Command3")->isHidden();
        Press(modal, M::Ok);
    }});
    QTest::mouseClick(Button(window, "Command3"), Qt::LeftButton);

    QCOMPARE(text, QStringLiteral("The form can't be printed."));
    // No title of its own: the program's name.
    QCOMPARE(title, QGuiApplication::applicationDisplayName());
    QCOMPARE(icon, int(M::NoIcon));
    QVERIFY(hiddenDuringBox);
    QVERIFY(ButtonsShown(window));
    QCOMPARE(program_->state.program.ReportSaved, 0);
}

QTEST_MAIN(ReportOutputTest)
#include "report_output_test.moc"
