// Opens the screens on a real display and saves pictures of them for a person
// to look at: both screens, an open value list, the point-count list, a
// question box, the one-value dialog, a picture with the keyboard focus, a
// message box of each icon and the boxes of one whole calculation up to the
// payback result. Usage: screen_tour OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <string>

#include "desktop/comparison_screen_window.h"
#include "desktop/program_look.h"
#include "desktop/start_up.h"
#include "desktop/window_host.h"
#include "tour_support.h"

namespace {

// While it lives, pictures every modal box that comes up, over `window`, as
// PREFIX-1, PREFIX-2, ..., then answers it with its default button.
class BoxRecorder {
  public:
    BoxRecorder(const QWidget* window, QString dir, std::string prefix)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, window, dir, prefix] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                return;
            }
            const std::string name = prefix + "-" + std::to_string(++shown_);
            tour::Save(tour::Desktop(window, modal), dir, QString::fromStdString(name));
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QAbstractButton* button = box->defaultButton();
                (button != nullptr ? button : box->buttons().front())->click();
            } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->accept();
            } else {
                modal->close();
            }
        });
        poll_.start(400);
    }

  private:
    QTimer poll_;
    int shown_ = 0;
};

// Picks the List1 (or List2) item with the text, else the first item.
void Pick(screens::ComparisonScreen& screen, bool list2, const char* text)
{
    const auto& items = list2 ? screen.form().List2.items : screen.form().List1.items;
    const auto it = std::find(items.begin(), items.end(), std::string(text));
    const int row = it == items.end() ? 0 : static_cast<int>(it - items.begin());
    list2 ? screen.pickList2(row) : screen.pickList1(row);
}

} // namespace

int main(int argc, char* argv[])
{
    const desktop::StartUp startUp;
    QApplication app(argc, argv);
    desktop::ApplyProgramLook(app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    tour::Program<> p;
    desktop::RegisterComparisonScreenWindows(p.host, p.session);

    for (const auto id : {forms::WindowId::FanPrg, forms::WindowId::PumpPrg}) {
        const bool fan = id == forms::WindowId::FanPrg;
        p.platform.showWindow(id);
        auto* window = dynamic_cast<desktop::ComparisonScreenWindow*>(p.host.find(id));
        screens::ComparisonScreen& screen = window->logic();
        tour::Settle(400);
        tour::Save(tour::Desktop(window), dir, fan ? "fan" : "pump");

        screen.clickOption(3);
        screen.clickPicture(2);
        p.host.refreshAll();
        tour::Settle(300);
        tour::Save(tour::Desktop(window), dir, fan ? "fan-motor-list" : "pump-motor-list");

        screen.clickPicture(4);
        p.host.refreshAll();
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
        p.host.refreshAll();
        tour::Settle(300);
        tour::Save(tour::Desktop(window), dir,
                   fan ? "fan-efficiency-list" : "pump-efficiency-list");
        p.platform.closeWindow(id);
        tour::Settle(200);
    }

    // The keyboard's view of the fan screen: the focus on the motor picture.
    p.platform.showWindow(forms::WindowId::FanPrg);
    auto* fan =
        dynamic_cast<desktop::ComparisonScreenWindow*>(p.host.find(forms::WindowId::FanPrg));
    screens::ComparisonScreen& screen = fan->logic();
    screen.clickOption(3);
    p.host.refreshAll();
    fan->activateWindow();
    if (QWidget* motor = fan->findChild<QWidget*>(QStringLiteral("Picture2"))) {
        motor->setFocus(Qt::TabFocusReason);
    }
    tour::Settle(300);
    tour::Save(tour::Desktop(fan), dir, "fan-focused-picture");

    // A box of each icon, with texts the program shows.
    {
        const BoxRecorder recorder(fan, dir, "box-style");
        p.dialogs.messageBox(p.msg.MsgStaticHeadHelpFan, "Help screen",
                             forms::BoxStyle::Information);
        p.dialogs.messageBox(forms::Paragraphs({p.msg.MsgNoUnitsText1, p.msg.MsgNoUnitsText2,
                                                p.msg.MsgNoUnitsText3}),
                             p.msg.MsgNoUnitsTitle, forms::BoxStyle::Exclamation);
        p.dialogs.messageBox("Do you want to include Demand Charges as part of the calculations?",
                             "Calculate Payback Period?", forms::BoxStyle::QuestionYesNoDefaultNo);
        p.dialogs.messageBox(p.msg.MsgAlreadySavedText1 + p.msg.MsgAlreadySavedText2 + "\n\n" +
                                 p.msg.MsgAlreadySavedText3Fan,
                             p.msg.MsgAlreadySavedTitle, forms::BoxStyle::Critical);
    }

    // One whole entry and calculation, every box answered with its default.
    {
        const BoxRecorder recorder(fan, dir, "calculation");
        screen.clickPicture(1);
        Pick(screen, false, "97");
        screen.clickPicture(2);
        Pick(screen, false, "100");
        Pick(screen, false, "95");
        screen.clickPicture(3);
        Pick(screen, false, "75");
        screen.clickPicture(4);
        Pick(screen, true, "2");
        Pick(screen, false, "100");
        Pick(screen, false, "40");
        Pick(screen, false, "70");
        Pick(screen, false, "60");
        screen.clickPicture(8);
        Pick(screen, false, "8760");
        screen.clickPicture(5);
        Pick(screen, false, "7.5");
        p.host.refreshAll();
        tour::Settle(200);
        tour::Save(tour::Desktop(fan), dir, "fan-entered");
        screen.clickCommand5();
        p.host.refreshAll();
        tour::Settle(200);
        tour::Save(tour::Desktop(fan), dir, "fan-calculated");
    }
    p.host.closeAll();
    return 0;
}
