// Opens the screens on a real display and saves pictures of them for a person
// to look at: both screens, an open value list, the point-count list, a
// question box and the one-value dialog. Usage: screen_tour OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "catalogue/message_catalogue.h"
#include "desktop/comparison_window.h"
#include "desktop/program_look.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_platform.h"
#include "desktop/window_host.h"
#include "tour_support.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    desktop::ApplyProgramLook(app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    const catalogue::MessageCatalogue catalogue = catalogue::MakeMessageCatalogue();
    program::AppState state;
    desktop::WindowHost host;
    host.setExitWhenLastClosed(false);
    desktop::QtDialogs dialogs(host);
    desktop::QtPlatform platform(host);
    program::Session session(catalogue, state, dialogs, platform);
    desktop::RegisterComparisonWindows(host, session);

    for (const auto id : {forms::WindowId::FanPrg, forms::WindowId::PumpPrg}) {
        const bool fan = id == forms::WindowId::FanPrg;
        platform.showWindow(id);
        auto* window = dynamic_cast<desktop::ComparisonWindow*>(host.find(id));
        screens::ComparisonScreen& screen = window->screen();
        tour::Settle(400);
        tour::Save(tour::Desktop(window), dir, fan ? "fan" : "pump");

        screen.clickOption(3);
        screen.clickPicture(2);
        host.refreshAll();
        tour::Settle(300);
        tour::Save(tour::Desktop(window), dir, fan ? "fan-motor-list" : "pump-motor-list");

        screen.clickPicture(4);
        host.refreshAll();
        tour::Settle(300);
        tour::Save(tour::Desktop(window), dir, fan ? "fan-point-count" : "pump-point-count");

        // The curve question, the one-value dialog and the motor power
        // question come up in turn; each is pictured and answered.
        int shown = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return;
            }
            const std::string name = (fan ? "fan-box-" : "pump-box-") + std::to_string(++shown);
            tour::Save(tour::Desktop(window, modal), dir, name.c_str());
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->button(shown == 1 ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                modal->close();
            }
        });
        answer.start(500);
        screen.clickPicture(3);
        answer.stop();
        host.refreshAll();
        tour::Settle(300);
        tour::Save(tour::Desktop(window), dir,
                   fan ? "fan-efficiency-list" : "pump-efficiency-list");
        platform.closeWindow(id);
        tour::Settle(200);
    }
    host.closeAll();
    return 0;
}
