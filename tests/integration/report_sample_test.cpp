// What the report shows of the sample application on both reports, filled
// after the comparison screen has calculated it.
#include <string>
#include <vector>

#include "program/screen_variant.h"
#include "report_fixture.h"

namespace reports_test {
namespace {

// Checks, box by box, what the report window holds once the comparison screen has calculated the
// sample, and what that leaves in the program's state. Each test opens a screen for one system
// kind, lets reportSample bring up the report and then reads the result. The two tests of the
// window gather rows of a name, an actual and an expected text and hand them to ExpectAll. The
// last test reads the numbers behind the boxes from o.h.state instead of the form.
struct Shown {
    const char* name;
    std::string actual;
    std::string expected;
};

void ExpectAll(const std::vector<Shown>& all)
{
    // EXPECT_EQ does not stop the test, so a single run lists every row that differs, and the name
    // says which box it was.
    for (const Shown& shown : all) {
        EXPECT_EQ(shown.actual, shown.expected) << shown.name;
    }
}
TEST(ReportOfTheSample, FanInUsUnitsShowsEveryBoxAndCaption)
{
    ReportedScreen o;
    o.open(SystemKind::Fan);
    // The form belongs to the report that o holds, so this reference is good only while that
    // report stays open.
    const reports::ReportForm& f = o.reportSample().form();
    // The figures hang together, which helps when one of them changes. 141,892 kWh at a cost of 10
    // give 14,189, so the cost counts hundredths. The savings are differences from the drive's
    // 6,863: Text14 is 14,189 - 6,863 = 7,326 and Text15 is 10,575 - 6,863 = 3,712. Text1(1)
    // groups its digits, while Text25(0) shows the same flow without a comma.
    ExpectAll({
        {"Text1(0)", f.Text1[0].text, "30"},
        {"Text1(1)", f.Text1[1].text, "16,949"},
        {"Text1(2)", f.Text1[2].text, "0"},
        {"Text2", f.Text2.text, "80"},
        {"Text3", f.Text3.text, "90"},
        {"Text4", f.Text4.text, "98"},
        {"Text6", f.Text6.text, "10"},
        {"Text7", f.Text7.text, "2000"},
        {"Text8", f.Text8.text, "141,892"},
        {"Text9", f.Text9.text, "14,189"},
        {"Text10", f.Text10.text, "105,750"},
        {"Text11", f.Text11.text, "10,575"},
        {"Text12", f.Text12.text, "68,632"},
        {"Text13", f.Text13.text, "6,863"},
        {"Text14", f.Text14.text, "7,326"},
        {"Text15", f.Text15.text, "3,712"},
        {"Text16", f.Text16.text, "100"},
        {"Text17", f.Text17.text, "100"},
        {"Text19", f.Text19.text, "120"},
        {"Text20", f.Text20.text, "1,484,732,400"},
        {"Text21", f.Text21.text, "2,000"},
        {"Text22", f.Text22.text, ".58"},
        {"Text23", f.Text23.text, ".58"},
        {"Text24", f.Text24.text, ".76"},
        {"Text25(0)", f.Text25[0].text, "16949"},
        {"Text25(1)", f.Text25[1].text, "15254.1"},
        {"Text25(2)", f.Text25[2].text, "13559.2"},
        {"Text25(3)", f.Text25[3].text, "11864.3"},
        {"Text25(4)", f.Text25[4].text, "10169.4"},
        {"Text18(0)", f.Text18[0].text, "100"},
        {"Text18(1)", f.Text18[1].text, "200"},
        {"Text18(2)", f.Text18[2].text, "400"},
        {"Text18(3)", f.Text18[3].text, "800"},
        {"Text18(4)", f.Text18[4].text, "500"},
    });
    // Labels that name the machine, its controls or its units differ by system kind, and the pump
    // test expects other texts in the same labels. Label6, Label8 and Label17 are sampled here at
    // indexes 0 and 2.
    ExpectAll({
        {"window", f.window.caption, "OPERATIONAL COMPARISON"},
        {"Label2", f.Label2.caption,
         "OPERATING COST COMPARISON FOR CONSTANT SPEED FAN vs VARIABLE SPEED FAN"},
        {"Label7", f.Label7.caption, "US"},
        {"Label4(0)", f.Label4[0].caption, "OUTLET DAMPER"},
        {"Label4(1)", f.Label4[1].caption, "OUTLET DAMPER"},
        {"Label4(2)", f.Label4[2].caption, "OUTLET DAMPER"},
        {"Label6(0)", f.Label6[0].caption, "INLET VANE"},
        {"Label6(2)", f.Label6[2].caption, "INLET VANE"},
        {"Label8(0)", f.Label8[0].caption, "AC DRIVE"},
        {"Label8(2)", f.Label8[2].caption, "AC DRIVE"},
        {"Label5(0)", f.Label5[0].caption, "vs"},
        {"Label5(1)", f.Label5[1].caption, "vs"},
        {"Label9(0)", f.Label9[0].caption, "System Pressure [inches]"},
        {"Label9(1)", f.Label9[1].caption, "Maximum Flow [CFM]"},
        {"Label10", f.Label10.caption, "Fan Efficiency"},
        {"Label11", f.Label11.caption, "Motor Efficiency"},
        {"Label12", f.Label12.caption, "Drive Efficiency"},
        {"Label13", f.Label13.caption, "Static Head"},
        {"Label14", f.Label14.caption, "Cost/kWhrs"},
        {"Label15", f.Label15.caption, "Annual Hours"},
        {"Label17(0)", f.Label17[0].caption, "Total kilowatt Hours"},
        {"Label17(2)", f.Label17[2].caption, "Total kilowatt Hours"},
        {"Label1(0)", f.Label1[0].caption, "ANNUAL COST of OPERATION for SPECIFIED PROFILE:"},
        {"Label16", f.Label16.caption, "Projected Annual Saving using AC Drives:"},
        {"Label18(0)", f.Label18[0].caption, "DRIVE vs OUTLET DAMPER...."},
        {"Label18(1)", f.Label18[1].caption, "DRIVE vs INLET DAMPER....."},
        {"Label27(0)", f.Label27[0].caption, "Total Operating Efficiency [Average]:"},
        {"Label23", f.Label23.caption, "Maximum Calculated Motor Rating:"},
        {"Label24", f.Label24.caption, "Motor Rating Selected:"},
        {"Label25", f.Label25.caption, "Peak Pressure % :"},
        {"Label21", f.Label21.caption, "Total Operating Flow [Cubic Ft]:"},
        {"Label22", f.Label22.caption, "Total Operating Time [Hours]:"},
        {"Label19(0)", f.Label19[0].caption, "Selected Profile:"},
        {"Label19(1)", f.Label19[1].caption, "#1"},
        {"Label19(5)", f.Label19[5].caption, "#5"},
        {"Label20(0)", f.Label20[0].caption, "Selected Flows [CFM]:"},
        {"Label20(1)", f.Label20[1].caption, "Selected Operating Hours:"},
        {"Label3", f.Label3.caption, o.h.msg.MsgReportNoteFan},
        {"Command1", f.Command1.caption, "Exit"},
        {"Command2", f.Command2.caption, "&Save File"},
        {"Command3", f.Command3.caption, "Print"},
    });
    // The note has its text but stays hidden, so the caption check above does not mean that the
    // user sees it.
    EXPECT_FALSE(f.Label3.visible);
    EXPECT_TRUE(f.Command2.visible);
    EXPECT_TRUE(f.Command3.visible);
}

TEST(ReportOfTheSample, PumpInUsUnitsShowsItsOwnTexts)
{
    ReportedScreen o;
    o.open(SystemKind::Pump);
    const reports::ReportForm& f = o.reportSample().form();
    // The total follows from the same hours as the fan's: 10560 at 100, 90, 80, 70 and 60 percent
    // over 100, 200, 400, 800 and 500 hours is 15,417,600, and 60 minutes to the hour make it
    // 925,056,000.
    ExpectAll({
        {"Text1(1)", f.Text1[1].text, "10,560"},
        {"Text20", f.Text20.text, "925,056,000"},
        {"Text21", f.Text21.text, "2,000"},
        {"Text25(0)", f.Text25[0].text, "10560"},
        {"Text25(1)", f.Text25[1].text, "9504"},
        {"Text25(4)", f.Text25[4].text, "6336"},
        {"Text18(4)", f.Text18[4].text, "500"},
        {"Label2", f.Label2.caption,
         "OPERATING COST COMPARISON FOR CONSTANT SPEED PUMP vs VARIABLE SPEED PUMP"},
        {"Label4(1)", f.Label4[1].caption, "THROTTLING VALVE"},
        {"Label6(1)", f.Label6[1].caption, "EDDY CURRENT CLUTCH"},
        {"Label8(1)", f.Label8[1].caption, "AC DRIVE"},
        {"Label9(0)", f.Label9[0].caption, "System Pressure [feet]"},
        {"Label9(1)", f.Label9[1].caption, "Maximum Flow [GPM]"},
        {"Label10", f.Label10.caption, "Pump Efficiency"},
        {"Label18(0)", f.Label18[0].caption, "DRIVE vs THROTTLING VALVE...."},
        {"Label18(1)", f.Label18[1].caption, "DRIVE vs EDDY CURRENT CLUTCH..."},
        {"Label21", f.Label21.caption, "Total Operating Flow [Gallons]:"},
        {"Label20(0)", f.Label20[0].caption, "Selected Flows [GPM]:"},
        {"Label3", f.Label3.caption, o.h.msg.MsgReportNotePump},
    });
    // The pump's window has its own width; the overflow test centres the fan's with 12870.
    EXPECT_EQ(f.window.rect.width, 12195);
}

TEST(ReportOfTheSample, WritesTheReportFiguresIntoTheRecords)
{
    ReportedScreen o;
    o.open(SystemKind::Fan);
    // Set to saved before the report is opened, so that the 0 expected below cannot be just the
    // starting value.
    o.h.state.program.ReportSaved = 1;
    o.reportSample();
    const program::ComparisonResults& r = o.h.state.results;
    const double hours[] = {100, 200, 400, 800, 500};
    // These are 100, 90, 80, 70 and 60 percent of the maximum flow of 16949.
    const double flows[] = {16949, 15254.1, 13559.2, 11864.3, 10169.4};
    for (int i = 0; i < engine::kPoints; ++i) {
        EXPECT_DOUBLE_EQ(r.ReportPointHours[i], hours[i]) << "point " << i + 1;
        // A point's flow-hours are the plain product, 16949 * 100 = 1,694,900 for the first,
        // without a factor for minutes. The tolerance is there because decimals such as 15254.1
        // have no exact binary form.
        EXPECT_NEAR(r.ReportPointFlowHours[i], flows[i] * hours[i], 1e-6) << "point " << i + 1;
    }
    // The five products add up to 24,745,540, and the 60 minutes of an hour enter only here:
    // 24,745,540 * 60 = 1,484,732,400.
    EXPECT_NEAR(r.TotalOperatingFlow, 1484732400, 1e-3);
    EXPECT_EQ(o.h.state.program.ReportSaved, 0);
    EXPECT_EQ(o.h.state.program.UnitsUS, 1);
    // The number patterns are left in the scratch state, outside the form. Slots 1, 2, 3, 5 and 6
    // are checked.
    const auto& pattern = o.h.state.scratch.NumberFormat;
    EXPECT_EQ(pattern[1], "###,###,###,###,###");
    EXPECT_EQ(pattern[2], "###,###,###,###");
    EXPECT_EQ(pattern[3], "###,###,###,###");
    EXPECT_EQ(pattern[5], "##");
    EXPECT_EQ(pattern[6], ".##");
}

} // namespace
} // namespace reports_test
