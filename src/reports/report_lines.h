// The report's text file: 53 lines built from what the report window shows,
// in the order and with the joins its readers expect.
#pragma once

#include <string>
#include <vector>

#include "reports/report_form.h"

namespace reports {

inline constexpr int kReportFileLines = 53;

// What the file says beside the window's captions and box texts.
struct ReportFileFacts {
    std::string fileName; // the saved name, ".TXT" included
    std::string date;     // today in the system's short date format
    double peakPressurePct = 0;
    bool ratingInKw = false;  // line 28: " kW" rather than " HP"
    bool costInPence = false; // pump line 13: " pence" rather than " cents"
};

// The 53 lines (UTF-8, without line ends) of the window's file.
std::vector<std::string> ReportFileLines(const ReportForm& form, const ReportFileFacts& facts);

// The lines as the file holds them: Windows-1252, each ended by CR LF.
std::string ReportFileBytes(const std::vector<std::string>& lines);

// A number as the file writes it after a caption: a blank in the place of the
// sign (the minus of a negative number), its shortest form, one trailing blank.
std::string FileNumberText(double value);

} // namespace reports
