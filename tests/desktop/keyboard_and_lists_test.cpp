// The screens under the keyboard and the mouse as a user meets them: value
// lists that open at their top, take the focus and pick from the keyboard;
// one pick per double-click; the focus on no box after a pick; pictures that
// are tab stops with a visible focus frame; boxes that show a long text from
// its start.
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>
#include <functional>

#include "desktop/artwork_style.h"
#include "desktop/picture_widget.h"
#include "program_fixture.h"
#include "program_test_main.h"

using desktop::ComparisonScreenWindow;
using forms::WindowId;

namespace {

// The fan screen in free use with US units chosen, active and ready for keys.
struct FanScreen {
    desktop_testing::Program program;
    ComparisonScreenWindow* window = nullptr;

    FanScreen()
    {
        program.state.tutorial.TutorialMode = 0;
        window = program.open(WindowId::FanPrg);
        window->logic().clickOption(3);
        window->refresh();
        window->activateWindow();
    }
    template <typename T = QWidget> T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QListWidget* list1() const { return child<QListWidget>("List1"); }
    QString box(int n) const
    {
        return child<QLineEdit>(qPrintable(QStringLiteral("Text%1").arg(n)))->text();
    }
    void clickOnRow(QListWidget* list, int row) const
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

// The row shown at the top of a list.
int TopRow(const QListWidget* list)
{
    return list->indexAt(QPoint(2, 2)).row();
}

bool NoBoxHasTheFocusOrASelection(const QWidget* window)
{
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr) {
        return false;
    }
    const auto boxes = window->findChildren<QLineEdit*>();
    return std::none_of(boxes.begin(), boxes.end(),
                        [](const QLineEdit* box) { return box->hasSelectedText(); });
}

int Distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

class KeyboardAndListsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { desktop_testing::StopModalWatches(); }
    void aListOfferedAgainShowsItsFirstRowAtTheTop();
    void aListBuiltWhenFirstShownReportsMouseMoves();
    void aDoubleClickIsOnePick();
    void keyboardPicksOnEveryList_data();
    void keyboardPicksOnEveryList();
    void afterAPickTheFocusIsOnNoBox();
    void picturesAreTabStopsInTheOrderOfTheEntries();
    void enterOrSpaceOnAPictureOpensItsEntry();
    void aFocusedPictureShowsItsFrame();
    void aBoxShowsTheTextTheProgramSetFromItsStart();
};

void KeyboardAndListsTest::aListOfferedAgainShowsItsFirstRowAtTheTop()
{
    FanScreen fan;
    screens::ComparisonScreen& logic = fan.window->logic();
    // Each step as the user makes it, with the window's own events between.
    const auto step = [&fan](const std::function<void()>& action) {
        action();
        fan.window->refresh();
        QTest::qWait(20);
    };
    // The drive list left scrolled to its end; the motor list opens next.
    step([&] { logic.clickPicture(1); });
    QListWidget* list = fan.list1();
    step([&] { list->scrollToBottom(); });
    QVERIFY(TopRow(list) > 0);
    step([&] { fan.clickOnRow(list, list->count() - 1); });
    QVERIFY(!list->isVisible());
    step([&] { logic.clickPicture(2); });
    QCOMPARE(TopRow(list), 0);

    // A pick offers the motor efficiencies in the same list.
    step([&] { list->scrollToBottom(); });
    step([&] { fan.clickOnRow(list, list->count() - 1); });
    QCOMPARE(list->item(0)->text(), QStringLiteral("99"));
    QCOMPARE(TopRow(list), 0);

    // The drive list offered twice, the same items each time.
    step([&] { logic.clickPicture(1); });
    step([&] { list->scrollToBottom(); });
    QVERIFY(TopRow(list) > 0);
    step([&] { logic.clickPicture(1); });
    QCOMPARE(TopRow(list), 0);
}

void KeyboardAndListsTest::aListBuiltWhenFirstShownReportsMouseMoves()
{
    FanScreen fan;
    QVERIFY(QTest::qWaitForWindowExposed(fan.window));
    fan.window->logic().clickPicture(2);
    fan.window->refresh();
    // A hint on the status line; the mouse over the list brings the
    // instruction back.
    program::ComparisonForm& form = fan.window->logic().form();
    form.lblText1.foreColor = forms::kGrey;
    form.lblText1.caption = "A hint";
    QListWidget* list = fan.list1();
    QTest::mouseMove(list->viewport(), QPoint(5, 5));
    QCOMPARE(form.lblText1.foreColor, forms::kBlue);
    QCOMPARE(form.lblText1.caption, fan.program.state.program.StatusText);
}

