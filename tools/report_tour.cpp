// Opens both screens on a real display, loads the sample application,
// calculates and saves pictures of the two report windows for a person to
// look at. Usage: report_tour OUTPUT_DIR [US|UK|MT]
#include <QApplication>
#include <QDir>

#include "catalogue/message_catalogue.h"
#include "desktop/comparison_screen_window.h"
#include "desktop/program_look.h"
#include "desktop/qt_platform.h"
#include "desktop/summary_report_window.h"
#include "desktop/window_host.h"
#include "tour_support.h"

namespace {

// Yes to the sample question, No to the demand charges, Cancel at the payback.
class TourDialogs : public forms::Dialogs {
  public:
    explicit TourDialogs(const catalogue::MessageCatalogue& msg) : msg_(msg) {}
    forms::Answer messageBox(const std::string&, const std::string& title, forms::BoxStyle) override
    {
        return title == msg_.MsgSampleTitle ? forms::Answer::Yes : forms::Answer::No;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&, int,
                         int) override
    {
        return {};
    }
    void showOneValueDialog(forms::OneValueDialog&) override {}

  private:
    const catalogue::MessageCatalogue& msg_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    desktop::ApplyProgramLook(app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString unitArg = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("US");
    const std::string units = unitArg.toStdString();

    const catalogue::MessageCatalogue catalogue = catalogue::MakeMessageCatalogue();
    program::AppState state;
    desktop::WindowHost host;
    host.setExitWhenLastClosed(false);
    TourDialogs dialogs(catalogue);
    desktop::QtPlatform platform(host);
    program::Session session(catalogue, state, dialogs, platform);
    desktop::RegisterComparisonScreenWindows(host, session);
    desktop::RegisterSummaryReportWindows(host, session);

    for (const auto id : {forms::WindowId::FanPrg, forms::WindowId::PumpPrg}) {
        const bool fan = id == forms::WindowId::FanPrg;
        platform.showWindow(id);
        auto* window = dynamic_cast<desktop::ComparisonScreenWindow*>(host.find(id));
        screens::ComparisonScreen& screen = window->logic();
        screen.clickMnuReport();
        if (units != "US") {
            // The sample's numbers read in other units: only the texts change.
            program::ComparisonForm& f = screen.form();
            f.Option3.value = false;
            (units == "UK" ? f.Option2 : f.Option1).value = true;
            state.program.UnitCode = units;
            // A whole pressure keeps its point in these units.
            f.Text[9].text = engine::NumberText(9);
        }
        screen.clickMnuCalculate();
        screen.clickMnuReport();
        host.refreshAll();
        tour::Settle(500);
        const forms::WindowId reportId =
            fan ? forms::WindowId::FanReport : forms::WindowId::PumpReport;
        tour::Save(tour::Desktop(host.find(reportId)->widget()), dir,
                   QString::fromLatin1(fan ? "fan-report-" : "pump-report-") + unitArg);
        platform.closeWindow(reportId);
        platform.closeWindow(id);
        tour::Settle(200);
    }
    host.closeAll();
    return 0;
}
