// The report's Save File on Qt: the file lands in the current folder through
// the real file port, and a failed write says why and saves nothing. Print
// has its own test, on a private print scheduler (report_print_test).
#include <QDate>
#include <QDir>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "desktop/program_look.h"
#include "desktop/summary_report_window.h"
#include "program/sample_data.h"
#include "program_fixture.h"
#include "program_test_main.h"

using desktop::SummaryReportWindow;
using forms::WindowId;
using M = QMessageBox;

namespace {

// Answers the modal boxes as they come up, one action each, in order.
void AnswerModals(std::vector<std::function<void(QWidget*)>> actions)
{
    // The call returns at once; the timer ticks later, inside the event loops that the modal boxes
    // run. Anything an action captures by reference must therefore live until the last box is
    // answered.
    auto* poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("modalWatch"));
    // The slot keeps its own copies of what it captures, so the state that changes from tick to
    // tick sits behind shared pointers. The QPointer turns null when its box is destroyed, so a
    // later box at the same address still counts as new.
    auto handled = std::make_shared<QPointer<QWidget>>();
    auto next = std::make_shared<std::size_t>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || *handled == modal) {
            return;
        }
        *handled = modal;
        // The index moves on before the action runs. With three actions, the third box gets at =
        // 2, next becomes 3, and the polling stops before that last action is called.
        const std::size_t at = (*next)++;
        if (*next == actions.size()) {
            poll->stop();
            // Deleted later, not here, because this code runs in the timer's own signal and still
            // needs the captured actions below.
            poll->deleteLater();
        }
        actions[at](modal);
    });
    poll->start(10);
}

// The modal must be a message box that has this button; neither the cast nor the lookup is
// checked.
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
    // No message box icon has the value -1, so a box that never came up cannot match an expected
    // icon.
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
            // Copied before the press, since the box may be gone once it is answered.
            last = {box->windowTitle(), box->text(), box->icon()};
            Press(modal, M::Ok);
        },
    });
    // The click returns only after the boxes it brings up are answered, so the last action has
    // filled in the result by then.
    QTest::mouseClick(Button(window, "Command2"), Qt::LeftButton);
    return last;
}

} // namespace

class ReportOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { desktop::ApplyProgramLook(*qApp); }
    void init();
    void cleanup();
    void saveFileWritesTheReportInTheCurrentFolder();
    void typedNamesStayInTheCurrentFolder_data();
    void typedNamesStayInTheCurrentFolder();
    void aFileThatCannotBeWrittenIsNotSaved();
    void aReadOnlyFolderKeepsTheOldFile();

  private:
    // The fan report of the sample application, open on the screen.
    SummaryReportWindow* openReport();

    std::unique_ptr<desktop_testing::Program> program_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString previous_;
};

void ReportOutputTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_->path()));
    // Created after the change of folder, so the program runs in the temporary folder from its
    // start.
    program_ = std::make_unique<desktop_testing::Program>();
}

void ReportOutputTest::cleanup()
{
    // A test that stops early can leave a watch polling, which would then answer the next test's
    // boxes.
    desktop_testing::StopModalWatches();
    // The program and its windows go first, while the folder they worked in still exists.
    program_.reset();
    QDir::setCurrent(previous_);
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder_.reset();
}

