// Both screens in real windows on an X display (Xvfb in the test run):
// their outer sizes and what they paint; a message box's plain buttons, where
// the desktop would give them icons.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "desktop/picture_widget.h"
#include "desktop/program_look.h"
#include "program_fixture.h"

using forms::WindowId;

Q_DECLARE_METATYPE(forms::WindowId)

class RealWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void screenOpensAtItsSize_data();
    void screenOpensAtItsSize();
    void messageBoxButtonsHaveNoIcons();
};

void RealWindowTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void RealWindowTest::screenOpensAtItsSize_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("fan 12885 x 8775 twips") << WindowId::FanPrg << QSize(859, 585);
    QTest::newRow("pump 12630 x 9075 twips") << WindowId::PumpPrg << QSize(842, 605);
}

void RealWindowTest::screenOpensAtItsSize()
{
    QFETCH(WindowId, id);
    QFETCH(QSize, outer);
    desktop_testing::Program program;
    desktop::ComparisonWindow* window = program.open(id);
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // With a window manager the frame arrives later; the window then shrinks
    // its inside so that the outer size stays.
    QTRY_COMPARE(window->frameGeometry().size(), outer);
    QCOMPARE(window->minimumSize(), window->maximumSize());

    // The pictures are drawn: much of each one differs from the screen's grey.
    const QImage image = window->grab().toImage();
    for (const char* name :
         {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture7", "Picture8"}) {
        auto* picture = window->findChild<desktop::PictureWidget*>(name);
        const QRect area(picture->mapTo(window, QPoint(0, 0)), picture->size());
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                drawn += image.pixelColor(x, y) != QColor(224, 224, 224) ? 1 : 0;
            }
        }
        QVERIFY2(drawn * 4 * 5 > area.width() * area.height(), name);
    }
    QCOMPARE(image.pixelColor(window->centralWidget()->mapTo(window, QPoint(2, 2))),
             QColor(224, 224, 224));

    // Typing in a real window reaches the box.
    auto* hours = window->findChild<QLineEdit*>("Text11");
    window->activateWindow();
    hours->setFocus();
    QTest::keyClicks(hours, QStringLiteral("20000"));
    QCOMPARE(window->screen().form().Text[11].text, std::string("2000"));
}

void RealWindowTest::messageBoxButtonsHaveNoIcons()
{
    desktop_testing::Program program;
    int buttons = 0;
    int icons = 0;
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        for (QAbstractButton* button : box->buttons()) {
            ++buttons;
            icons += button->icon().isNull() ? 0 : 1;
        }
        box->button(QMessageBox::No)->click();
    });
    program.dialogs.messageBox("Reset?", "Reset", forms::BoxStyle::QuestionYesNoDefaultNo);
    QCOMPARE(buttons, 2);
    QCOMPARE(icons, 0);
}

int main(int argc, char* argv[])
{
    if (std::getenv("DISPLAY") == nullptr) {
        std::puts("SKIP: no X display for the real-window test");
        return 77;
    }
    QApplication app(argc, argv);
    desktop::ApplyProgramLook(app);
    RealWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "real_window_test.moc"
