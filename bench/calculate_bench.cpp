// One whole Calculate on the fan screen with the sample data, the boxes
// answered No and Cancel; and the calculation chain alone on the same data.
#include <benchmark/benchmark.h>

#include "calculate/calculate.h"
#include "calculate/data_table.h"
#include "catalogue/message_catalogue.h"
#include "program/comparison_form.h"
#include "program/sample_data.h"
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
    std::string todayShortDate() override { return {}; }
    void beep() override {}
    bool printWindowImage(forms::WindowId) override { return true; }
    void endProgram() override {}
    forms::ScreenSize screenSize() override { return {15360, 11520}; }
    void showWindow(forms::WindowId) override {}
    void hideWindow(forms::WindowId) override {}
    void closeWindow(forms::WindowId) override {}
    void enableWindow(forms::WindowId, bool) override {}
    forms::TextSize labelTextSize(const forms::Label&) override { return {}; }
};

// The fan screen open with the sample data in its boxes.
struct SampleFanScreen {
    const catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    program::AppState state;
    AnsweringDialogs dialogs;
    QuietPlatform platform;
    // Built from the four members above it, so those must stay declared first: members are
    // initialised in the order of their declaration.
    program::Session session{msg, state, dialogs, platform};
    program::ComparisonForm form = program::MakeComparisonForm(engine::SystemKind::Fan);

    SampleFanScreen()
    {
        // The session keeps a pointer to this object's own form, so a copied or moved
        // SampleFanScreen would still point at the form of the first one.
        session.FanPrg = &form;
        program::WriteSampleBoxes(form);
        // The three exponents have no box in the data table. LoadCalculationInputs takes them from
        // these records, so they are set by hand beside the sample boxes.
        state.inputs.CurveExponentMethodA = 0.97;
        state.inputs.CurveExponentMethodB = 1.94;
        state.inputs.CurveExponentDrive = 3;
    }
};

void BM_RunCalculation(benchmark::State& bench)
{
    SampleFanScreen screen;
    // From the second pass on, the boxes hold what the pass before wrote back, such as the sorted
    // profile.
    for (auto _ : bench) {
        calculate::RunCalculation(screen.session, screen.form);
        benchmark::DoNotOptimize(screen.state.results.AnnualKwh);
    }
    // Checked once, outside the timed loop. A refused entry returns before the savings boxes are
    // written, so this text shows that the loop timed whole calculations and not early exits.
    if (screen.form.Text[23].text != "7,326.") {
        bench.SkipWithError("the calculation did not give the sample savings");
    }
}
BENCHMARK(BM_RunCalculation);

void BM_CalculationChain(benchmark::State& bench)
{
    SampleFanScreen screen;
    // Loaded once before the loop, so reading the boxes and sorting the profile are not timed.
    // DataTableAccepted is not called here, which leaves it to the sample data to be valid.
    const engine::CalculationInput input =
        calculate::LoadCalculationInputs(screen.session, calculate::ReadDataTable(screen.form))
            .input;
    for (auto _ : bench) {
        // Nothing else uses the result; without DoNotOptimize the compiler could drop the work
        // being measured.
        benchmark::DoNotOptimize(engine::CalculateComparison(input));
    }
}
BENCHMARK(BM_CalculationChain);

} // namespace

BENCHMARK_MAIN();
