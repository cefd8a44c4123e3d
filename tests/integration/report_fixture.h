// A screen whose Report command opens a real report window logic, as the
// window host does: showing an open window only brings it forward, closing
// one unloads it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "program/stages.h"
#include "reports/summary_report.h"
#include "screens/comparison_screen.h"
#include "support/harness.h"

namespace reports_test {

using engine::SystemKind;
using forms::WindowId;

inline bool IsReport(WindowId id)
{
    return id == WindowId::FanReport || id == WindowId::PumpReport;
}

struct ReportedScreen {
    testing_support::Harness h;
    std::unique_ptr<screens::ComparisonScreen> screen;
    std::unique_ptr<reports::SummaryReport> report;
    // Closed windows stay until the test ends, as the host deletes them later.
    std::vector<std::unique_ptr<reports::SummaryReport>> closed;
    int reportLoads = 0;

    ReportedScreen()
    {
        h.platform.onShow = [this](WindowId id) {
            if (IsReport(id) && report == nullptr) {
                report = std::make_unique<reports::SummaryReport>(
                    h.session, id == WindowId::FanReport ? SystemKind::Fan : SystemKind::Pump);
                report->load();
                ++reportLoads;
            }
        };
        h.platform.onClose = [this](WindowId id) {
            if (report != nullptr && report->windowId() == id) {
                report->unload();
                closed.push_back(std::move(report));
            }
        };
    }

    screens::ComparisonScreen& open(SystemKind kind, int tutorialMode = 0)
    {
        h.state.tutorial.TutorialMode = tutorialMode;
        screen = std::make_unique<screens::ComparisonScreen>(h.session, kind);
        screen->load();
        return *screen;
    }
    program::ComparisonForm& form() { return screen->form(); }

    // No to the demand charges, Cancel at the drive cost of the payback.
    void calculate()
    {
        h.dialogs.expectMessage(forms::Answer::No);
        h.dialogs.expectInput("");
        screen->clickMnuCalculate();
    }
    // Report before results, Yes to the sample, Calculate.
    void calculateSample()
    {
        h.dialogs.expectMessage(forms::Answer::Yes);
        screen->clickMnuReport();
        calculate();
    }
    // The sample calculated, then Report.
    reports::SummaryReport& reportSample()
    {
        calculateSample();
        if (h.state.tutorial.TutorialMode != 0) {
            // The refused Report has handed its stage on; step 9 opens it again.
            h.state.tutorial.StageLocked[program::StageReport] = 0;
            h.state.tutorial.StageWaiting[program::StageReport] = 1;
        }
        screen->clickMnuReport();
        EXPECT_NE(report, nullptr);
        return *report;
    }
    // Save File: Yes to the question, `typed` in the name box, Ok to the box
    // that follows.
    void saveAs(const std::string& typed)
    {
        h.dialogs.expectMessage(forms::Answer::Yes);
        h.dialogs.expectInput(typed);
        h.dialogs.expectMessage(forms::Answer::Ok);
        report->clickSaveFile();
    }
};

} // namespace reports_test