void KeyboardAndListsTest::aDoubleClickIsOnePick()
{
    FanScreen fan;
    fan.window->logic().clickPicture(2);
    fan.window->refresh();
    QListWidget* list = fan.list1();
    const QString rating = list->item(3)->text();
    const QPoint at = list->visualItemRect(list->item(3)).center();
    // As the display sends it: press, release, the second press as a
    // double-click, release. The first release has replaced the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &second);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(fan.box(5), rating);
    QCOMPARE(fan.box(3), QString());
    QVERIFY(list->isVisible());
    QCOMPARE(list->item(0)->text(), QStringLiteral("99"));

    // A picture counts a double-click as one click too.
    auto* picture = fan.child<desktop::PictureWidget>("Picture8");
    QSignalSpy clicks(picture, &desktop::PictureWidget::clicked);
    const QPoint middle = picture->rect().center();
    QTest::mouseClick(picture, Qt::LeftButton, {}, middle);
    QMouseEvent again(QEvent::MouseButtonDblClick, middle, picture->mapToGlobal(middle),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &again);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, middle);
    QCOMPARE(clicks.count(), 1);
}

// The keypad's Enter, as a keyboard sends it: with the keypad flag.
constexpr int kKeypadEnter = int(Qt::Key_Enter) | int(Qt::KeypadModifier);

void KeyboardAndListsTest::keyboardPicksOnEveryList_data()
{
    QTest::addColumn<QString>("opener"); // a picture or a box that begins the entry
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("box");
    const QList<int> downDownEnter{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return};
    QTest::newRow("drive efficiency") << "Picture1"
                                      << "List1" << downDownEnter << 2 << 4;
    QTest::newRow("motor rating") << "Picture2"
                                  << "List1" << QList<int>{Qt::Key_End, Qt::Key_Space} << -1 << 5;
    QTest::newRow("annual hours") << "Picture8"
                                  << "List1"
                                  << QList<int>{Qt::Key_PageDown, Qt::Key_Home, kKeypadEnter} << 0
                                  << 11;
    QTest::newRow("cost per kWh") << "Picture5"
                                  << "List1"
                                  << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                                Qt::Key_Up, Qt::Key_Space}
                                  << 2 << 12;
    QTest::newRow("density") << "Text7"
                             << "List1" << downDownEnter << 2 << 7;
    QTest::newRow("static head") << "Text10"
                                 << "List1" << downDownEnter << 2 << 10;
    QTest::newRow("point count") << "Picture4"
                                 << "List2" << QList<int>{Qt::Key_End, Qt::Key_Return} << -1 << 0;
}

void KeyboardAndListsTest::keyboardPicksOnEveryList()
{
    QFETCH(QString, opener);
    QFETCH(QString, list);
    QFETCH(QList<int>, keys);
    QFETCH(int, row);
    QFETCH(int, box);
    FanScreen fan;
    QVERIFY(QTest::qWaitForWindowActive(fan.window));
    QTest::mouseClick(fan.child(qPrintable(opener)), Qt::LeftButton);
    // A box runs its click once the box has had the release.
    QListWidget* shown = nullptr;
    QTRY_VERIFY((shown = fan.child<QListWidget>(qPrintable(list))) != nullptr &&
                shown->isVisible());
    // The list that opens has the focus, its first row current.
    QCOMPARE(QApplication::focusWidget(), shown);
    QCOMPARE(shown->currentRow(), 0);
    const QString expected = shown->item(row < 0 ? shown->count() - 1 : row)->text();
    for (const int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    }
    if (box > 0) {
        QCOMPARE(fan.box(box), expected);
    } else {
        // The point count offers the first flow next.
        QCOMPARE(fan.window->logic().form().List2.visible, false);
        QVERIFY(fan.list1()->isVisible());
        QCOMPARE(QApplication::focusWidget(), fan.list1());
    }
}

