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

namespace {

void Save(const QPixmap& picture, const QString& dir, const char* name)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(name) + ".png");
    std::printf("%s %s\n", picture.save(path) ? "saved" : "could not save", qPrintable(path));
}

QPixmap Desktop(const QWidget* window, const QWidget* box = nullptr)
{
    // From the screen, so a box over the window shows too.
    QRect area = window->frameGeometry();
    if (box != nullptr) {
        area = area.united(box->frameGeometry());
    }
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                        area.height());
}

void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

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
        Settle(400);
        Save(Desktop(window), dir, fan ? "fan" : "pump");

        screen.clickOption(3);
        screen.clickPicture(2);
        host.refreshAll();
        Settle(300);
        Save(Desktop(window), dir, fan ? "fan-motor-list" : "pump-motor-list");

        screen.clickPicture(4);
        host.refreshAll();
        Settle(300);
        Save(Desktop(window), dir, fan ? "fan-point-count" : "pump-point-count");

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
            Save(Desktop(window, modal), dir, name.c_str());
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
        Settle(300);
        Save(Desktop(window), dir, fan ? "fan-efficiency-list" : "pump-efficiency-list");
        platform.closeWindow(id);
        Settle(200);
    }
    host.closeAll();
    return 0;
}
