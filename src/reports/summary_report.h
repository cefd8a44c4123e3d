// The report windows FanReport and PumpReport: one window logic with two
// variants. It fills itself from the shared records when it loads; the
// desktop forwards the window's events here and then redraws the models.
#pragma once

#include <string>

#include "program/session.h"
#include "reports/report_form.h"

namespace reports {

class SummaryReport {
  public:
    SummaryReport(program::Session& session, engine::SystemKind kind);
    ~SummaryReport();
    SummaryReport(const SummaryReport&) = delete;
    SummaryReport& operator=(const SummaryReport&) = delete;

    ReportForm& form() { return form_; }
    const ReportForm& form() const { return form_; }
    engine::SystemKind kind() const { return form_.kind; }
    forms::WindowId windowId() const;

    // The window's load: the fill, the captions and, in the tutorial, the
    // timer's re-arm and the centring.
    void load();
    // FillFanReport / FillPumpReport: every value box from the records.
    void fill();
    // SetFanReportLabels / SetPumpReportLabels: the captions for the units.
    void setLabels();

    // Exit (Command1): CloseFanReport / ClosePumpReport.
    void clickCommand1();
    void clickSaveFile(); // Command2
    void clickPrint();    // Command3
    // Keys seen by the window before its controls; Esc ends the program.
    void keyDown(int key);
    // The close box does what Exit does, so the tutorial moves on.
    void closeBox();
    // The window is going away.
    void unload();
    bool isLoaded() const { return loaded_; }

  private:
    const std::string& noteText() const;
    // The screen this report belongs to, while it is open.
    program::ComparisonForm* screenForm() const;

    program::Session& session_;
    ReportForm form_;
    bool loaded_ = false;
    // ReportFileName: the report's own record of the file it saved last.
    std::string reportFileName_;
};

} // namespace reports
