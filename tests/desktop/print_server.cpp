/*
 * Runs a private cupsd out of a temporary folder and drives it with the CUPS command-line tools.
 * start() lays out the folders, writes both configuration files, launches the scheduler and polls
 * its socket; the queue and job calls need that to have succeeded. They go through run(), which
 * points a tool at the private socket and leaves its text in output_ for the caller to parse.
 * Failures pass through fail(), which keeps the reason for error().
 */
#include "print_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace desktop_testing {

namespace {

// The scheduler's tools live in sbin, which an ordinary user's PATH may lack.
QString FindTool(const QString& name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) {
        // Given a list of folders, findExecutable looks in those alone, so PATH keeps precedence
        // and these are a second try. The result stays empty when both searches miss, which
        // callers take as "not installed".
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"),
                                                      QStringLiteral("/sbin"),
                                                      QStringLiteral("/usr/local/sbin")});
    }
    return found;
}

// Whether something listens on the socket.
bool Answers(const QString& socket)
{
    const QByteArray name = socket.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is >= so that a zero byte from the initialised struct still ends the path.
    // With the 108 bytes Linux gives sun_path, a name of 107 bytes passes and one of 108 is
    // refused.
    if (std::size_t(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (probe < 0) {
        return false;
    }
    // A socket file can exist with nobody behind it, so a completed connect is the test. The probe
    // sends nothing and is closed at once.
    const bool connected =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
}

// Replaces what the file held. The file closes as the function returns, so buffered bytes are
// written out before a tool or the scheduler is started to read them.
bool WriteFile(const QString& name, const QByteArray& text)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A driver description whose printer takes PDF as it comes: the scheduler's
// copying filter hands the job's bytes to the device unchanged.
QByteArray PassThroughDriver(const QString& paper)
{
    // `paper` fills the three Default entries and must name one of the sizes listed below them, A4
    // or Letter. Sizes are in points, 72 to the inch: A4 is 210 by 297 mm, which gives 595 by 842.
    // The imageable area equals the whole sheet, so the queue reports no margins.
    return QByteArrayLiteral("*PPD-Adobe: \"4.3\"\n"
                             "*FormatVersion: \"4.3\"\n"
                             "*FileVersion: \"1.0\"\n"
                             "*LanguageVersion: English\n"
                             "*LanguageEncoding: ISOLatin1\n"
                             "*PCFileName: \"PDFFILE.PPD\"\n"
                             "*Manufacturer: \"Test\"\n"
                             "*Product: \"(PDF file)\"\n"
                             "*ModelName: \"PDF file\"\n"
                             "*ShortNickName: \"PDF file\"\n"
                             "*NickName: \"PDF file\"\n"
                             "*PSVersion: \"(3010.000) 0\"\n"
                             "*LanguageLevel: \"3\"\n"
                             "*ColorDevice: True\n"
                             "*DefaultColorSpace: RGB\n"
                             "*FileSystem: False\n"
                             "*Throughput: \"1\"\n"
                             "*LandscapeOrientation: Plus90\n"
                             "*TTRasterizer: Type42\n"
                             "*cupsVersion: 2.4\n"
                             "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 "
                             "gziptoany\"\n"
                             "*OpenUI *PageSize: PickOne\n"
                             "*OrderDependency: 10 AnySetup *PageSize\n"
                             "*DefaultPageSize: ") +
           paper.toLatin1() +
           QByteArrayLiteral("\n"
                             "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                             "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
                             "*CloseUI: *PageSize\n"
                             "*DefaultImageableArea: ") +
           paper.toLatin1() +
           QByteArrayLiteral("\n"
                             "*ImageableArea A4/A4: \"0 0 595 842\"\n"
                             "*ImageableArea Letter/Letter: \"0 0 612 792\"\n"
                             "*DefaultPaperDimension: ") +
           paper.toLatin1() +
           QByteArrayLiteral("\n"
                             "*PaperDimension A4/A4: \"595 842\"\n"
                             "*PaperDimension Letter/Letter: \"612 792\"\n");
}

} // namespace

// Static, so a test can ask for the program before it builds a server.
QString PrintServer::SchedulerProgram()
{
    return FindTool(QStringLiteral("cupsd"));
}

PrintServer::PrintServer()
{
    // Puts what the scheduler writes to standard error into the same stream that start() quotes
    // when the launch fails.
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
}

PrintServer::~PrintServer()
{
    // The scheduler has to be gone before the members are destroyed, because folder_ then removes
    // the directory it works in.
    stop();
}

// Always returns false, so a caller can record the reason and leave in one statement. A later
// success does not clear the reason, so error() has meaning only after a call that failed.
bool PrintServer::fail(const QString& reason)
{
    error_ = reason;
    return false;
}

QString PrintServer::logTail() const
{
    QFile log(path(QStringLiteral("log/error_log")));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QByteArray> lines = log.readAll().split('\n');
    QStringList tail;
    // The lower bound of 0 covers logs shorter than 20 pieces. A final newline yields an empty
    // last piece: 50 lines split into 51, the loop starts at 31, and 19 lines of text come back.
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - 20); i < lines.size(); ++i) {
        tail << QString::fromUtf8(lines[i]);
    }
    return tail.join(QLatin1Char('\n'));
}

