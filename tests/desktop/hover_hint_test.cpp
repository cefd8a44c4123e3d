// Mouse moves over the comparison screen reach its hover hints: a picture
// shows its grey hint, controls without a hint leave it, and the screen's
// surface brings the blue instruction back.
#define QTEST_QPA_MOUSE_HANDLING
#include <QLabel>
#include <QtTest>

#include "program_fixture.h"
#include "program_test_main.h"

using forms::WindowId;

namespace {

// A point of the surface that no control covers.
QPoint BareSurface(QWidget* canvas)
{
    for (int y = canvas->height() - 1; y > 0; y -= 5) {
        for (int x = 1; x < canvas->width(); x += 5) {
            if (canvas->childAt(x, y) == nullptr) {
                return {x, y};
            }
        }
    }
    return {};
}

QColor TextColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class HoverHintTest : public QObject {
    Q_OBJECT

  private slots:
    void pictureHintThenSurfaceRestores_data();
    void pictureHintThenSurfaceRestores();
};

void HoverHintTest::pictureHintThenSurfaceRestores_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("systemHint");
    QTest::newRow("fan") << WindowId::FanPrg
                         << "Click on this button to open the entry list for fan data.";
    QTest::newRow("pump") << WindowId::PumpPrg
                          << "Click on this button to open the entry list for pump data.";
}

void HoverHintTest::pictureHintThenSurfaceRestores()
{
    QFETCH(WindowId, id);
    QFETCH(QString, systemHint);
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* window = program.open(id);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* status = window->findChild<QLabel*>("lblText1");
    const QString instruction = status->text();
    QCOMPARE(TextColour(status), QColor(0, 0, 255));

    QWidget* picture = window->findChild<QWidget*>("Picture3");
    QTest::mouseMove(picture, picture->rect().center());
    QCOMPARE(status->text(), systemHint);
    QCOMPARE(TextColour(status), QColor(128, 128, 128));

    // A data-table box has no hint and restores nothing.
    QWidget* box = window->findChild<QWidget*>("Text2");
    QTest::mouseMove(box, box->rect().center());
    QCOMPARE(status->text(), systemHint);

    // A unit option shows its own hint, and the move does not go on to the
    // surface beneath it.
    QWidget* us = window->findChild<QWidget*>("Option3");
    QTest::mouseMove(us, us->rect().center());
    QCOMPARE(status->text(),
             QStringLiteral("Click on this checkbox to select US units of measurement."));

    QWidget* canvas = window->canvas();
    const QPoint bare = BareSurface(canvas);
    QVERIFY(!bare.isNull());
    QTest::mouseMove(canvas, bare);
    QCOMPARE(status->text(), instruction);
    QCOMPARE(TextColour(status), QColor(0, 0, 255));
}

PROGRAM_TEST_MAIN(HoverHintTest)
#include "hover_hint_test.moc"
