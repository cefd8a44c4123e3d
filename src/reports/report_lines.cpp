/*
 * Turns the report window's captions and box texts into the contents of its text file.
 * ReportFileLines composes the lines through small joining helpers and takes the file name, date,
 * units and peak pressure from the facts; ReportFileBytes then ends and encodes them. Nothing here
 * keeps state or touches the disk.
 */
#include "reports/report_lines.h"

#include "engine/value.h"
#include "reports/windows1252.h"

namespace reports {

namespace {

// A caption and its value, two blanks between.
std::string Pair(const forms::Label& label, const forms::TextBox& box)
{
    return label.caption + "  " + box.text;
}

// The same, set in by one blank.
std::string Indented(const forms::Label& label, const forms::TextBox& box)
{
    return " " + Pair(label, box);
}

std::string PointLine(const char* ordinal, const forms::TextBox& flow, const forms::TextBox& hours)
{
    // Two blanks stand before the flow and one before the hours: a flow of 80 and 1200 hours give
    // " 1st selected flow of  80 for 1200 Hours".
    return std::string(" ") + ordinal + " selected flow of  " + flow.text + " for " + hours.text +
           " Hours";
}

} // namespace

std::vector<std::string> ReportFileLines(const ReportForm& f, const ReportFileFacts& facts)
{
    const bool pump = f.kind == engine::SystemKind::Pump;
    const std::string percent = pump ? "%" : " %";
    // The fan file writes no currency unit after the cost, so costInPence has an effect on the
    // pump file alone.
    const std::string cost = !pump ? "" : facts.costInPence ? " pence" : " cents";
    const std::string rating = facts.ratingInKw ? " kW" : " HP";
    const std::string savingA = Indented(f.Label18[0], f.Text14);
    const std::string savingB = Indented(f.Label18[1], f.Text15);

    // Positions are fixed: a variant changes what an entry holds but never adds or drops one,
    // which keeps both files at kReportFileLines. Entries 32 to 34 show this: A, B, empty for the
    // fan and A, empty, B for the pump.
    std::vector<std::string> lines = {
        "REPORT SUBJECT: SUMMARY REPORT - ENERGY SAVING COMPARISON for AFDs",
        "",
        "REPORT NAME: " + facts.fileName + "    REPORT DATE: " + facts.date,
        "",
        Pair(f.Label9[0], f.Text1[0]),
        Pair(f.Label9[1], f.Text1[1]),
        Pair(f.Label13, f.Text1[2]) + (pump ? "% of maximum" : ""),
        "",
        Pair(f.Label10, f.Text2) + percent,
        Pair(f.Label11, f.Text3) + percent,
        Pair(f.Label12, f.Text4) + percent,
        "",
        Pair(f.Label14, f.Text6) + cost,
        Pair(f.Label15, f.Text7),
        "",
        f.Label4[0].caption,
        Indented(f.Label17[0], f.Text8),
        Indented(f.Label1[0], f.Text9),
        "",
        f.Label6[0].caption,
        Indented(f.Label17[0], f.Text10),
        Indented(f.Label1[0], f.Text11),
        "",
        f.Label8[0].caption,
        Indented(f.Label17[0], f.Text12),
        Indented(f.Label1[0], f.Text13),
        "",
        Pair(f.Label23, f.Text16) + rating,
        "",
        f.Label16.caption,
        "",
        // The pump file puts its empty line between the two savings.
        savingA,
        pump ? "" : savingB,
        pump ? savingB : "",
        f.Label27[0].caption,
        Indented(f.Label4[2], f.Text22),
        Indented(f.Label6[2], f.Text23),
        Indented(f.Label8[2], f.Text24),
        "",
        Indented(f.Label21, f.Text20),
        "",
        "Selected Profile:",
        f.Label20[0].caption,
        PointLine("1st", f.Text25[0], f.Text18[0]),
        PointLine("2nd", f.Text25[1], f.Text18[1]),
        PointLine("3rd", f.Text25[2], f.Text18[2]),
        PointLine("4th", f.Text25[3], f.Text18[3]),
        PointLine("5th", f.Text25[4], f.Text18[4]),
        "",
        Indented(f.Label22, f.Text21),
        "",
        " " + f.Label25.caption + "  " + FileNumberText(facts.peakPressurePct),
        "",
    };
    return lines;
}

std::string ReportFileBytes(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    // Encoded once, after joining; the last line has its CR LF as well.
    return ToWindows1252(text);
}

std::string FileNumberText(double value)
{
    // The sign is written here and NumberText gets the magnitude, so -4 becomes "-4 " and 4
    // becomes " 4 "; zero takes the blank.
    const bool negative = value < 0;
    return (negative ? "-" : " ") + engine::NumberText(negative ? -value : value) + " ";
}

} // namespace reports