bool PrintServer::start()
{
    const QString program = SchedulerProgram();
    if (program.isEmpty()) {
        return fail(QStringLiteral("cupsd is not installed"));
    }
    if (!folder_.isValid()) {
        return fail(QStringLiteral("no temporary folder: ") + folder_.errorString());
    }
    // A socket's path has a small fixed limit.
    if (socketPath().toLocal8Bit().size() > 100) {
        // The limit of 100 lies below the one in Answers(), which would otherwise turn down an
        // overlong path on every poll and make it look like a scheduler that never replies.
        return fail(QStringLiteral("the socket path is too long: ") + socketPath());
    }
    const QDir root(folder_.path());
    // The configuration below names most of these. "out" receives the printed jobs, and "client"
    // stays empty for clientConfigFolder().
    for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log", "out", "client"}) {
        if (!root.mkpath(QLatin1String(sub))) {
            return fail(QStringLiteral("cannot make ") + path(QLatin1String(sub)));
        }
    }
    // The resulting mode is 0711: others may pass through the folder by name but cannot list it.
    if (geteuid() == 0) {
        // As root the scheduler runs its filters as an unprivileged user,
        // who must pass through this folder to the spooled jobs.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ExeGroup |
                                                  QFile::ExeOther);
    }
    const QByteArray at = folder_.path().toLocal8Bit();
    // The only Listen line is the local socket, so no network port is opened. No request asks for
    // a login, which lets lpadmin and cupsreject run unattended.
    const QByteArray server = "Listen " + socketPath().toLocal8Bit() +
                              "\n"
                              "LogLevel debug\n"
                              "Browsing No\n"
                              "BrowseLocalProtocols none\n"
                              "DefaultAuthType None\n"
                              "WebInterface No\n"
                              "<Location />\n"
                              "  Order allow,deny\n"
                              "  Allow all\n"
                              "</Location>\n"
                              "<Policy default>\n"
                              "  <Limit All>\n"
                              "    Order deny,allow\n"
                              "  </Limit>\n"
                              "</Policy>\n";
    // FileDevice Yes is required because the queues print to file: addresses, which the scheduler
    // refuses by default. ErrorLog must stay the path that logTail() reads.
    const QByteArray files =
        "ServerRoot " + at + "/etc\n" + "RequestRoot " + at + "/spool\n" + "TempDir " + at +
        "/tmp\n" + "CacheDir " + at + "/cache\n" + "StateDir " + at + "/state\n" + "Printcap " +
        at + "/state/printcap\n" + "ErrorLog " + at + "/log/error_log\n" + "AccessLog " + at +
        "/log/access_log\n" + "PageLog " + at + "/log/page_log\n" + "FileDevice Yes\n";
    if (!WriteFile(path(QStringLiteral("etc/cupsd.conf")), server) ||
        !WriteFile(path(QStringLiteral("etc/cups-files.conf")), files)) {
        return fail(QStringLiteral("cannot write the configuration"));
    }

    // -f keeps the scheduler in the foreground. Otherwise it would detach, and scheduler_ would no
    // longer stand for the process that stop() has to end.
    scheduler_.start(program, {QStringLiteral("-f"), QStringLiteral("-c"),
                               path(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                               path(QStringLiteral("etc/cups-files.conf"))});
    if (!scheduler_.waitForStarted(5000)) {
        return fail(QStringLiteral("cupsd did not start: ") + scheduler_.errorString());
    }
    // A started process has not necessarily bound its socket yet, so success is reported only once
    // a connection works, tried every 20 ms for up to 10 seconds.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (scheduler_.state() == QProcess::NotRunning) {
            return fail(QStringLiteral("cupsd ended at once:\n") +
                        QString::fromLocal8Bit(scheduler_.readAll()) + logTail());
        }
        if (Answers(socketPath())) {
            return true;
        }
        QThread::msleep(20);
    }
    return fail(QStringLiteral("cupsd does not answer on its socket:\n") + logTail());
}

