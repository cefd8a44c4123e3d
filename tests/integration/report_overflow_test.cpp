// A maximum flow so large that the report's figures overflow: Calculate
// takes it, the report's fill ends at the first figure that is not finite,
// the load goes on, and Save File writes what the window shows.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "report_fixture.h"

namespace reports_test {
namespace {

std::vector<std::string> LinesOf(const std::string& file)
{
    std::vector<std::string> lines;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line, '\n');) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(ReportOverflow, TheFillEndsAtTheFirstFigureThatIsNotFiniteAndTheLoadGoesOn)
{
    ReportedScreen o;
    o.open(SystemKind::Fan, 1);
    program::UnlockAllStages(o.h.state.tutorial);
    o.calculateSample();
    o.screen->editText(8, "1e308");
    o.calculate();
    ASSERT_EQ(o.form().mnudemofile.caption, o.h.msg.MsgMenuReport) << "Calculate refused it";
    ASSERT_TRUE(std::isfinite(o.h.state.results.AnnualKwh[engine::MethodA]));
    o.h.state.tutorial.StageLocked[program::StageReport] = 0;
    o.h.state.tutorial.StageWaiting[program::StageReport] = 1;
    o.form().Timer1.enabled = false;
    o.screen->clickMnuReport();
    ASSERT_NE(o.report, nullptr);
    const reports::ReportForm& f = o.report->form();

    // Before the overflow: the boxes as usual, a huge but finite flow whole.
    EXPECT_EQ(f.Text1[1].text.size(), 411u);
    EXPECT_EQ(f.Text1[1].text.substr(0, 4), "100,");
    EXPECT_EQ(f.Text14.text.empty(), false);
    EXPECT_EQ(f.Text17.text, "100");
    const char* hours[] = {"100", "200", "400", "800", "500"};
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        EXPECT_EQ(f.Text18[i].text, hours[i]) << i;
    }
    // The first point's flow-hours overflow: neither they nor the total are
    // written, and every box after them keeps its designed empty text.
    const program::ComparisonResults& r = o.h.state.results;
    EXPECT_EQ(r.ReportPointHours[3], 800);
    EXPECT_EQ(r.ReportPointFlowHours[0], 0);
    EXPECT_EQ(r.TotalOperatingFlow, 0);
    for (const forms::TextBox* box : {&f.Text19, &f.Text20, &f.Text21, &f.Text22, &f.Text23,
                                      &f.Text24, &f.Text25[0], &f.Text25[4]}) {
        EXPECT_EQ(box->text, "");
    }
    // The captions, the window caption, the note, the timer and the centring.
    EXPECT_EQ(f.Label21.caption, "Total Operating Flow [Cubic Ft]:");
    EXPECT_EQ(f.Label20[0].caption, "Selected Flows [CFM]:");
    EXPECT_EQ(f.window.caption, "OPERATIONAL COMPARISON");
    EXPECT_EQ(f.Label3.caption, o.h.msg.MsgReportNoteFan);
    EXPECT_TRUE(o.form().Timer1.enabled);
    EXPECT_EQ(o.form().Timer1.intervalMs, 200);
    EXPECT_EQ(f.window.rect.left, (1024 * 15 - 12870) / 2);

    o.saveAs("huge");
    const std::vector<std::string> lines = LinesOf(o.h.files.folder.at("HUGE.TXT"));
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines[5], "Maximum Flow [CFM]  " + f.Text1[1].text);
    EXPECT_EQ(lines[39], " Total Operating Flow [Cubic Ft]:  ");
    EXPECT_EQ(lines[43], " 1st selected flow of   for 100 Hours");
    EXPECT_EQ(lines[49], " Total Operating Time [Hours]:  ");
    EXPECT_EQ(lines[51], " Peak Pressure % :   120 ");
}

TEST(ReportOverflow, AFillThatOverflowsLateKeepsWhatCameBefore)
{
    // Each point's flow-hours hold, but not their sum.
    ReportedScreen o;
    o.open(SystemKind::Pump);
    o.reportSample();
    o.report.reset();
    program::AppState& a = o.h.state;
    a.inputs.MaxFlow = 1e305;
    a.profile.TimePct = {"50", "50", "0", "0", "0"};
    a.profile.FlowPct = {"100", "100", "0", "0", "0"};
    a.results.TotalOperatingFlow = 7;
    reports::SummaryReport report(o.h.session, SystemKind::Pump);
    report.load();
    const reports::ReportForm& f = report.form();
    EXPECT_TRUE(std::isfinite(a.results.ReportPointFlowHours[1]));
    EXPECT_EQ(a.results.TotalOperatingFlow, 7);
    EXPECT_EQ(f.Text18[0].text, "1000");
    EXPECT_EQ(f.Text20.text, "");
    EXPECT_EQ(f.Text21.text, "");
    EXPECT_EQ(f.Label22.caption, "Total Operating Time [Hours]:");
}

} // namespace
} // namespace reports_test
