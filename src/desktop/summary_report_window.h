// The report windows FanReport and PumpReport on Qt: one window class for
// both variants, drawing a reports::ReportForm and forwarding its events to
// reports::SummaryReport.
#pragma once

#include <QWidget>
#include <vector>

#include "desktop/model_window.h"
#include "program/session.h"
#include "reports/summary_report.h"

class QLineEdit;

namespace desktop {

class SummaryReportWindow : public LogicWindow<QWidget, reports::SummaryReport> {
    Q_OBJECT
  public:
    SummaryReportWindow(program::Session& session, engine::SystemKind kind, WindowHost& host,
                        QWidget* owner);

    void load() override;
    void refresh() override;

  private:
    void buildControls();

    std::vector<QLineEdit*> values_;
};

// Registers FanReport and PumpReport with the host.
void RegisterSummaryReportWindows(WindowHost& host, program::Session& session);

} // namespace desktop
