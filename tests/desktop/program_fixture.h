// The whole program's objects for a desktop test, with an end of the program
// that is only counted.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "catalogue/message_catalogue.h"
#include "desktop/comparison_window.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_files.h"
#include "desktop/qt_platform.h"
#include "desktop/report_window.h"
#include "desktop/window_host.h"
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

    Program()
    {
        host.setExitWhenLastClosed(false);
        desktop::RegisterComparisonWindows(host, session);
        desktop::RegisterReportWindows(host, session);
    }
    ~Program() { host.closeAll(); }

    desktop::ComparisonWindow* open(forms::WindowId id)
    {
        platform.showWindow(id);
        return dynamic_cast<desktop::ComparisonWindow*>(host.find(id));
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
