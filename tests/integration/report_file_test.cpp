// Whole saved files, byte for byte: the sample application on both reports,
// the UK and Metric reports of each, and short profiles. Each file goes the
// user's way: the data table, Calculate, Report, Save File.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "report_fixture.h"

namespace reports_test {
namespace {

using Lines = std::vector<std::string>;

// Cases name these lines by position, counted from 1, so adding or removing one shifts every
// changed entry below it. The figures hang together: 141,892 kWh at 10 cents is 14,189, and less
// the drive's 6,863 that leaves the 7,326 saved. Total flow is the sum of flow times hours times
// 60: the five points give 24,745,540, hence 1,484,732,400. Maximum Flow is grouped in thousands
// while the selected flows are not.
const Lines kFanSampleFile = {
    "REPORT SUBJECT: SUMMARY REPORT - ENERGY SAVING COMPARISON for AFDs",
    "",
    "REPORT NAME: FANDATA.TXT    REPORT DATE: 12/21/2026",
    "",
    "System Pressure [inches]  30",
    "Maximum Flow [CFM]  16,949",
    "Static Head  0",
    "",
    "Fan Efficiency  80 %",
    "Motor Efficiency  90 %",
    "Drive Efficiency  98 %",
    "",
    "Cost/kWhrs  10",
    "Annual Hours  2000",
    "",
    "OUTLET DAMPER",
    " Total kilowatt Hours  141,892",
    " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  14,189",
    "",
    "INLET VANE",
    " Total kilowatt Hours  105,750",
    " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  10,575",
    "",
    "AC DRIVE",
    " Total kilowatt Hours  68,632",
    " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  6,863",
    "",
    "Maximum Calculated Motor Rating:  100 HP",
    "",
    "Projected Annual Saving using AC Drives:",
    "",
    " DRIVE vs OUTLET DAMPER....  7,326",
    " DRIVE vs INLET DAMPER.....  3,712",
    "",
    "Total Operating Efficiency [Average]:",
    " OUTLET DAMPER  .58",
    " INLET VANE  .58",
    " AC DRIVE  .76",
    "",
    " Total Operating Flow [Cubic Ft]:  1,484,732,400",
    "",
    "Selected Profile:",
    "Selected Flows [CFM]:",
    " 1st selected flow of  16949 for 100 Hours",
    " 2nd selected flow of  15254.1 for 200 Hours",
    " 3rd selected flow of  13559.2 for 400 Hours",
    " 4th selected flow of  11864.3 for 800 Hours",
    " 5th selected flow of  10169.4 for 500 Hours",
    "",
    " Total Operating Time [Hours]:  2,000",
    "",
    " Peak Pressure % :   120 ",
    "",
};

const Lines kPumpSampleFile = {
    "REPORT SUBJECT: SUMMARY REPORT - ENERGY SAVING COMPARISON for AFDs",
    "",
    "REPORT NAME: PUMPDATA.TXT    REPORT DATE: 12/21/2026",
    "",
    "System Pressure [feet]  30",
    "Maximum Flow [GPM]  10,560",
    "Static Head  0% of maximum",
    "",
    "Pump Efficiency  80%",
    "Motor Efficiency  90%",
    "Drive Efficiency  98%",
    "",
    "Cost/kWhrs  10 cents",
    "Annual Hours  2000",
    "",
    "THROTTLING VALVE",
    " Total kilowatt Hours  144,141",
    " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  14,414",
    "",
    "EDDY CURRENT CLUTCH",
    " Total kilowatt Hours  82,964",
    " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  8,296",
    "",
    "AC DRIVE",
    " Total kilowatt Hours  68,632",
    " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  6,863",
    "",
    "Maximum Calculated Motor Rating:  100 HP",
    "",
    "Projected Annual Saving using AC Drives:",
    "",
    " DRIVE vs THROTTLING VALVE....  7,551",
    "",
    " DRIVE vs EDDY CURRENT CLUTCH...  1,433",
    "Total Operating Efficiency [Average]:",
    " THROTTLING VALVE  .58",
    " EDDY CURRENT CLUTCH  .58",
    " AC DRIVE  .76",
    "",
    " Total Operating Flow [Gallons]:  925,056,000",
    "",
    "Selected Profile:",
    "Selected Flows [GPM]:",
    " 1st selected flow of  10560 for 100 Hours",
    " 2nd selected flow of  9504 for 200 Hours",
    " 3rd selected flow of  8448 for 400 Hours",
    " 4th selected flow of  7392 for 800 Hours",
    " 5th selected flow of  6336 for 500 Hours",
    "",
    " Total Operating Time [Hours]:  2,000",
    "",
    " Peak Pressure % :   120 ",
    "",
};

// A data table typed in: the unit option, then boxes Text2 to Text22.
struct Entry {
    // Any other value is the option clicked on the screen: in the cases below 1 goes with Metric,
    // 2 with UK and 3 with US units.
    int option = 0; // 0: the sample application
    // Pairs of box index and typed text. Boxes 13 to 17 hold the flows as percentages of box 8,
    // and 18 to 22 the hours as percentages of box 11, point by point. In the UK fan case 80 in
    // box 14 and 50 in box 19 give 384 of 480 CMM for 3000 of 6000 hours. Left empty for the
    // sample, where it is not read.
    std::vector<std::pair<int, const char*>> boxes;
};

struct FileCase {
    const char* name;
    SystemKind kind;
    Entry entry;
    // May be in lower case and has no extension; the saved name is expected in capitals with .TXT
    // added, as "uk fan" becomes "UK FAN.TXT".
    const char* answer; // typed into the file name box
    const char* fileName;
    const char* date;
    // Points at one of the two sample files above, which cases share and must not alter.
    const Lines* base;
    std::map<int, std::string> changed; // line number (from 1) to its text
};

// Between them the cases pin down the rounding and the blanks. A pressure of .025 shows as .03,
// and 25 in meters as "25." with its point. A point with 0 flow and 0 hours keeps its line but
// loses both numbers. Savings come from unrounded costs: in the one-point case 14,985 less 8,245
// would be 6,740, yet the line reads 6,739. When working out a new case, don't subtract the
// printed costs.
const FileCase kFileCases[] = {
    {"fan sample, US",
     SystemKind::Fan,
     {},
     "FANDATA",
     "FANDATA.TXT",
     "12/21/2026",
     &kFanSampleFile,
     {}},
    {"pump sample, US",
     SystemKind::Pump,
     {},
     "PUMPDATA",
     "PUMPDATA.TXT",
     "12/21/2026",
     &kPumpSampleFile,
     {}},
    {"fan, UK, three points",
     SystemKind::Fan,
     {2, {{2, "75"},  {3, "92"},    {4, "97"},   {5, "55"},   {7, "1.2"}, {8, "480"}, {9, ".075"},
          {10, "10"}, {11, "6000"}, {12, "7.5"}, {13, "100"}, {14, "80"}, {15, "60"}, {16, "0"},
          {17, "0"},  {18, "30"},   {19, "50"},  {20, "20"},  {21, "0"},  {22, "0"}}},
     "uk fan",
     "UK FAN.TXT",
     "21/12/2026",
     &kFanSampleFile,
     {{3, "REPORT NAME: UK FAN.TXT    REPORT DATE: 21/12/2026"},
      {5, "System Pressure [bars]  .08"},
      {6, "Maximum Flow [CMM]  480"},
      {7, "Static Head  10"},
      {9, "Fan Efficiency  75 %"},
      {10, "Motor Efficiency  92 %"},
      {11, "Drive Efficiency  97 %"},
      {13, "Cost/kWhrs  7.5"},
      {14, "Annual Hours  6000"},
      {17, " Total kilowatt Hours  325,995"},
      {18, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  24,450"},
      {21, " Total kilowatt Hours  272,880"},
      {22, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  20,466"},
      {25, " Total kilowatt Hours  215,781"},
      {26, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  16,184"},
      {28, "Maximum Calculated Motor Rating:  55 kW"},
      {32, " DRIVE vs OUTLET DAMPER....  8,266"},
      {33, " DRIVE vs INLET DAMPER.....  4,282"},
      {36, " OUTLET DAMPER  .57"},
      {37, " INLET VANE  .57"},
      {38, " AC DRIVE  .73"},
      {40, " Total Operating Flow [Cubic Metres]:  141,696,000"},
      {43, "Selected Flows [CMM]:"},
      {44, " 1st selected flow of  480 for 1800 Hours"},
      {45, " 2nd selected flow of  384 for 3000 Hours"},
      {46, " 3rd selected flow of  288 for 1200 Hours"},
      {47, " 4th selected flow of   for  Hours"},
      {48, " 5th selected flow of   for  Hours"},
      {50, " Total Operating Time [Hours]:  6,000"}}},
    {"fan, Metric",
     SystemKind::Fan,
     {1, {{2, "70"}, {3, "95"},    {4, "96"},  {5, "90"},   {7, "1"},   {8, "1500"}, {9, ".025"},
          {10, "0"}, {11, "8760"}, {12, "12"}, {13, "100"}, {14, "90"}, {15, "70"},  {16, "50"},
          {17, "0"}, {18, "10"},   {19, "20"}, {20, "30"},  {21, "40"}, {22, "0"}}},
     "FANDATA",
     "FANDATA.TXT",
     "2026-12-21",
     &kFanSampleFile,
     {{3, "REPORT NAME: FANDATA.TXT    REPORT DATE: 2026-12-21"},
      {5, "System Pressure [bars]  .03"},
      {6, "Maximum Flow [CMM]  1,500"},
      {9, "Fan Efficiency  70 %"},
      {10, "Motor Efficiency  95 %"},
      {11, "Drive Efficiency  96 %"},
      {13, "Cost/kWhrs  12"},
      {14, "Annual Hours  8760"},
      {17, " Total kilowatt Hours  680,732"},
      {18, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  81,688"},
      {21, " Total kilowatt Hours  492,308"},
      {22, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  59,077"},
      {25, " Total kilowatt Hours  338,366"},
      {26, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  40,604"},
      {28, "Maximum Calculated Motor Rating:  90 kW"},
      {32, " DRIVE vs OUTLET DAMPER....  41,084"},
      {33, " DRIVE vs INLET DAMPER.....  18,473"},
      {36, " OUTLET DAMPER  .56"},
      {37, " INLET VANE  .56"},
      {38, " AC DRIVE  .71"},
      {40, " Total Operating Flow [Cubic Metres]:  543,996,000"},
      {43, "Selected Flows [CMM]:"},
      {44, " 1st selected flow of  1500 for 876 Hours"},
      {45, " 2nd selected flow of  1350 for 1752 Hours"},
      {46, " 3rd selected flow of  1050 for 2628 Hours"},
      {47, " 4th selected flow of  750 for 3504 Hours"},
      {48, " 5th selected flow of   for  Hours"},
      {50, " Total Operating Time [Hours]:  8,760"}}},
    {"pump, UK",
     SystemKind::Pump,
     {2, {{2, "75"},  {3, "92"},    {4, "97"},  {5, "37"},   {7, "1"},   {8, "2400"}, {9, "25"},
          {10, "20"}, {11, "4000"}, {12, "9"},  {13, "100"}, {14, "80"}, {15, "60"},  {16, "40"},
          {17, "0"},  {18, "25"},   {19, "25"}, {20, "25"},  {21, "25"}, {22, "0"}}},
     "PUMPDATA",
     "PUMPDATA.TXT",
     "12/21/2026",
     &kPumpSampleFile,
     {{5, "System Pressure [meters]  25."},
      {6, "Maximum Flow [LPM]  2,400"},
      {7, "Static Head  20% of maximum"},
      {9, "Pump Efficiency  75%"},
      {10, "Motor Efficiency  92%"},
      {11, "Drive Efficiency  97%"},
      {13, "Cost/kWhrs  9 pence"},
      {14, "Annual Hours  4000"},
      {17, " Total kilowatt Hours  134,102"},
      {18, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  12,069"},
      {21, " Total kilowatt Hours  81,398"},
      {22, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  7,326"},
      {25, " Total kilowatt Hours  72,837"},
      {26, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  6,555"},
      {28, "Maximum Calculated Motor Rating:  37 kW"},
      {32, " DRIVE vs THROTTLING VALVE....  5,514"},
      {34, " DRIVE vs EDDY CURRENT CLUTCH...  771"},
      {36, " THROTTLING VALVE  .53"},
      {37, " EDDY CURRENT CLUTCH  .53"},
      {38, " AC DRIVE  .73"},
      {40, " Total Operating Flow [Liters]:  403,200,000"},
      {43, "Selected Flows [LPM]:"},
      {44, " 1st selected flow of  2400 for 1000 Hours"},
      {45, " 2nd selected flow of  1920 for 1000 Hours"},
      {46, " 3rd selected flow of  1440 for 1000 Hours"},
      {47, " 4th selected flow of  960 for 1000 Hours"},
      {48, " 5th selected flow of   for  Hours"},
      {50, " Total Operating Time [Hours]:  4,000"}}},
    {"pump, Metric, three points",
     SystemKind::Pump,
     {1, {{2, "82"},  {3, "94"},    {4, "97"},  {5, "45"},   {7, "1.1"}, {8, "3000"}, {9, "40"},
          {10, "15"}, {11, "5000"}, {12, "11"}, {13, "100"}, {14, "75"}, {15, "50"},  {16, "0"},
          {17, "0"},  {18, "20"},   {19, "50"}, {20, "30"},  {21, "0"},  {22, "0"}}},
     "PUMPDATA",
     "PUMPDATA.TXT",
     "12/21/2026",
     &kPumpSampleFile,
     {{5, "System Pressure [meters]  40."},
      {6, "Maximum Flow [LPM]  3,000"},
      {7, "Static Head  15% of maximum"},
      {9, "Pump Efficiency  82%"},
      {10, "Motor Efficiency  94%"},
      {11, "Drive Efficiency  97%"},
      {13, "Cost/kWhrs  11 cents"},
      {14, "Annual Hours  5000"},
      {17, " Total kilowatt Hours  204,899"},
      {18, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  22,539"},
      {21, " Total kilowatt Hours  123,630"},
      {22, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  13,599"},
      {25, " Total kilowatt Hours  108,645"},
      {26, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  11,951"},
      {28, "Maximum Calculated Motor Rating:  45 kW"},
      {32, " DRIVE vs THROTTLING VALVE....  10,588"},
      {34, " DRIVE vs EDDY CURRENT CLUTCH...  1,648"},
      {36, " THROTTLING VALVE  .63"},
      {37, " EDDY CURRENT CLUTCH  .63"},
      {38, " AC DRIVE  .83"},
      {40, " Total Operating Flow [Liters]:  652,500,000"},
      {43, "Selected Flows [LPM]:"},
      {44, " 1st selected flow of  3000 for 1000 Hours"},
      {45, " 2nd selected flow of  2250 for 2500 Hours"},
      {46, " 3rd selected flow of  1500 for 1500 Hours"},
      {47, " 4th selected flow of   for  Hours"},
      {48, " 5th selected flow of   for  Hours"},
      {50, " Total Operating Time [Hours]:  5,000"}}},
    {"fan, US, one point",
     SystemKind::Fan,
     {3, {{2, "80"}, {3, "90"},    {4, "98"},  {5, "100"}, {7, "1"},  {8, "16949"}, {9, "30"},
          {10, "0"}, {11, "2000"}, {12, "10"}, {13, "80"}, {14, "0"}, {15, "0"},    {16, "0"},
          {17, "0"}, {18, "100"},  {19, "0"},  {20, "0"},  {21, "0"}, {22, "0"}}},
     "fandata",
     "FANDATA.TXT",
     "12/21/2026",
     &kFanSampleFile,
     {{17, " Total kilowatt Hours  149,846"},
      {18, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  14,985"},
      {21, " Total kilowatt Hours  120,682"},
      {22, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  12,068"},
      {25, " Total kilowatt Hours  82,455"},
      {26, " ANNUAL COST of OPERATION for SPECIFIED PROFILE:  8,245"},
      {32, " DRIVE vs OUTLET DAMPER....  6,739"},
      {33, " DRIVE vs INLET DAMPER.....  3,823"},
      {38, " AC DRIVE  .78"},
      {40, " Total Operating Flow [Cubic Ft]:  1,627,104,000"},
      {44, " 1st selected flow of  13559.2 for 2000 Hours"},
      {45, " 2nd selected flow of   for  Hours"},
      {46, " 3rd selected flow of   for  Hours"},
      {47, " 4th selected flow of   for  Hours"},
      {48, " 5th selected flow of   for  Hours"}}},
};

// Builds the expected file by laying the case's changed lines over its base and joining the
// result.
std::string Bytes(const FileCase& c)
{
    // A copy, so that one case's changes don't leak into the next case with the same base.
    Lines lines = *c.base;
    for (const auto& [number, text] : c.changed) {
        lines.at(static_cast<std::size_t>(number - 1)) = text;
    }
    std::string bytes;
    for (const std::string& line : lines) {
        // The last line gets its line ending too, so the closing empty string in the base stands
        // for a blank line at the end of the file.
        bytes += line + "\r\n";
    }
    return bytes;
}

// Where two files first differ, for a readable failure.
std::string FirstDifference(const std::string& actual, const std::string& expected)
{
    // Ends at the first unequal byte, or at the end of the shorter text when one is the beginning
    // of the other.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    // Looks for the line break before the difference. Starting one byte earlier matters when the
    // difference is the '\n' itself, which would otherwise be taken for the start of the line; the
    // test for 0 keeps the subtraction from wrapping round. With "AB\\r\\nCD" expected and
    // "AB\\r\\nCE" saved, the difference is at 5, the break at 3, and the excerpts start at 4.
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    // One start serves both texts, since they are equal up to the difference. Seventy bytes may
    // run on into the next line.
    return "at byte " + std::to_string(at) + ": expected \"" + expected.substr(from, 70) +
           "\", saved \"" + actual.substr(from, 70) + "\"";
}

TEST(ReportFile, SavedFilesHoldTheWindowLineForLine)
{
    for (const FileCase& c : kFileCases) {
        // Every case runs inside this one test, so the trace is what tells a failure's case.
        SCOPED_TRACE(c.name);
        // A new screen, file folder and set of queued answers for each case; the check for a
        // single file below relies on it.
        ReportedScreen o;
        o.open(c.kind);
        // Has to be in place before the report is opened and saved, as its heading carries the
        // date.
        o.h.platform.shortDate = c.date;
        // The sample is reached by asking for a report with no results and accepting the offer;
        // typed cases calculate first and then ask for the report.
        if (c.entry.option == 0) {
            o.reportSample();
        } else {
            o.screen->clickOption(c.entry.option);
            for (const auto& [box, text] : c.entry.boxes) {
                o.form().Text[static_cast<std::size_t>(box)].text = text;
            }
            o.calculate();
            o.screen->clickMnuReport();
        }
        // saveAs goes through this pointer, so a missing report must stop the test here. That also
        // skips the remaining cases.
        ASSERT_NE(o.report, nullptr);
        o.saveAs(c.answer);

        // Stops before begin() is dereferenced on an empty folder, and shows that saving left no
        // second file.
        ASSERT_EQ(o.h.files.folder.size(), 1u);
        const auto& [name, bytes] = *o.h.files.folder.begin();
        EXPECT_EQ(name, c.fileName);
        const std::string expected = Bytes(c);
        // The difference is worked out only when the comparison fails.
        EXPECT_EQ(bytes, expected) << FirstDifference(bytes, expected);
    }
}

TEST(ReportFile, TheCatalogueSTextsAreWrittenInTheFileSCodePage)
{
    // A caption beyond ASCII (none of the catalogue's is) comes out as one byte.
    ReportedScreen o;
    o.open(SystemKind::Fan);
    o.reportSample();
    // UTF-8 for an en dash and a pound sign, three bytes and two. Set once the report is filled
    // and before it is saved, so the save has to take it from the form.
    o.report->form().Label16.caption = "Projected saving \xE2\x80\x93 \xC2\xA3";
    o.saveAs("FANDATA");
    // Throws if nothing was saved under this name, which fails the test.
    const std::string& bytes = o.h.files.folder.at("FANDATA.TXT");
    // In Windows-1252 the same characters are the single bytes 96 and A3. The line breaks on both
    // sides make sure that the caption fills a whole line with nothing added.
    EXPECT_NE(bytes.find("\r\nProjected saving \x96 \xA3\r\n"), std::string::npos);
}

} // namespace
} // namespace reports_test
