// The Qt layer, offscreen: one pick in a value list up to the repaint; the
// Report command up to the report window's first paint; and the explanation
// window's work between two steps of its dots.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <ctime>

#include "desktop/disclaimer_window.h"
#include "desktop/how_work_window.h"
#include "desktop/program_fixture.h"
#include "desktop/program_look.h"
#include "desktop/start_up.h"

namespace {

void PickToRepaint(benchmark::State& state)
{
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* window = program.open(forms::WindowId::FanPrg);
    if (window == nullptr) {
        state.SkipWithError("the fan screen did not open");
        return;
    }
    window->show();
    screens::ComparisonScreen& screen = window->logic();
    screen.clickOption(3);
    window->refresh();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        screen.clickPicture(8);
        window->refresh();
        window->repaint();
        state.ResumeTiming();
        screen.pickList1(100);
        window->refresh();
        window->repaint();
    }
    if (screen.form().Text[11].text != "6360") {
        state.SkipWithError("the pick did not reach the box");
    }
}
BENCHMARK(PickToRepaint)->Unit(benchmark::kMicrosecond);

// Yes to every question (the disclaimer, the sample), nothing typed (so no
// demand charges and no payback).
class Answers : public forms::Dialogs {
  public:
    forms::Answer messageBox(const std::string&, const std::string&, forms::BoxStyle) override
    {
        return forms::Answer::Yes;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&, int,
                         int) override
    {
        return {};
    }
    void showOneValueDialog(forms::OneValueDialog&) override {}
};

// Counts the paints of one window and its controls.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QString window) : window_(std::move(window))
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == window_) {
            ++paints;
        }
        return false;
    }

  private:
    QString window_;
};

// The program with the sample application calculated on the fan screen.
struct Sample {
    const catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    program::AppState state;
    desktop::WindowHost host;
    Answers dialogs;
    desktop::QtPlatform platform{host};
    desktop::QtFiles files;
    program::Session session{msg, state, dialogs, platform, files};

    Sample()
    {
        host.setExitWhenLastClosed(false);
        desktop::RegisterComparisonScreenWindows(host, session);
        desktop::RegisterSummaryReportWindows(host, session);
        desktop::RegisterShellWindows(host, session);
    }
    ~Sample() { host.closeAll(); }
};

void ReportToFirstPaint(benchmark::State& state)
{
    Sample p;
    p.state.tutorial.TutorialMode = 0;
    p.platform.showWindow(forms::WindowId::FanPrg);
    auto* window =
        dynamic_cast<desktop::ComparisonScreenWindow*>(p.host.find(forms::WindowId::FanPrg));
    if (window == nullptr) {
        state.SkipWithError("the fan screen did not open");
        return;
    }
    screens::ComparisonScreen& screen = window->logic();
    screen.clickMnuReport(); // the sample application
    screen.clickMnuCalculate();
    p.host.refreshAll();
    QApplication::processEvents();
    const QString report = QStringLiteral("FanReport");
    for (auto _ : state) {
        PaintCounter counter(report);
        screen.clickMnuReport();
        p.host.refreshAll();
        while (counter.paints == 0) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.PauseTiming();
        p.platform.closeWindow(forms::WindowId::FanReport);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ReportToFirstPaint)->Unit(benchmark::kMillisecond);

double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Each iteration one 500 ms interval of the fan page's animation, with the
// step at its start: what the window costs while it waits for the next.
void ExplanationBetweenDotSteps(benchmark::State& state)
{
    Sample p;
    p.platform.showWindow(forms::WindowId::Disclaimer);
    auto* start =
        dynamic_cast<desktop::DisclaimerWindow*>(p.host.find(forms::WindowId::Disclaimer));
    if (start == nullptr) {
        state.SkipWithError("the start screen did not open");
        return;
    }
    start->logic().openMethodExplanation();
    p.host.refreshAll();
    auto* how = dynamic_cast<desktop::HowWorkWindow*>(p.host.find(forms::WindowId::HowWork));
    if (how == nullptr) {
        state.SkipWithError("the explanation window did not open");
        return;
    }
    how->logic().showFanCurvePage();
    how->refresh();
    auto* timer = how->findChild<QTimer*>(QStringLiteral("Timer2"));
    const forms::Shape* dots = &how->logic().form().Shape[shell::HowWork::kFanFirstDot];
    const auto lit = [dots] {
        int first = 0;
        for (int k = 0; k < 5 && first == 0; ++k) {
            first = dots[k].visible ? k + 1 : 0;
        }
        return first;
    };
    // Runs the loop until the dots have moved on, then up to `settle` ms more.
    const auto untilStep = [&lit](int settle) {
        const int before = lit();
        while (lit() == before) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QEventLoop loop;
        QTimer::singleShot(settle, &loop, &QEventLoop::quit);
        loop.exec();
    };
    untilStep(40);
    {
        QEventLoop loop;
        QTimer::singleShot(timer->interval() - 100, &loop, &QEventLoop::quit);
        loop.exec();
    }
    double stepsCpu = 0;
    double waitCpu = 0;
    int paints = 0;
    int waitPaints = 0;
    int steps = 0;
    for (auto _ : state) {
        PaintCounter counter(QStringLiteral("HowWork"));
        const double begin = CpuMilliseconds();
        // From 60 ms before a step to 40 ms after it: the step and its
        // repaint; then the 400 ms up to 60 ms before the next step.
        untilStep(40);
        const double stepped = CpuMilliseconds();
        const int paintsAtStep = counter.paints;
        QEventLoop loop;
        QTimer::singleShot(timer->interval() - 100, &loop, &QEventLoop::quit);
        loop.exec();
        const double end = CpuMilliseconds();
        stepsCpu += stepped - begin;
        waitCpu += end - stepped;
        paints += counter.paints;
        waitPaints += counter.paints - paintsAtStep;
        ++steps;
    }
    state.counters["step_cpu_ms"] = stepsCpu / steps;
    state.counters["wait_cpu_ms"] = waitCpu / steps;
    state.counters["paints_per_step"] = static_cast<double>(paints) / steps;
    state.counters["paints_between"] = static_cast<double>(waitPaints) / steps;
}
BENCHMARK(ExplanationBetweenDotSteps)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const desktop::StartUp startUp;
    QApplication app(argc, argv);
    desktop::ApplyProgramLook(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
