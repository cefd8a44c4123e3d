// The file's lines from a window whose every caption and box text is its own
// control's name, so that each line shows where its parts come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/report_lines.h"

namespace {

using engine::SystemKind;
using reports::ReportFileFacts;
using reports::ReportForm;

// Checks the text file of a report without opening a window: which control feeds each line, which
// words depend on the facts, and how lines become bytes. NamedForm writes each control's own name
// into it, ReportFileLines turns that form and the facts into lines, and ReportFileBytes joins
// them. The fan's list is the reference, and the pump's is stated as changes to it. Positions in
// these lists count from 0, so a line added or dropped shifts the indexes used below.
void Name(forms::Label& label, std::string name)
{
    label.caption = std::move(name);
}

void Name(forms::TextBox& box, std::string name)
{
    box.text = std::move(name);
}

// The overloads for a single control must stand above this template, as its inner call finds them
// by ordinary lookup at this point. Element 2 of Label4 becomes "Label4(2)".
template <typename Control, std::size_t N>
void Name(std::array<Control, N>& family, const std::string& name)
{
    for (std::size_t i = 0; i < N; ++i) {
        Name(family[i], name + "(" + std::to_string(i) + ")");
    }
}

ReportForm NamedForm(SystemKind kind)
{
    // Starting from the real form keeps the proper array sizes for each family.
    ReportForm f = reports::MakeReportForm(kind);
// The # operator turns the member's name into the text it receives, so name and control cannot
// drift apart; the overload is chosen by the control's type.
#define NAME(control) Name(f.control, #control)
    NAME(Label1), NAME(Label4), NAME(Label6), NAME(Label8), NAME(Label9), NAME(Label10);
    NAME(Label11), NAME(Label12), NAME(Label13), NAME(Label14), NAME(Label15), NAME(Label16);
    NAME(Label17), NAME(Label18), NAME(Label19), NAME(Label20), NAME(Label21), NAME(Label22);
    NAME(Label23), NAME(Label24), NAME(Label25), NAME(Label27);
    NAME(Text1), NAME(Text2), NAME(Text3), NAME(Text4), NAME(Text6), NAME(Text7), NAME(Text8);
    NAME(Text9), NAME(Text10), NAME(Text11), NAME(Text12), NAME(Text13), NAME(Text14);
    NAME(Text15), NAME(Text16), NAME(Text17), NAME(Text18), NAME(Text19), NAME(Text20);
    NAME(Text21), NAME(Text22), NAME(Text23), NAME(Text24), NAME(Text25);
#undef NAME
    return f;
}

// The 120 is the peak pressure. With both flags off the rating is in HP and the pump's cost in
// cents.
const ReportFileFacts kFacts{"DATA.TXT", "12/21/2026", 120, false, false};

// Plain words in this list are fixed in the file: "Selected Profile:" stands although Label19(0)
// is named, and the 120 comes from the facts, not from Text19. The three cost blocks share the
// captions Label17(0) and Label1(0), while the efficiency lines take element 2 of Label4, Label6
// and Label8.
const std::vector<std::string> kFanLines = {
    "REPORT SUBJECT: SUMMARY REPORT - ENERGY SAVING COMPARISON for AFDs",
    "",
    "REPORT NAME: DATA.TXT    REPORT DATE: 12/21/2026",
    "",
    "Label9(0)  Text1(0)",
    "Label9(1)  Text1(1)",
    "Label13  Text1(2)",
    "",
    "Label10  Text2 %",
    "Label11  Text3 %",
    "Label12  Text4 %",
    "",
    "Label14  Text6",
    "Label15  Text7",
    "",
    "Label4(0)",
    " Label17(0)  Text8",
    " Label1(0)  Text9",
    "",
    "Label6(0)",
    " Label17(0)  Text10",
    " Label1(0)  Text11",
    "",
    "Label8(0)",
    " Label17(0)  Text12",
    " Label1(0)  Text13",
    "",
    "Label23  Text16 HP",
    "",
    "Label16",
    "",
    " Label18(0)  Text14",
    " Label18(1)  Text15",
    "",
    "Label27(0)",
    " Label4(2)  Text22",
    " Label6(2)  Text23",
    " Label8(2)  Text24",
    "",
    " Label21  Text20",
    "",
    "Selected Profile:",
    "Label20(0)",
    " 1st selected flow of  Text25(0) for Text18(0) Hours",
    " 2nd selected flow of  Text25(1) for Text18(1) Hours",
    " 3rd selected flow of  Text25(2) for Text18(2) Hours",
    " 4th selected flow of  Text25(3) for Text18(3) Hours",
    " 5th selected flow of  Text25(4) for Text18(4) Hours",
    "",
    " Label22  Text21",
    "",
    " Label25   120 ",
    "",
};

TEST(ReportFileLines, FanLinesTakeTheirCaptionsAndBoxesInOrder)
{
    const std::vector<std::string> lines =
        reports::ReportFileLines(NamedForm(SystemKind::Fan), kFacts);
    // Checked first so that a lost or extra line is reported as a count before the long
    // comparison.
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines, kFanLines);
}

