// The whole program's objects for a desktop test, with an end of the program
// that is only counted.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "catalogue/message_catalogue.h"
#include "desktop/comparison_screen_window.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_files.h"
#include "desktop/qt_platform.h"
#include "desktop/shell_windows.h"
#include "desktop/summary_report_window.h"
#include "desktop/window_host.h"
#include "program/sample_data.h"
#include "program/session.h"
#include "program/state.h"

namespace desktop_testing {

struct Program {
    catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    program::AppState state;
    desktop::WindowHost host;
    desktop::QtDialogs dialogs{host};
    int endProgramCalls = 0;
    desktop::QtPlatform platform{host, [this] { ++endProgramCalls; }};
    desktop::QtFiles files;
    program::Session session{msg, state, dialogs, platform, files};

    // Without the start screen's windows, a screen's Exit shows nothing.
    explicit Program(bool startScreen = false)
    {
        host.setExitWhenLastClosed(false);
        desktop::RegisterComparisonScreenWindows(host, session);
        desktop::RegisterSummaryReportWindows(host, session);
        if (startScreen) {
            desktop::RegisterShellWindows(host, session);
        }
    }
    ~Program() { host.closeAll(); }

    desktop::ComparisonScreenWindow* open(forms::WindowId id)
    {
        platform.showWindow(id);
        return dynamic_cast<desktop::ComparisonScreenWindow*>(host.find(id));
    }

    // Fixed results near the sample application's, as a Calculate leaves them.
    void writeSampleResults()
    {
        state.results.AnnualKwh = {141892.4, 105750.2, 68632.1};
        state.results.AnnualCost = {14189.24, 10575.02, 6863.21};
        state.results.AvgEfficiency = {0.5812, 0.5799, 0.7611};
        state.results.SavingsVsMethodA = 7326.03;
        state.results.SavingsVsMethodB = 3711.81;
    }

    // Opens the fan report of the sample application with those results.
    desktop::SummaryReportWindow* openSampleFanReport()
    {
        program::WriteSampleRecords(state, engine::SystemKind::Fan);
        writeSampleResults();
        platform.showWindow(forms::WindowId::FanReport);
        return dynamic_cast<desktop::SummaryReportWindow*>(host.find(forms::WindowId::FanReport));
    }
};

// Runs `action` on the modal box that the next statement shows, once it is up.
inline void WhenModalShows(std::function<void(QWidget*)> action)
{
    auto* poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("modalWatch"));
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start(10);
}

// Answers the next message box with a button and keeps what it said.
struct AnswerNextBox {
    QString text;
    QString title;
    bool shown = false;
    explicit AnswerNextBox(QMessageBox::StandardButton button)
    {
        WhenModalShows([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            shown = true;
            text = box->text();
            title = box->windowTitle();
            box->button(button)->click();
        });
    }
};

// Ends the watches whose box never came, so none acts on a later test's box.
inline void StopModalWatches()
{
    for (QTimer* watch : qApp->findChildren<QTimer*>(QStringLiteral("modalWatch"))) {
        watch->stop();
        watch->deleteLater();
        watch->setObjectName(QString());
    }
}

} // namespace desktop_testing
