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
#include "entry/entry.h"

namespace {

// The captions that the screen initialisation sets, for a look at the layout
// while a screen's logic leaves them empty.
void FillCaptions(screens::ComparisonForm& f, const catalogue::MessageCatalogue& m, bool fan)
{
    if (!f.Frame1.caption.empty()) {
        return;
    }
    f.window.caption = fan ? m.MsgScreenCaptionFan : m.MsgScreenCaptionPump;
    f.lblText1.caption = m.MsgHintScreenStart;
    f.Frame1.caption = m.MsgCaptionDataTable;
    const std::pair<int, const std::string*> labels[] = {
        {2, &m.MsgCaptionEfficiency},
        {3, fan ? &m.MsgCaptionFan : &m.MsgCaptionPump},
        {4, &m.MsgCaptionMotor},
        {5, &m.MsgCaptionUnitsSelection},
        {6, &m.MsgCaptionDrive},
        {7, &m.MsgCaptionMotorRating},
        {8, &m.MsgCaptionCalcMotorRating},
        {9, fan ? &m.MsgCaptionDensity : &m.MsgCaptionSpecificGravity},
        {10, &m.MsgCaptionMaxFlow},
        {11, &m.MsgCaptionMaxPressure},
        {12, &m.MsgCaptionStaticHead},
        {13, &m.MsgCaptionAnnualHours},
        {14, &m.MsgCaptionCostPerKwh},
        {15, &m.MsgCaptionFlowPercent},
        {16, &m.MsgCaptionTimePercent},
        {17, fan ? &m.MsgCaptionOutletDamper : &m.MsgCaptionThrottlingValve},
        {18, fan ? &m.MsgCaptionInletVane : &m.MsgMethodEddyCurrentClutch},
        {19, &m.MsgCaptionSavingVersus},
        {20, &m.MsgCaptionPoint1},
        {21, &m.MsgCaptionPoint2},
        {22, &m.MsgCaptionPoint3},
        {23, &m.MsgCaptionPoint4},
        {24, &m.MsgCaptionPoint5},
        {25, &m.MsgCaptionProfile},
    };
    for (const auto& [n, caption] : labels) {
        f.Label[static_cast<std::size_t>(n)].caption = *caption;
    }
    f.Option1.caption = m.MsgCaptionMetric;
    f.Option2.caption = m.MsgCaptionUK;
    f.Option3.caption = m.MsgCaptionUS;
    f.mnureset.caption = m.MsgMenuReset;
    f.mnucomments.caption = fan ? m.MsgMenuEnableComments : m.MsgMenuEnableCommentsPump;
    f.mnuexit.caption = m.MsgMenuExit;
    f.mnucalculate.caption = m.MsgMenuCalculate;
    f.mnuhelp.caption = m.MsgMenuHelp;
    f.Text[7].text = "1";
    f.Text[10].text = "0";
}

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
    engine::AppState state;
    desktop::WindowHost host;
    host.setExitWhenLastClosed(false);
    desktop::QtDialogs dialogs(host);
    desktop::QtPlatform platform(host);
    engine::Session session(catalogue, state, dialogs, platform);
    desktop::RegisterComparisonWindows(host, session);

    for (const auto id : {forms::WindowId::FanPrg, forms::WindowId::PumpPrg}) {
        const bool fan = id == forms::WindowId::FanPrg;
        platform.showWindow(id);
        auto* window = dynamic_cast<desktop::ComparisonWindow*>(host.find(id));
        screens::ComparisonForm& form = window->screen().form();
        FillCaptions(form, catalogue, fan);
        form.Option3.value = true;
        state.program.UnitsChosen = 1;
        host.refreshAll();
        Settle(400);
        Save(Desktop(window), dir, fan ? "fan" : "pump");

        entry::ClickPicture(session, 2);
        host.refreshAll();
        Settle(300);
        Save(Desktop(window), dir, fan ? "fan-motor-list" : "pump-motor-list");

        entry::ClickPicture(session, 4);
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
        entry::ClickPicture(session, 3);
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
