// The file port on disk: a whole new file, a replaced one, and failures that
// leave the folder as it was, old file included, with the system's reason.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "desktop/qt_files.h"
#include "program_test_main.h"

namespace {

// Runs the file port against a fresh temporary folder that is made the current folder of the
// process, so a bare name such as DATA.TXT lands in it. init and cleanup run around each test and
// each data row, so nothing carries over from one to the next. Each test calls writeWholeFile,
// then reads the folder back through Qt. It compares the full listing as well as the result, so a
// stray temporary file fails a test as surely as a wrong answer does.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty; the callers here all expect some bytes, so a
    // missing file still fails them.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    // The file closes at the end of this function, so its bytes are on disk before the port is
    // called.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class QtFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void writesTheWholeFileInTheCurrentFolder();
    void replacesAnExistingFileWithoutAQuestion();
    void aTargetThatCannotBeReplacedFailsAndKeepsTheFolder();
    void aReadOnlyFolderFailsAndKeepsTheOldFile();
    void aNameOutsideTheFolderOrTooLongIsRefused_data();
    void aNameOutsideTheFolderOrTooLongIsRefused();

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString previous_;
    desktop::QtFiles files_;
};

void QtFilesTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_->path()));
}

void QtFilesTest::cleanup()
{
    QDir::setCurrent(previous_);
    // Gives back the write permission that the read-only test takes away, also after a failed
    // check; without it the folder's contents could not be deleted.
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder_.reset();
}

void QtFilesTest::writesTheWholeFileInTheCurrentFolder()
{
    const std::string bytes("line\r\n\xE9t\xE9\r\n\r\n", 12);
    const forms::FileWrite result = files_.writeWholeFile("DATA.TXT", bytes);
    QVERIFY(result.written);
    QCOMPARE(ReadAll(folder_->filePath("DATA.TXT")), QByteArray(bytes.data(), bytes.size()));
    // Hidden entries are listed too, so that a leftover file with a leading dot would show.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("DATA.TXT")});
}

void QtFilesTest::replacesAnExistingFileWithoutAQuestion()
{
    // The old file is far longer than the 7 new bytes, so writing over it without cutting it off
    // would leave a tail of x.
    WriteAll(folder_->filePath("DATA.TXT"), QByteArray(5000, 'x'));
    QVERIFY(files_.writeWholeFile("DATA.TXT", "short\r\n").written);
    QCOMPARE(ReadAll(folder_->filePath("DATA.TXT")), QByteArray("short\r\n"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("DATA.TXT")});
}

void QtFilesTest::aTargetThatCannotBeReplacedFailsAndKeepsTheFolder()
{
    // A folder of the file's name: no rename can put a file in its place,
    // whoever runs the test.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("DATA.TXT")));
    // The file inside keeps the folder from being removed as an empty one, and shows afterwards
    // that its contents were left alone.
    WriteAll(folder_->filePath("DATA.TXT/inside"), "kept");
    const forms::FileWrite result = files_.writeWholeFile("DATA.TXT", "new\r\n");
    QVERIFY(!result.written);
    QVERIFY(!result.reason.empty());
    QVERIFY(QFileInfo(folder_->filePath("DATA.TXT")).isDir());
    QCOMPARE(ReadAll(folder_->filePath("DATA.TXT/inside")), QByteArray("kept"));
    QCOMPARE(
        QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("DATA.TXT")});
}

void QtFilesTest::aReadOnlyFolderFailsAndKeepsTheOldFile()
{
    if (geteuid() == 0) {
        QSKIP("the superuser writes into a read-only folder");
    }
    WriteAll(folder_->filePath("DATA.TXT"), "old\r\n");
    // Without write permission no entry can be created or renamed here; the execute bit stays so
    // that the old file can still be opened below.
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));
    const forms::FileWrite result = files_.writeWholeFile("DATA.TXT", "new\r\n");
    QVERIFY(!result.written);
    QVERIFY(!result.reason.empty());
    QCOMPARE(ReadAll(folder_->filePath("DATA.TXT")), QByteArray("old\r\n"));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("DATA.TXT")});
}

void QtFilesTest::aNameOutsideTheFolderOrTooLongIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << QStringLiteral("sub/DATA.TXT");
    // A Unix file name may contain a backslash, so this refusal has to come from the port itself.
    QTest::newRow("backslash") << QStringLiteral("sub\\DATA.TXT");
    // The rows are built before init makes the folder, so %1 holds its place until the test fills
    // in the path.
    QTest::newRow("absolute") << QStringLiteral("%1/sub/DATA.TXT");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("empty") << QString();
    // 300 letters and the suffix make 304 characters, over the 255 bytes common file systems
    // allow.
    QTest::newRow("longer than a file name may be") << QString(300, QLatin1Char('A')) + ".TXT";
}

void QtFilesTest::aNameOutsideTheFolderOrTooLongIsRefused()
{
    QFETCH(QString, name);
    name.replace(QStringLiteral("%1"), folder_->path());
    // The sub-folder exists, so a name that leads into it is not refused merely because the folder
    // is missing.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("sub")));
    const forms::FileWrite result = files_.writeWholeFile(name.toStdString(), "x");
    QVERIFY(!result.written);
    QVERIFY(!result.reason.empty());
    QCOMPARE(
        QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("sub")});
    QVERIFY(QDir(folder_->filePath("sub")).isEmpty());
}

PROGRAM_TEST_MAIN(QtFilesTest)
#include "qt_files_test.moc"
