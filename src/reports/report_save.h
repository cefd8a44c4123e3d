// Save File and Print of a report window (Command2 and Command3).
#pragma once

#include <string>

#include "program/session.h"
#include "reports/report_form.h"

namespace reports {

// RequestFanReportSave / RequestPumpReportSave: the no-data and already-saved
// notices, or the confirmation and, on Yes, the file. `reportFileName` is the
// report's own record of the name it saved under.
void RequestReportSave(program::Session& s, ReportForm& form, std::string& reportFileName);

// PrintFanReport / PrintPumpReport: the window's image without its buttons.
void PrintReport(program::Session& s, ReportForm& form);

} // namespace reports
