// A private print scheduler for a test: its own configuration, spool, logs
// and socket in a temporary folder, started and stopped by the test, nothing
// of the machine's own printing touched. Its queues keep each job in a file
// or refuse every job.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace desktop_testing {

class PrintServer {
  public:
    // The scheduler's program; empty when it is not installed.
    static QString SchedulerProgram();

    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Starts the scheduler and waits until it answers; false with the
    // reason in error().
    bool start();
    void stop();

    // A queue that writes every job into jobFile(name), on `paper` ("A4",
    // "Letter") by default.
    bool addAcceptingQueue(const QString& name, const QString& paper);
    // A queue that refuses every job.
    bool addRefusingQueue(const QString& name);

    QString jobFile(const QString& queue) const;
    // The jobs of the queue so far, finished or not; -1 when the scheduler
    // does not answer.
    int jobCount(const QString& queue);
    // Waits until the queue has no job left to print.
    bool waitUntilIdle(const QString& queue, int timeoutMs);

    // Where a client reaches it: the value for CUPS_SERVER.
    QString socketPath() const { return path(QStringLiteral("cups.sock")); }
    // A folder without any client configuration, for CUPS_SERVERROOT.
    QString clientConfigFolder() const { return path(QStringLiteral("client")); }
    QString error() const { return error_; }

  private:
    QString path(const QString& name) const { return folder_.filePath(name); }
    bool run(const QString& tool, const QStringList& arguments);
    bool fail(const QString& reason);
    QString logTail() const;

    QTemporaryDir folder_;
    QProcess scheduler_;
    QString error_;
    QString output_;
};

} // namespace desktop_testing
