// The program: one catalogue, one set of records, the Qt ports and the
// session that the windows share. The catalogue is filled before any window
// exists; the start screen is the first window.
#include <QApplication>

#include "catalogue/message_catalogue.h"
#include "desktop/comparison_screen_window.h"
#include "desktop/first_paint_probe.h"
#include "desktop/program_look.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_files.h"
#include "desktop/qt_platform.h"
#include "desktop/shell_windows.h"
#include "desktop/start_up.h"
#include "desktop/summary_report_window.h"
#include "desktop/window_host.h"
#include "program/session.h"
#include "program/state.h"

int main(int argc, char* argv[])
{
    desktop::StartUp startUp;
    QApplication app(argc, argv);
    // What a box with no title of its own shows; not the display name, which
    // Qt would add to every window's title.
    QApplication::setApplicationName(QStringLiteral("Energy Comparison"));
    desktop::ApplyProgramLook(app);

    const catalogue::MessageCatalogue catalogue = catalogue::MakeMessageCatalogue();
    program::AppState state;
    desktop::WindowHost host;
    desktop::QtDialogs dialogs(host);
    desktop::QtPlatform platform(host);
    desktop::QtFiles files;
    program::Session session(catalogue, state, dialogs, platform, files);
    desktop::RegisterComparisonScreenWindows(host, session);
    desktop::RegisterSummaryReportWindows(host, session);
    desktop::RegisterShellWindows(host, session);

    platform.showWindow(forms::WindowId::Disclaimer);
    if (desktop::HostedWindow* first = host.find(forms::WindowId::Disclaimer)) {
        desktop::InstallFirstPaintProbe(first->widget());
    }

    const int code = QApplication::exec();
    host.closeAll();
    return code;
}