TEST(ReportFileLines, PumpLinesDifferOnlyWhereThePumpFileDoes)
{
    std::vector<std::string> expected = kFanLines;
    expected[6] = "Label13  Text1(2)% of maximum";
    expected[8] = "Label10  Text2%";
    expected[9] = "Label11  Text3%";
    expected[10] = "Label12  Text4%";
    expected[12] = "Label14  Text6 cents";
    // The pump puts its blank line between the two savings lines instead of after them, so entries
    // 32 and 33 swap roles and the total stays at 53.
    expected[32] = "";
    expected[33] = " Label18(1)  Text15";
    EXPECT_EQ(reports::ReportFileLines(NamedForm(SystemKind::Pump), kFacts), expected);
}

TEST(ReportFileLines, UnitWordsFollowTheFacts)
{
    // The members line13 and line28 count from 1, so they are compared with entries 12 and 27.
    struct Case {
        SystemKind kind;
        bool kw;
        bool pence;
        const char* line13;
        const char* line28;
    };
    // The first row sets the pence flag for a fan, whose cost line has no unit word whatever the
    // flag says.
    const Case cases[] = {
        {SystemKind::Fan, true, true, "Label14  Text6", "Label23  Text16 kW"},
        {SystemKind::Pump, false, false, "Label14  Text6 cents", "Label23  Text16 HP"},
        {SystemKind::Pump, true, false, "Label14  Text6 cents", "Label23  Text16 kW"},
        {SystemKind::Pump, true, true, "Label14  Text6 pence", "Label23  Text16 kW"},
    };
    for (const Case& c : cases) {
        ReportFileFacts facts = kFacts;
        facts.ratingInKw = c.kw;
        facts.costInPence = c.pence;
        const std::vector<std::string> lines = reports::ReportFileLines(NamedForm(c.kind), facts);
        EXPECT_EQ(lines[12], c.line13);
        EXPECT_EQ(lines[27], c.line28);
    }
}

TEST(ReportFileBytes, EveryLineEndsInCrLfAndTheTextIsSingleByte)
{
    // The input is UTF-8 and the output Windows-1252: C3 A9 shrinks to E9 and E2 82 AC to 80. The
    // empty entry becomes a bare line end, and the last line gets one too.
    const std::string bytes = reports::ReportFileBytes({"caf\xC3\xA9 \xE2\x82\xAC", "", "last"});
    EXPECT_EQ(bytes, "caf\xE9 \x80\r\n\r\nlast\r\n");
}

TEST(ReportFileBytes, AFullFileEndsWithThePeakLineAndAnEmptyLine)
{
    const std::string bytes =
        reports::ReportFileBytes(reports::ReportFileLines(NamedForm(SystemKind::Fan), kFacts));
    // The list ends in an empty entry, which gives the second line end after the peak line.
    EXPECT_TRUE(bytes.ends_with("\r\n Label25   120 \r\n\r\n"));
    // One line end for each of the 53 entries; the equal count of carriage returns below shows
    // that neither character comes without the other.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 53);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 53);
}

} // namespace
