// Opens the windows on a real display and saves pictures of them for a person
// to look at: both screens, an open value list, the point-count list, a
// question box and the one-value dialog; the start screen with its
// disclaimer question, the about box in its three presentations and the
// explanation's pages. Usage: screen_tour OUTPUT_DIR [shell]
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "catalogue/message_catalogue.h"
#include "desktop/comparison_window.h"
#include "desktop/explanation_window.h"
#include "desktop/program_look.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_platform.h"
#include "desktop/shell_windows.h"
#include "desktop/start_window.h"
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

// The Qt platform on a date of the tour's choosing, for the about box.
class DatedPlatform : public desktop::QtPlatform {
  public:
    using QtPlatform::QtPlatform;
    forms::Date date{2030, 6, 15};
    forms::Date today() override { return date; }
};

// The start screen, its disclaimer question, the about box and the
// explanation window's pages.
void ShellTour(desktop::WindowHost& host, DatedPlatform& platform, const QString& dir)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            Save(Desktop(host.find(forms::WindowId::Disclaimer)->widget(), box), dir,
                 "start-disclaimer");
            box->button(QMessageBox::Yes)->click();
        }
    });
    answer.start(100);
    platform.showWindow(forms::WindowId::Disclaimer);
    QWidget* start = host.find(forms::WindowId::Disclaimer)->widget();
    Settle(400);
    Save(Desktop(start), dir, "start");
    Settle(1200);
    answer.stop();

    const struct {
        forms::Date date;
        const char* name;
    } dates[] = {{{2000, 12, 31}, "about-2000"},
                 {{2030, 6, 15}, "about-june"},
                 {{2030, 7, 15}, "about-july"}};
    for (const auto& d : dates) {
        platform.date = d.date;
        platform.showWindow(forms::WindowId::Author00);
        Settle(300);
        Save(Desktop(host.find(forms::WindowId::Author00)->widget()), dir, d.name);
        platform.closeWindow(forms::WindowId::Author00);
        Settle(100);
    }

    auto* start_window = dynamic_cast<desktop::StartWindow*>(start);
    start_window->logic().openMethodExplanation();
    host.refreshAll();
    auto* how = dynamic_cast<desktop::ExplanationWindow*>(host.find(forms::WindowId::HowWork));
    Settle(300);
    Save(Desktop(how), dir, "explanation-home");
    const struct {
        void (shell::HowWork::*show)();
        const char* name;
    } pages[] = {{&shell::HowWork::showFanCurvePage, "explanation-fan"},
                 {&shell::HowWork::showPumpCurvePage, "explanation-pump"}};
    for (const auto& page : pages) {
        (how->logic().*page.show)();
        how->refresh();
        Settle(100);
        Save(Desktop(how), dir, (std::string(page.name) + "-1").c_str());
        Settle(520);
        Save(Desktop(how), dir, (std::string(page.name) + "-2").c_str());
        Settle(1000);
        Save(Desktop(how), dir, (std::string(page.name) + "-4").c_str());
    }
    how->logic().leaveMethodExplanation();
    host.refreshAll();
    Settle(100);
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
    DatedPlatform platform(host);
    program::Session session(catalogue, state, dialogs, platform);
    desktop::RegisterComparisonWindows(host, session);
    desktop::RegisterShellWindows(host, session);
    if (argc > 2 && QString::fromLatin1(argv[2]) == QStringLiteral("shell")) {
        ShellTour(host, platform, dir);
        host.closeAll();
        return 0;
    }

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
