/*
 * An event filter on the window waits for a paint and queues a report for a later turn of the
 * event loop; that report prints the figures and ends the process.
 */
#include "desktop/first_paint_probe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace desktop {

namespace {

long ResidentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    // The kernel counts in pages: 5000 resident pages of 4096 bytes make 5000 * 4 = 20000 KB. A
    // file that cannot be opened or parsed gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class FirstPaintProbe : public QObject {
  public:
    explicit FirstPaintProbe(QWidget* window) : QObject(window)
    {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            // A second paint before the queued report runs must not queue another.
            reported_ = true;
            // Once the paint has reached the screen.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("first-paint-ns %lld rss-kb %ld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                            ResidentKilobytes());
                // _Exit skips destructors and need not flush stdio, so the line is flushed first.
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    bool reported_ = false;
};

} // namespace

void InstallFirstPaintProbe(QWidget* window)
{
    // An empty value counts as set.
    if (window != nullptr && std::getenv("ENERGY_FIRST_PAINT_PROBE") != nullptr) {
        new FirstPaintProbe(window);
    }
}

} // namespace desktop
