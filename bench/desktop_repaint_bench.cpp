// One pick in a value list on the Qt layer, offscreen: the screen's logic
// stores the value, every widget re-reads its model and the window repaints.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "desktop/program_fixture.h"

namespace {

void PickToRepaint(benchmark::State& state)
{
    desktop_testing::Program program;
    desktop::ComparisonWindow* window = program.open(forms::WindowId::FanPrg);
    if (window == nullptr) {
        state.SkipWithError("the fan screen did not open");
        return;
    }
    window->show();
    screens::ComparisonScreen& screen = window->screen();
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

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