SummaryReportWindow* ReportOutputTest::openReport()
{
    SummaryReportWindow* window = program_->openSampleFanReport();
    // Null stands both for a report that did not open and for one that never reached the screen,
    // so one check in the caller covers both.
    return window != nullptr && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void ReportOutputTest::saveFileWritesTheReportInTheCurrentFolder()
{
    SummaryReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    QString savedTitle;
    AnswerModals({
        [](QWidget* modal) { Press(modal, M::Yes); },
        [](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QCOMPARE(box->textValue(), QStringLiteral("FANDATA"));
            // Typed in lower case and without a suffix; the title, the listing and the report's
            // own text must all show QT REPORT.TXT.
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
    // The expected date follows the system's short format, so the test does not depend on one
    // country's way of writing it.
    const QByteArray date =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toLatin1();
    QVERIFY(bytes.startsWith("REPORT SUBJECT: SUMMARY REPORT - ENERGY SAVING COMPARISON for "
                             "AFDs\r\n\r\nREPORT NAME: QT REPORT.TXT    REPORT DATE: " +
                             date + "\r\n\r\nSystem Pressure [inches]  30\r\n"));
    QVERIFY(bytes.endsWith("\r\n Peak Pressure % :   120 \r\n\r\n"));
    // With only the start and the end compared as text, the count of line ends catches a line lost
    // or added in between.
    QCOMPARE(bytes.count("\r\n"), 53);
}

void ReportOutputTest::typedNamesStayInTheCurrentFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("saved"); // the current folder afterwards
    // The rule reads the answer as typed; ".TXT" is appended after it.
    QTest::newRow("a trailing dot") << "a." << QStringList{QStringLiteral("A..TXT")};
    QTest::newRow("its own suffix") << "a.txt" << QStringList{QStringLiteral("A.TXT.TXT")};
    QTest::newRow("the parent folder") << "../OUT" << QStringList{};
    QTest::newRow("two dots") << ".." << QStringList{};
    QTest::newRow("a sub-folder") << "work/OUT" << QStringList{};
    // The rows are built before the folder exists, so the test puts the real path in place of this
    // mark.
    QTest::newRow("an absolute path") << "<outer>/OUT" << QStringList{};
}

void ReportOutputTest::typedNamesStayInTheCurrentFolder()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, saved);
    // The current folder inside another, so a file beside it would show.
    QDir outer(folder_->path());
    // The inner work folder gives "work/OUT" a real place to go, so its refusal cannot come from a
    // missing folder. In the same way "../OUT" would land in the outer folder, which can be
    // written.
    QVERIFY(outer.mkdir(QStringLiteral("work")) && outer.mkpath(QStringLiteral("work/work")));
    QVERIFY(QDir::setCurrent(outer.filePath(QStringLiteral("work"))));
    typed.replace(QStringLiteral("<outer>"), outer.path());
    SummaryReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    // Accepted and refused names both take three boxes: the question, the name and a closing
    // message with OK.
    AnswerModals({
        [](QWidget* modal) { Press(modal, M::Yes); },
        [typed](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            box->setTextValue(typed);
            box->accept();
        },
        [](QWidget* modal) { Press(modal, M::Ok); },
    });
    QTest::mouseClick(Button(window, "Command2"), Qt::LeftButton);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

    const auto entries = [](const QString& path) {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // A file written through "../OUT" or the absolute path would appear here, beside the current
    // folder.
    QCOMPARE(entries(outer.path()), QStringList{QStringLiteral("work")});
    QCOMPARE(entries(outer.filePath(QStringLiteral("work/work"))), QStringList{});
    // The inner folder is in the listing whatever was saved, so it joins the expected names,
    // sorted as the listing is.
    saved.prepend(QStringLiteral("work"));
    saved.sort();
    QCOMPARE(entries(outer.filePath(QStringLiteral("work"))), saved);
    // For "a." the list is A..TXT and work, size 2, so the flag must be 1; for a refused name it
    // is work alone, size 1, so the flag must stay 0.
    QCOMPARE(program_->state.program.ReportSaved, saved.size() > 1 ? 1 : 0);
}

void ReportOutputTest::aFileThatCannotBeWrittenIsNotSaved()
{
    // A folder of the file's name stands where the file would go: no rename
    // can replace it, whoever runs the test.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("FANDATA.TXT")));
    SummaryReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    const ShownBox failure = SaveUnderTheDefaultName(window);

    QCOMPARE(failure.title, QStringLiteral("SAVING A COPY OF THE DATA"));
    QCOMPARE(failure.icon, int(M::Critical));
    const QStringList paragraphs = failure.text.split(QStringLiteral("\n\n"));
    // Checked before the paragraphs are indexed: a mismatch leaves the test here instead of
    // reading past the end of the list.
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs[0], QStringLiteral("The file FANDATA.TXT could not be written."));
    // The wording differs between systems, so the test asks only that there is some.
    QVERIFY(!paragraphs[1].trimmed().isEmpty()); // the system's reason
    QCOMPARE(paragraphs[2], QStringLiteral("You have not saved a copy of your data."));
    // The button keeps its first label; a successful save would have changed it to "File Saved as
    // ".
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
        // The block closes the file, which puts the old bytes on disk before the save is tried.
        QFile old(folder_->filePath(QStringLiteral("FANDATA.TXT")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report\r\n");
    }
    // Reading and entering the folder stay allowed, so the old file can be compared afterwards,
    // but nothing can be created or replaced in it.
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));
    SummaryReportWindow* window = openReport();
    QVERIFY(window != nullptr);
    const ShownBox failure = SaveUnderTheDefaultName(window);

    QCOMPARE(failure.title, QStringLiteral("SAVING A COPY OF THE DATA"));
    QCOMPARE(failure.icon, int(M::Critical));
    QCOMPARE(Button(window, "Command2")->text(), QStringLiteral("&Save File"));
    QFile old(folder_->filePath(QStringLiteral("FANDATA.TXT")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old report\r\n"));
    // The listing also shows that the failed save left no partial file beside the old one.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("FANDATA.TXT")});
}

PROGRAM_TEST_MAIN(ReportOutputTest)
#include "report_output_test.moc"