void KeyboardAndListsTest::afterAPickTheFocusIsOnNoBox()
{
    FanScreen fan;
    QVERIFY(QTest::qWaitForWindowActive(fan.window));
    // A stray key then changes no box (the efficiency box came next in the
    // focus chain and had its text selected).
    fan.window->logic().form().Text[2].text = "80";
    fan.window->refresh();
    QTest::mouseClick(fan.child("Picture1"), Qt::LeftButton);
    QTRY_VERIFY(fan.list1()->isVisible());
    fan.clickOnRow(fan.list1(), 1);
    QVERIFY(!fan.list1()->isVisible());
    QVERIFY(NoBoxHasTheFocusOrASelection(fan.window));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(fan.box(2), QStringLiteral("80"));

    // The same after a keyboard pick, and after the rating greys itself.
    QTest::mouseClick(fan.child("Picture8"), Qt::LeftButton);
    QTRY_VERIFY(fan.list1()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(NoBoxHasTheFocusOrASelection(fan.window));
    auto* rating = fan.child<QLineEdit>("Text6");
    QTest::mouseClick(rating, Qt::LeftButton);
    QTRY_VERIFY(!rating->isEnabled());
    QVERIFY(NoBoxHasTheFocusOrASelection(fan.window));
}

void KeyboardAndListsTest::picturesAreTabStopsInTheOrderOfTheEntries()
{
    FanScreen fan;
    QVERIFY(QTest::qWaitForWindowActive(fan.window));
    fan.child("Option3")->setFocus(Qt::TabFocusReason);
    QStringList stops;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    // The units chosen, US alone is shown; the logo is no stop.
    QCOMPARE(stops, (QStringList{"Picture1", "Picture2", "Picture3", "Picture4", "Picture8",
                                 "Picture5", "Text2", "Text3"}));

    // An open list comes after the pictures.
    fan.window->logic().clickPicture(2);
    fan.window->refresh();
    QCOMPARE(QApplication::focusWidget(), fan.list1());
    QTest::keyClick(fan.list1(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), fan.child("Picture5"));
}

void KeyboardAndListsTest::enterOrSpaceOnAPictureOpensItsEntry()
{
    FanScreen fan;
    QVERIFY(QTest::qWaitForWindowActive(fan.window));
    const program::ComparisonForm& form = fan.window->logic().form();
    fan.child("Picture1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fan.child("Picture1"), Qt::Key_Return);
    QCOMPARE(form.List1.items.front(), std::string("100"));
    QVERIFY(fan.list1()->isVisible());
    fan.child("Picture8")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fan.child("Picture8"), Qt::Key_Space);
    QCOMPARE(form.List1.items.front(), std::string("8760"));
    fan.child("Picture5")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fan.child("Picture5"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form.List1.items.front(), std::string("1.5"));
    QCOMPARE(QApplication::focusWidget(), fan.list1());
}

void KeyboardAndListsTest::aFocusedPictureShowsItsFrame()
{
    FanScreen fan;
    QVERIFY(QTest::qWaitForWindowActive(fan.window));
    auto* motor = fan.child<desktop::PictureWidget>("Picture2");
    const QImage plain = motor->grab().toImage();
    motor->setFocus(Qt::TabFocusReason);
    const QImage framed = motor->grab().toImage();
    // The frame runs round the edge in the pictures' steel blue.
    for (const QPoint edge : {QPoint(1, framed.height() / 2), QPoint(framed.width() / 2, 1)}) {
        QVERIFY(Distance(framed.pixelColor(edge), desktop::art::kSteel) < 60);
        QVERIFY(framed.pixelColor(edge) != plain.pixelColor(edge));
    }
    fan.child("Picture3")->setFocus(Qt::TabFocusReason);
    QCOMPARE(motor->grab().toImage(), plain);
}

void KeyboardAndListsTest::aBoxShowsTheTextTheProgramSetFromItsStart()
{
    FanScreen fan;
    QVERIFY(QTest::qWaitForWindowActive(fan.window));
    program::ComparisonForm& form = fan.window->logic().form();
    form.Text[8].text = "16949.3333333333";
    form.Text[6].text = "120.001348557044";
    fan.window->refresh();
    auto* flow = fan.child<QLineEdit>("Text8");
    auto* rating = fan.child<QLineEdit>("Text6");
    QCOMPARE(flow->cursorPosition(), 0);
    // Tab through the rating: on the way in its text is selected, which
    // shows its end; once left it shows its start again.
    fan.child("Text5")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rating);
    QCOMPARE(rating->cursorPosition(), rating->text().size());
    QTest::keyClick(rating, Qt::Key_Tab);
    QVERIFY(!rating->hasFocus());
    QCOMPARE(rating->cursorPosition(), 0);
}

PROGRAM_TEST_MAIN(KeyboardAndListsTest)
#include "keyboard_and_lists_test.moc"
