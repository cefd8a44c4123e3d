// The report windows FanReport and PumpReport on Qt: one window class for
// both variants, drawing a reports::ReportForm and forwarding its events to
// reports::SummaryReport.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "desktop/adapters.h"
#include "desktop/window_host.h"
#include "program/session.h"
#include "reports/summary_report.h"

class QLineEdit;

namespace desktop {

class SummaryReportWindow : public QWidget, public HostedWindow {
    Q_OBJECT
  public:
    SummaryReportWindow(program::Session& session, engine::SystemKind kind, WindowHost& host,
                        QWidget* owner);
    ~SummaryReportWindow() override;

    QWidget* widget() override { return this; }
    void load() override;
    void unload() override;
    void refresh() override;

    reports::SummaryReport& report() { return *report_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    // Runs one event of the report's logic, then every window redraws.
    template <typename Event> void forward(Event&& event);

    WindowHost& host_;
    std::unique_ptr<reports::SummaryReport> report_;
    Bindings bindings_;
    std::vector<QLineEdit*> values_;
    forms::Rect placed_{-1, -1, -1, -1};
};

// Registers FanReport and PumpReport with the host.
void RegisterSummaryReportWindows(WindowHost& host, program::Session& session);

} // namespace desktop
