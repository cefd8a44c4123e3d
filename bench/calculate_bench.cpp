// One whole Calculate on the fan screen with the sample data, the boxes
// answered No and Cancel.
#include <benchmark/benchmark.h>

#include "calculate/calculate.h"
#include "catalogue/message_catalogue.h"
#include "program/comparison_form.h"
#include "program/session.h"

namespace {

class AnsweringDialogs : public forms::Dialogs {
  public:
    forms::Answer messageBox(const std::string&, const std::string&, forms::BoxStyle) override
    {
        return forms::Answer::No;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&, int,
                         int) override
    {
        return {};
    }
    void showOneValueDialog(forms::OneValueDialog& dialog) override { dialog.closeBox(); }
};

class QuietPlatform : public forms::Platform {
  public:
    forms::Date today() override { return {}; }
    void beep() override {}
    bool printWindowImage(forms::WindowId) override { return true; }
    void endProgram() override {}
    forms::ScreenSize screenSize() override { return {15360, 11520}; }
    void showWindow(forms::WindowId) override {}
    void hideWindow(forms::WindowId) override {}
    void closeWindow(forms::WindowId) override {}
};

void FillSampleData(program::ComparisonForm& form, program::AppState& state)
{
    const char* boxes[] = {"80",  "90", "98", "100", "100", "1", "16949", "30", "0",  "2000", "10",
                           "100", "90", "80", "70",  "60",  "5", "10",    "20", "40", "25"};
    for (int n = 2; n <= 22; ++n) {
        form.Text[n].text = boxes[n - 2];
    }
    state.inputs.CurveExponentMethodA = 0.97;
    state.inputs.CurveExponentMethodB = 1.94;
    state.inputs.CurveExponentDrive = 3;
}

void BM_RunCalculation(benchmark::State& bench)
{
    const catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    program::AppState state;
    AnsweringDialogs dialogs;
    QuietPlatform platform;
    program::Session session(msg, state, dialogs, platform);
    program::ComparisonForm form = program::MakeComparisonForm(engine::SystemKind::Fan);
    session.FanPrg = &form;
    FillSampleData(form, state);
    for (auto _ : bench) {
        calculate::RunCalculation(session);
        benchmark::DoNotOptimize(state.results.AnnualKwh);
    }
    if (form.Text[23].text != "7,326.") {
        bench.SkipWithError("the calculation did not give the sample savings");
    }
}
BENCHMARK(BM_RunCalculation);

} // namespace

BENCHMARK_MAIN();
