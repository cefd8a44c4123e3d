// A clock that the test moves for the windows' own timers, the Qt timers that
// each window's timer adapter keeps as its direct child. While the clock
// lives their real ticks are dropped; advance() fires each timer that falls
// due, in the order they fall due, through the Qt timer's own event, so the
// adapter, the modal hold-back and the window logic run as they do on a real
// tick. A timer counts from the moment the clock first finds it running at
// its interval; the clock looks when it is asked to advance and after every
// tick it fires.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>

namespace desktop_testing {

class FakeClock : public QObject {
  public:
    FakeClock() = default;
    ~FakeClock() override
    {
        for (const Watched& watched : timers_) {
            if (watched.timer) {
                watched.timer->removeEventFilter(this);
            }
        }
    }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    // Milliseconds since the clock was made.
    qint64 now() const { return now_; }

    void advance(int ms)
    {
        const qint64 until = now_ + ms;
        look();
        while (Watched* due = nextDue(until)) {
            fire(*due);
        }
        now_ = std::max(now_, until);
    }

    // Advances until `done` holds, for at most `ms`; whether it held.
    bool advanceUntil(const std::function<bool()>& done, int ms)
    {
        const qint64 until = now_ + ms;
        look();
        while (!done()) {
            Watched* due = nextDue(until);
            if (due == nullptr) {
                now_ = std::max(now_, until);
                return done();
            }
            fire(*due);
        }
        return true;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && event != firing_) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    struct Watched {
        QPointer<QTimer> timer;
        bool running = false;
        int interval = 0;
        qint64 started = 0;
    };

    void look()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QTimer* timer : window->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
                if (std::none_of(timers_.begin(), timers_.end(),
                                 [timer](const Watched& w) { return w.timer == timer; })) {
                    timer->installEventFilter(this);
                    timers_.push_back({timer});
                }
            }
        }
        for (Watched& watched : timers_) {
            if (!watched.timer || !watched.timer->isActive()) {
                watched.running = false;
            } else if (!watched.running || watched.interval != watched.timer->interval()) {
                watched.running = true;
                watched.interval = watched.timer->interval();
                watched.started = now_;
            }
        }
    }

    Watched* nextDue(qint64 until)
    {
        Watched* next = nullptr;
        for (Watched& watched : timers_) {
            if (watched.running && watched.interval > 0 &&
                watched.started + watched.interval <= until &&
                (next == nullptr ||
                 watched.started + watched.interval < next->started + next->interval)) {
                next = &watched;
            }
        }
        return next;
    }

    // A tick's handler may run a modal box, and the test's answer to it may
    // move the clock again.
    void fire(Watched& watched)
    {
        now_ = watched.started + watched.interval;
        watched.started = now_;
        const QPointer<QTimer> timer = watched.timer;
        QTimerEvent tick(timer->timerId());
        QEvent* const outer = firing_;
        firing_ = &tick;
        QCoreApplication::sendEvent(timer, &tick);
        firing_ = outer;
        look();
    }

    std::deque<Watched> timers_;
    qint64 now_ = 0;
    QEvent* firing_ = nullptr;
};

} // namespace desktop_testing
