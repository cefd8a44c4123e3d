// What the report shows when filled from records set by the test: the unit
// system's captions and patterns, a short profile and the special texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "program/state.h"
#include "reports/summary_report.h"
#include "support/case_name.h"
#include "support/harness.h"

namespace reports_test {
namespace {

using engine::SystemKind;

// A report filled straight from records set by the test.
struct FilledReport : ::testing::Test {
    testing_support::Harness h;

    // Set all other records before calling this, because the report is filled during load. A
    // second call replaces the report, so a form reference from an earlier call must not be used
    // after it.
    const reports::ReportForm& fill(SystemKind kind, const char* unitCode)
    {
        h.state.program.UnitCode = unitCode;
        report = std::make_unique<reports::SummaryReport>(h.session, kind);
        report->load();
        return report->form();
    }
    // Declared after h and so destroyed before it, while the session the report was built on still
    // exists. It also keeps alive the form that fill returns by reference.
    std::unique_ptr<reports::SummaryReport> report;
};

struct UnitCase {
    SystemKind kind;
    const char* unitCode;
    const char* units;
    const char* pressure;
    const char* maxFlow;
    const char* totalFlow;
    const char* selectedFlows;
};

// FilledReport already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ReportUnits : public FilledReport, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(ReportUnits, CaptionsFollowTheUnitSystem)
{
    const UnitCase& c = GetParam();
    const reports::ReportForm& f = fill(c.kind, c.unitCode);
    EXPECT_EQ(f.Label7.caption, c.units);
    EXPECT_EQ(f.Label9[0].caption, c.pressure);
    EXPECT_EQ(f.Label9[1].caption, c.maxFlow);
    EXPECT_EQ(f.Label21.caption, c.totalFlow);
    EXPECT_EQ(f.Label20[0].caption, c.selectedFlows);
}

// UK and MT rows of the same kind expect identical captions. The kind decides between bars with
// CMM and meters with LPM, and the US row switches the pump to feet and GPM.
INSTANTIATE_TEST_SUITE_P(
    , ReportUnits,
    ::testing::Values(
        UnitCase{SystemKind::Fan, "UK", "Metric and UK Units", "System Pressure [bars]",
                 "Maximum Flow [CMM]",
                 "Total Operating Flow [Cubic Metres]:", "Selected Flows [CMM]:"},
        UnitCase{SystemKind::Fan, "MT", "Metric and UK Units", "System Pressure [bars]",
                 "Maximum Flow [CMM]",
                 "Total Operating Flow [Cubic Metres]:", "Selected Flows [CMM]:"},
        UnitCase{SystemKind::Pump, "UK", "Metric and UK Units", "System Pressure [meters]",
                 "Maximum Flow [LPM]", "Total Operating Flow [Liters]:", "Selected Flows [LPM]:"},
        UnitCase{SystemKind::Pump, "MT", "Metric and UK Units", "System Pressure [meters]",
                 "Maximum Flow [LPM]", "Total Operating Flow [Liters]:", "Selected Flows [LPM]:"},
        UnitCase{SystemKind::Pump, "US", "US", "System Pressure [feet]", "Maximum Flow [GPM]",
                 "Total Operating Flow [Gallons]:", "Selected Flows [GPM]:"}),
    [](const auto& info) {
        // Both branches are plain character pointers, so the code is wrapped in std::string to
        // make the + a concatenation, giving names such as PumpUS.
        return (info.param.kind == SystemKind::Fan ? "Fan" : "Pump") +
               std::string(info.param.unitCode);
    });

struct PatternCase {
    const char* unitCode;
    double pressure;
    const char* shown;
};

// The metric patterns keep up to two decimals, drop a leading zero and keep the point: 0.5 gives
// .5, 9 gives 9. with its point, and 1.256 gives 1.26. The US pattern rounds to whole numbers with
// a thousands comma, so 1234.5 becomes 1,235.
class ReportPressure : public FilledReport, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(ReportPressure, PatternFollowsTheUnitCode)
{
    h.state.inputs.MaxPressure = GetParam().pressure;
    EXPECT_EQ(fill(SystemKind::Fan, GetParam().unitCode).Text1[0].text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, ReportPressure,
                         ::testing::Values(PatternCase{"MT", 0.5, ".5"}, PatternCase{"UK", 9, "9."},
                                           PatternCase{"UK", 1.256, "1.26"},
                                           PatternCase{"US", 30.4, "30"},
                                           PatternCase{"US", 1234.5, "1,235"}),
                         [](const auto& info) {
                             // Unit codes repeat in the table, so the shown text is needed to keep
                             // names unique. It goes through CaseName because GoogleTest does not
                             // accept points or commas in a test name.
                             return info.param.unitCode + std::string("Shows") +
                                    testing_support::CaseName(info.param.shown);
                         });

TEST_F(FilledReport, UnitFlagsAreRaisedAndNeverCleared)
{
    // Raised by hand as if left from an earlier choice. Filling with UK adds its own flag and
    // leaves this one, so both are up when the caption is chosen.
    h.state.program.UnitsUS = 1;
    const reports::ReportForm& f = fill(SystemKind::Fan, "UK");
    EXPECT_EQ(h.state.program.UnitsUK, 1);
    EXPECT_EQ(h.state.program.UnitsUS, 1);
    EXPECT_EQ(h.state.program.UnitsMetric, 0);
    // Any raised Metric or UK flag gives their captions.
    EXPECT_EQ(f.Label7.caption, "Metric and UK Units");
}

TEST_F(FilledReport, ShortProfileLeavesTheMissingColumnsEmpty)
{
    program::AppState& a = h.state;
    // Flows are percentages of 1000 (80 gives 800) and hours are percentages of 4000 (30 gives
    // 1200). The flow-hours add up to 800,000 + 960,000 + 1,000,000 = 2,760,000, and 60 minutes an
    // hour make the total checked at the end.
    a.inputs.MaxFlow = 1000;
    a.inputs.AnnualHours = 4000;
    const double flows[] = {100, 80, 50, 0, 0};
    const double times[] = {20, 30, 50, 0, 0};
    for (int i = 0; i < engine::kPoints; ++i) {
        a.profile.FlowPct[i] = flows[i];
        a.profile.TimePct[i] = times[i];
    }
    const reports::ReportForm& f = fill(SystemKind::Fan, "US");
    const char* shownFlows[] = {"1000", "800", "500", "", ""};
    const char* shownHours[] = {"800", "1200", "2000", "", ""};
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        EXPECT_EQ(f.Text25[i].text, shownFlows[i]) << "Text25(" << i << ")";
        EXPECT_EQ(f.Text18[i].text, shownHours[i]) << "Text18(" << i << ")";
    }
    // The boxes of an unused column are blank, yet the stored results behind them are numeric
    // zeros.
    EXPECT_EQ(a.results.ReportPointHours[3], 0);
    EXPECT_EQ(a.results.ReportPointFlowHours[4], 0);
    // 60 x (1000 x 800 + 800 x 1200 + 500 x 2000)
    EXPECT_EQ(f.Text20.text, "165,600,000");
}

TEST_F(FilledReport, SpecialTextsOfSavingsStaticHeadAndEfficiency)
{
    program::AppState& a = h.state;
    // Zero and 0.4 take different paths: the first shows a sentence, the second goes through the
    // number pattern and comes out empty.
    a.results.SavingsVsMethodA = 0;
    a.results.SavingsVsMethodB = 0.4;
    a.results.AvgEfficiency[engine::MethodA] = 0.4567;
    a.results.AvgEfficiency[engine::Drive] = 0;
    // An empty value rather than a zero; its box must still show 0.
    a.inputs.StaticHeadPct = engine::Value();
    a.inputs.CostPerKwhCents = "10.";
    const reports::ReportForm& f = fill(SystemKind::Pump, "US");
    EXPECT_EQ(f.Text14.text, "No Savings");
    // Only an exact 0 is no saving; below one unit the pattern shows nothing.
    EXPECT_EQ(f.Text15.text, "");
    EXPECT_EQ(f.Text1[2].text, "0");
    EXPECT_EQ(f.Text22.text, ".46");
    // The point stays when no digit remains.
    EXPECT_EQ(f.Text24.text, ".");
    // A value that holds a text shows that text.
    EXPECT_EQ(f.Text6.text, "10.");

    a.inputs.StaticHeadPct = 25;
    a.results.SavingsVsMethodA = 1234.5;
    // This is the report's own fill, which refreshes the same form in place, so f stays valid. The
    // fixture's fill would build a new report and leave f dangling.
    report->fill();
    EXPECT_EQ(f.Text1[2].text, "25");
    EXPECT_EQ(f.Text14.text, "1,235");
}

} // namespace
} // namespace reports_test
