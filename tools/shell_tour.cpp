// Opens the start screen on a real display and saves pictures for a person
// to look at: the start screen and its disclaimer question, the about box in
// its three presentations and the explanation window's pages with their dots.
// Usage: shell_tour OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "desktop/comparison_screen_window.h"
#include "desktop/disclaimer_window.h"
#include "desktop/how_work_window.h"
#include "desktop/program_look.h"
#include "desktop/qt_platform.h"
#include "desktop/shell_windows.h"
#include "desktop/start_up.h"
#include "desktop/summary_report_window.h"
#include "desktop/window_host.h"
#include "tour_support.h"

namespace {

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
            tour::Save(tour::Desktop(host.find(forms::WindowId::Disclaimer)->widget(), box), dir,
                       "start-disclaimer");
            box->button(QMessageBox::Yes)->click();
        }
    });
    answer.start(100);
    platform.showWindow(forms::WindowId::Disclaimer);
    QWidget* start = host.find(forms::WindowId::Disclaimer)->widget();
    tour::Settle(400);
    tour::Save(tour::Desktop(start), dir, "start");
    tour::Settle(1200);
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
        tour::Settle(300);
        tour::Save(tour::Desktop(host.find(forms::WindowId::Author00)->widget()), dir, d.name);
        platform.closeWindow(forms::WindowId::Author00);
        tour::Settle(100);
    }

    auto* disclaimer = dynamic_cast<desktop::DisclaimerWindow*>(start);
    disclaimer->logic().openMethodExplanation();
    host.refreshAll();
    auto* how = dynamic_cast<desktop::HowWorkWindow*>(host.find(forms::WindowId::HowWork));
    tour::Settle(300);
    tour::Save(tour::Desktop(how), dir, "explanation-home");
    const struct {
        void (shell::HowWork::*show)();
        const char* name;
    } pages[] = {{&shell::HowWork::showFanCurvePage, "explanation-fan"},
                 {&shell::HowWork::showPumpCurvePage, "explanation-pump"}};
    for (const auto& page : pages) {
        (how->logic().*page.show)();
        how->refresh();
        tour::Settle(100);
        tour::Save(tour::Desktop(how), dir, QString::fromLatin1(page.name) + "-1");
        tour::Settle(520);
        tour::Save(tour::Desktop(how), dir, QString::fromLatin1(page.name) + "-2");
        tour::Settle(1000);
        tour::Save(tour::Desktop(how), dir, QString::fromLatin1(page.name) + "-4");
    }
    how->logic().leaveMethodExplanation();
    host.refreshAll();
    tour::Settle(100);
}

} // namespace

int main(int argc, char* argv[])
{
    const desktop::StartUp startUp;
    QApplication app(argc, argv);
    desktop::ApplyProgramLook(app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    tour::Program<DatedPlatform> p;
    desktop::RegisterComparisonScreenWindows(p.host, p.session);
    desktop::RegisterSummaryReportWindows(p.host, p.session);
    desktop::RegisterShellWindows(p.host, p.session);
    ShellTour(p.host, p.platform, dir);
    p.host.closeAll();
    return 0;
}