void PrintServer::stop()
{
    // Makes stop() harmless before start() and when called twice, as happens when a test stops the
    // server and the destructor follows.
    if (scheduler_.state() == QProcess::NotRunning) {
        return;
    }
    // Asks first, so the scheduler can shut down in order, and kills it only after 5 seconds. The
    // second wait collects the killed process; the whole call can take 10 seconds.
    scheduler_.terminate();
    if (!scheduler_.waitForFinished(5000)) {
        scheduler_.kill();
        scheduler_.waitForFinished(5000);
    }
}

bool PrintServer::run(const QString& tool, const QStringList& arguments)
{
    const QString program = FindTool(tool);
    if (program.isEmpty()) {
        return fail(tool + QStringLiteral(" is not installed"));
    }
    QProcess process;
    // The tool inherits the test's environment except for two variables: one sends it to the
    // private socket, the other keeps it from reading the machine's client configuration.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    environment.insert(QStringLiteral("CUPS_SERVERROOT"), clientConfigFolder());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started. The exit code counts
    // only after a normal exit, hence the order of the checks.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return fail(tool + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                    QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()));
    }
    // Set on success alone; after a failure output_ still holds the text of an earlier tool.
    output_ = QString::fromLocal8Bit(process.readAll());
    return true;
}

bool PrintServer::addAcceptingQueue(const QString& name, const QString& paper)
{
    const QString driver = path(name + QStringLiteral(".ppd"));
    if (!WriteFile(driver, PassThroughDriver(paper))) {
        return fail(QStringLiteral("cannot write ") + driver);
    }
    // -E must follow -p: there it enables the queue and makes it accept jobs, while ahead of -p it
    // asks for encryption. With abort-job a failed job is dropped instead of stopping the queue,
    // so later jobs still print.
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file://") + jobFile(name), QStringLiteral("-P"), driver,
                QStringLiteral("-o"), QStringLiteral("printer-error-policy=abort-job")});
}

bool PrintServer::addRefusingQueue(const QString& name)
{
    // The queue must exist before cupsreject can name it, and lpadmin has just set it to accept.
    // The paper is arbitrary, as no job gets in.
    return addAcceptingQueue(name, QStringLiteral("A4")) &&
           run(QStringLiteral("cupsreject"), {name});
}

QString PrintServer::jobFile(const QString& queue) const
{
    // One path per queue: every job of "fan" goes to out/fan.pdf.
    return path(QStringLiteral("out/") + queue + QStringLiteral(".pdf"));
}

int PrintServer::jobCount(const QString& queue)
{
    // -W all adds the finished jobs to the pending ones and has to come before -o. lpstat prints a
    // line per job, so two jobs give 2 and empty output gives 0.
    if (!run(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue})) {
        return -1;
    }
    return int(output_.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

bool PrintServer::waitUntilIdle(const QString& queue, int timeoutMs)
{
    // Without -W, lpstat lists unfinished jobs only, so empty output means idle. That also holds
    // before a job has been submitted, so submit first. The timeout is checked between polls and
    // does not cut short a running lpstat; 0 fails without asking.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (!run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue})) {
            return false;
        }
        if (output_.trimmed().isEmpty()) {
            return true;
        }
        QThread::msleep(20);
    }
    return fail(QStringLiteral("the jobs of ") + queue + QStringLiteral(" did not finish:\n") +
                output_ + logTail());
}

} // namespace desktop_testing
