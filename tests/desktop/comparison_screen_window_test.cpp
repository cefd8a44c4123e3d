// The fan and pump windows: every control of the form is built at its place
// and size, the window's events reach the screen's models, and the window
// host opens, shows and closes windows safely.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "desktop/frame_widget.h"
#include "desktop/geometry.h"
#include "desktop/picture_widget.h"
#include "desktop/routed_line_edit.h"
#include "program_fixture.h"
#include "program_test_main.h"

using desktop::ComparisonScreenWindow;
using desktop::ToPixels;
using forms::WindowId;

// Makes a WindowId storable in a QVariant, the form in which a QTest data table keeps its cells,
// so that addColumn<WindowId> and QFETCH can use it. The macro belongs outside any namespace and
// before the first use of the type.
Q_DECLARE_METATYPE(forms::WindowId)

namespace {

// One expected control. The rect points into the form given to Controls and is not copied, so an
// entry is valid only while that form lives, and it shows the form's current values when the test
// reads it.
struct Placed {
    QString name;
    const forms::Rect* rect;
    const char* parent; // object name of the widget it sits in
};

// Every control of a form with the widget that must show it.
std::vector<Placed> Controls(const program::ComparisonForm& f)
{
    // The names are widget object names, which findChild looks up; they differ from the member
    // where the form keeps an array, as "Label5" does for f.Label[5]. Each rect counts from the
    // widget named as parent, because it is compared with geometry(), which is in the parent's
    // terms.
    std::vector<Placed> all{
        {"lblText1", &f.lblText1.rect, "canvas"},
        {"Picture1", &f.Picture1.rect, "canvas"},
        {"Picture2", &f.Picture2.rect, "canvas"},
        {"Picture3", &f.Picture3.rect, "canvas"},
        {"Picture4", &f.Picture4.rect, "canvas"},
        {"Picture5", &f.Picture5.rect, "canvas"},
        {"Picture7", &f.Picture7.rect, "canvas"},
        {"Picture8", &f.Picture8.rect, "canvas"},
        {"Picture6", &f.Picture6.rect, "canvas"},
        {"List1", &f.List1.rect, "Picture6"},
        {"List2", &f.List2.rect, "Picture6"},
        {"Frame1", &f.Frame1.rect, "canvas"},
        {"Label5", &f.Label[5].rect, "canvas"},
        {"unitsRule", &f.unitsRule.rect, "canvas"},
        {"Option1", &f.Option1.rect, "canvas"},
        {"Option2", &f.Option2.rect, "canvas"},
        {"Option3", &f.Option3.rect, "canvas"},
        {"Option4", &f.Option4.rect, "Frame1"},
        {"Option5", &f.Option5.rect, "Frame1"},
        {"Command5", &f.Command5.rect, "canvas"},
        {"profileRule", &f.profileRule.rect, "Frame1"},
        {"savingsRule", &f.savingsRule.rect, "Frame1"},
    };
    // Both ends count: the boxes run from Text2 to Text24, and the labels below from Label2 to
    // Label25.
    for (int n = 2; n <= 24; ++n) {
        all.push_back({QStringLiteral("Text%1").arg(n), &f.Text[n].rect, "Frame1"});
    }
    for (int n = 2; n <= 25; ++n) {
        all.push_back(
            {QStringLiteral("Label%1").arg(n), &f.Label[n].rect, n == 5 ? "canvas" : "Frame1"});
    }
    return all;
}

// The pixels a control must take up on the screen. A place without height becomes one pixel high,
// so a rectangle 200 pixels wide and 0 high is expected as 200 by 1. A missing width is not mended
// here; the test checks for that separately.
QRect Shown(const forms::Rect& rect)
{
    QRect pixels = ToPixels(rect);
    return pixels.height() == 0 ? QRect(pixels.topLeft(), QSize(pixels.width(), 1)) : pixels;
}

// The least clear room, in pixels, beside and above or below a caption's
// text: captions side by side must not read as one line, so they stand more
// than a word space apart; a caption keeps clear of the controls and the
// frame edge around it, and may stand close above or below them.
constexpr int kCaptionsApart = 6;
// Used between a caption and anything that is not a caption, and between a caption and the side
// edges of its holder. kClearAbove applies above and below in each of these cases, also between
// two captions.
constexpr int kClearBeside = 3;
constexpr int kClearAbove = 1;

// A label, or an option button with a caption of its own (a bare one is the
// mark of the label beside it).
bool IsCaption(const QWidget* widget)
{
    // The cast gives null for a widget of another class. A bare option button is therefore no
    // caption, and the label beside it has to keep only kClearBeside from it, not kCaptionsApart.
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           (option != nullptr && !option->text().isEmpty());
}

// Whether two drawn rectangles keep the room between them.
bool Apart(const QRect& a, const QRect& b, int beside)
{
    // Grows a by the wanted room and asks whether it then meets b. With beside at 6, an a covering
    // x 10 to 19 grows to 4 to 25: a b beginning at 25 is too close, one beginning at 26 leaves
    // six free pixels and passes.
    return !a.adjusted(-beside, -kClearAbove, beside, kClearAbove).intersects(b);
}

// What a control draws: a label its text, an option button its round mark
// and its caption, anything else its whole place; in its parent's terms.
QRect Ink(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return {};
        }
        // The label's own alignment and wrapping are passed on so that the measured rectangle lies
        // where the label draws its text. It may come out larger than contentsRect, which is what
        // lets Cut notice a text that does not fit. Adding pos() turns it into the parent's terms.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return QFontMetrics(label->font())
            .boundingRect(label->contentsRect(), flags, label->text())
            .translated(label->pos());
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        // The style places the mark and the caption from this option. initFrom fills in only what
        // all widgets share, such as rectangle, font metrics and state, so the caption has to be
        // set by hand.
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        QRect ink =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        if (!option->text().isEmpty()) {
            const QRect room =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            ink |= QFontMetrics(option->font())
                       .boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, option->text());
        }
        return ink.translated(option->pos());
    }
    return widget->geometry();
}

// Where a caption's text is cut off by its own control, or "" when whole.
QString Cut(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QRect room = label->contentsRect();
        // Ink answers in the parent's terms, while the room is in the label's own, so the position
        // is taken off again before the two are compared. A label without text counts as whole.
        const QRect text = Ink(label).translated(-label->pos());
        return text.isEmpty() || room.contains(text) ? QString() : QStringLiteral("its text");
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        // Two conditions must hold: the drawn mark and caption lie inside the button, and the
        // width the style asks for, which includes its own spacing, is no more than the button
        // has.
        return option->rect().contains(Ink(option).translated(-option->pos())) &&
                       option->sizeHint().width() <= option->width()
                   ? QString()
                   : QStringLiteral("its caption");
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->sizeHint().width() <= button->width() ? QString()
                                                             : QStringLiteral("its caption");
    }
    return {};
}

QString Name(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return widget->objectName() + (label != nullptr ? " \"" + label->text() + "\"" : QString());
}

} // namespace

// Each test builds its own Program, so no window, form or call count passes from one test to the
// next. A slot with a partner ending in _data runs once for each row that partner adds.
class ComparisonScreenWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this after every test row, a failed one too. It matters where a watch is set for
    // a box that should not come, as in the test of closing without a question: that watch must
    // not linger into the next test.
    void cleanup() { desktop_testing::StopModalWatches(); }
    void everyControlIsBuiltAtItsPlace_data();
    void everyControlIsBuiltAtItsPlace();
    void everyCaptionIsWholeAndClearOfItsNeighbours_data();
    void everyCaptionIsWholeAndClearOfItsNeighbours();
    void menusHoldTheirItems_data();
    void menusHoldTheirItems();
    void typedTextReachesTheBoxModelLimited();
    void clicksAndPicksRunTheScreensLogic();
    void escapeOnTheScreenEndsTheProgram();
    void optionClickSelectsItInItsGroup();
    void refreshShowsWhatTheLogicChanged();
    void hostOpensOnceShowsAgainAndClosesLater();
    void closingFromInsideAnEventHandlerIsSafe();
    void closeBoxAndExitCloseTheScreenWithoutAQuestion_data();
    void closeBoxAndExitCloseTheScreenWithoutAQuestion();
    void platformServices();
};

void ComparisonScreenWindowTest::everyControlIsBuiltAtItsPlace_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("fan") << WindowId::FanPrg << QSize(859, 585);
    QTest::newRow("pump") << WindowId::PumpPrg << QSize(842, 605);
}

// Opens the screen, brings it through its logic into a state where the first list exists, and
// compares each widget with the rectangle in the form. Parent, place and size are checked against
// the form itself, so a changed layout needs no change here except for the outer size.
void ComparisonScreenWindowTest::everyControlIsBuiltAtItsPlace()
{
    QFETCH(WindowId, id);
    QFETCH(QSize, outer);
    desktop_testing::Program program;
    program.state.tutorial.TutorialMode = 0; // every picture open
    ComparisonScreenWindow* window = program.open(id);
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    // No window frame on this platform: the whole window is the outer size.
    QCOMPARE(window->frameGeometry().size(), outer);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    QVERIFY(window->findChild<QWidget*>("Picture6")->isHidden());
    // The lists are built when first shown: the motor list, then the point count.
    QVERIFY(window->findChild<QListWidget*>("List1") == nullptr);
    screens::ComparisonScreen& logic = window->logic();
    // The unit option comes first, since a picture click without units ends in a warning box
    // instead of a list. The logic is called directly, not through a widget, so refresh() has to
    // carry the new state to the window.
    logic.clickOption(3);
    logic.clickPicture(2);
    window->refresh();
    const program::ComparisonForm& form = logic.form();
    for (const Placed& control : Controls(form)) {
        // Only the list opened so far has a widget. List2 must still be missing at this point and
        // is checked further down, after the click on picture 4 has built it.
        if (control.name == QLatin1String("List2")) {
            QVERIFY(window->findChild<QListWidget*>("List2") == nullptr);
            continue;
        }
        auto* widget = window->findChild<QWidget*>(control.name);
        QVERIFY2(widget != nullptr, qPrintable(control.name));
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent));
        QVERIFY2(control.rect->width > 0, qPrintable(control.name + " has no width"));
        QCOMPARE(widget->geometry(), Shown(*control.rect));
        // Nothing sticks out of what holds it, nor out of the window.
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
                 qPrintable(control.name));
    }
    logic.clickPicture(4);
    window->refresh();
    auto* list2 = window->findChild<QListWidget*>("List2");
    QVERIFY(list2 != nullptr);
    QCOMPARE(list2->geometry(), ToPixels(form.List2.rect));
    QVERIFY(list2->parentWidget()->rect().contains(list2->geometry()));
    QCOMPARE(window->findChild<desktop::PictureWidget*>("Picture3")->artwork(),
             id == WindowId::FanPrg ? forms::Artwork::FanSystem : forms::Artwork::PumpSystem);
    QCOMPARE(window->findChild<QLineEdit*>("Text7")->text(), QStringLiteral("1"));
    QCOMPARE(window->findChild<desktop::FrameWidget*>("Frame1")->title(),
             QStringLiteral(" DATA TABLE"));
    // The load centres the window on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The form measures in units of which 15 make a pixel, and the halving is done in those units
    // before the division. On a screen 1024 pixels wide a form of 12000 units lands at (15360 -
    // 12000) / 2 / 15 = 112.
    QCOMPARE(window->pos(), QPoint((screen.width() * 15 - form.window.rect.width) / 2 / 15,
                                   (screen.height() * 15 - form.window.rect.height) / 2 / 15));
    // The two screens differ here: picture 4 shows a hand only on the fan screen, and Option4 is
    // visible only on the pump screen.
    QCOMPARE(window->findChild<QWidget*>("Picture4")->cursor().shape(),
             id == WindowId::FanPrg ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QCOMPARE(window->findChild<QWidget*>("Option4")->isVisibleTo(window), id == WindowId::PumpPrg);
}

void ComparisonScreenWindowTest::everyCaptionIsWholeAndClearOfItsNeighbours_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<int>("option"); // 0 for none yet, else the unit option clicked
    // Gives four rows for each screen. The number goes to clickOption as it is, and 0 means that
    // no click is made, so the captions are also measured with all three unit options still on
    // show.
    for (const auto& [screen, id] :
         {std::pair{"fan", WindowId::FanPrg}, std::pair{"pump", WindowId::PumpPrg}}) {
        QTest::addRow("%s, no units", screen) << id << 0;
        QTest::addRow("%s, US", screen) << id << 3;
        QTest::addRow("%s, UK", screen) << id << 2;
        QTest::addRow("%s, Metric", screen) << id << 1;
    }
}

// Takes the visible children of the canvas and of Frame1 and compares every caption with its
// siblings. Faults are collected and reported together at the end, so one run names them all; two
// captions that crowd each other appear twice, once from each side.
void ComparisonScreenWindowTest::everyCaptionIsWholeAndClearOfItsNeighbours()
{
    QFETCH(WindowId, id);
    QFETCH(int, option);
    desktop_testing::Program program;
    program.state.tutorial.TutorialMode = 0;
    ComparisonScreenWindow* window = program.open(id);
    program::ComparisonForm& form = window->logic().form();
    if (option != 0) {
        window->logic().clickOption(option);
    }
    // The button is switched on by hand so that it takes part in the measuring.
    form.Command5.visible = true;
    window->refresh();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QStringList faults;
    for (const char* parent : {"canvas", "Frame1"}) {
        auto* holder = window->findChild<QWidget*>(parent);
        QList<QWidget*> shown;
        for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden siblings may share a place with visible ones and are left out. A child that
            // is a window of its own is skipped too, because its geometry is in screen terms and
            // cannot be compared with the others.
            if (child->isVisibleTo(window) && !child->isWindow()) {
                shown << child;
            }
        }
        // Inside a frame, clear of its etched edge and of its caption.
        QRect room = holder->rect();
        if (auto* frame = qobject_cast<desktop::FrameWidget*>(holder)) {
            const QFontMetrics metrics(frame->font());
            // Takes the height of the frame's caption off the top, 2 pixels off the left and 3 off
            // the right and bottom. A frame of 300 by 200 with a font 14 high leaves x 2 to 296
            // and y 14 to 196.
            room.adjust(2, metrics.height(), -3, -3);
        }
        for (QWidget* widget : shown) {
            if (const QString cut = Cut(widget); !cut.isEmpty()) {
                faults << Name(widget) + " cuts off " + cut;
            }
            const QRect ink = Ink(widget);
            if (ink.isEmpty() || !IsCaption(widget)) {
                continue;
            }
            if (!room.adjusted(kClearBeside, kClearAbove, -kClearBeside, -kClearAbove)
                     .contains(ink)) {
                faults << Name(widget) + " comes too close to the edge of " + parent;
            }
            // Only captions get this far, so two plain controls are never measured against each
            // other. A bare option button falls under the smaller distance, as any other control
            // does.
            for (QWidget* other : shown) {
                const QRect otherInk = Ink(other);
                if (other != widget && !otherInk.isEmpty() &&
                    !Apart(ink, otherInk, IsCaption(other) ? kCaptionsApart : kClearBeside)) {
                    faults << Name(widget) + " comes too close to " + Name(other);
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void ComparisonScreenWindowTest::menusHoldTheirItems_data()
{
    QTest::addColumn<WindowId>("id");
    QTest::addColumn<QString>("systemItem");
    QTest::addColumn<QString>("costItem");
    QTest::newRow("fan") << WindowId::FanPrg << "mnufansys"
                         << "mnucosts";
    QTest::newRow("pump") << WindowId::PumpPrg << "mnupumpsys"
                          << "mnucost";
}

void ComparisonScreenWindowTest::menusHoldTheirItems()
{
    QFETCH(WindowId, id);
    QFETCH(QString, systemItem);
    QFETCH(QString, costItem);
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(id);
    QStringList bar;
    for (QAction* action : window->menuBar()->actions()) {
        bar << action->objectName();
    }
    QCOMPARE(bar, (QStringList{"mnufunctions", "mnucalculate", "mnureport", "mnuback", "mnuhelp"}));
    // Finds a menu by the object name of its action and lists the items in their order. Hidden
    // items are listed as well: mnudemofile is expected here although it is checked to be
    // invisible below.
    const auto items = [&](const char* menu) {
        QStringList names;
        for (QAction* action :
             window->findChild<QAction*>(QString::fromLatin1(menu))->menu()->actions()) {
            names << action->objectName();
        }
        return names;
    };
    QCOMPARE(items("mnufunctions"),
             (QStringList{"mnudemofile", "mnureset", "mnucomments", "mnuexit"}));
    QCOMPARE(items("mnuback"), (QStringList{"mnudrveff", "mnumotor", systemItem, "mnuprofile",
                                            "mnuophours", costItem}));
    QVERIFY(!window->findChild<QAction*>("mnudemofile")->isVisible());
    QVERIFY(!window->findChild<QAction*>("mnureport")->isEnabled());
    QCOMPARE(window->findChild<QAction*>("mnureport")->text(), QStringLiteral("&Report"));
    QCOMPARE(window->findChild<QAction*>(systemItem)->text(), id == WindowId::FanPrg
                                                                  ? QStringLiteral("Fan &System")
                                                                  : QStringLiteral("Pump &System"));
}

void ComparisonScreenWindowTest::typedTextReachesTheBoxModelLimited()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(WindowId::FanPrg);
    program::ComparisonForm& form = window->logic().form();
    auto* hours = window->findChild<QLineEdit*>("Text11");
    hours->setFocus();
    // Six digits are typed and the last two are refused, so 876000 leaves 8760. The model is
    // checked besides the widget, because the screen's logic reads the form and not the line edit.
    QTest::keyClicks(hours, QStringLiteral("876000"));
    QCOMPARE(hours->text(), QStringLiteral("8760"));
    QCOMPARE(form.Text[11].text, std::string("8760"));

    // A flow of 100 written into a two-character box is shown whole.
    form.Text[14].text = "100";
    // The limit is one on typing only. A QLineEdit with a maximum length would cut a text set by
    // the program as well, and 100 would lose its last digit.
    window->refresh();
    QCOMPARE(window->findChild<QLineEdit*>("Text14")->text(), QStringLiteral("100"));
}

void ComparisonScreenWindowTest::clicksAndPicksRunTheScreensLogic()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(WindowId::FanPrg);
    // Without units, a picture click is refused with the units warning.
    QString title;
    // The watch has to be set before the click: the click opens a modal box and does not return
    // until that box is answered. The title is kept in a variable outside so that it can be
    // compared afterwards.
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        title = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(window->findChild<QWidget*>("Picture1"), Qt::LeftButton);
    QCOMPARE(title, QString::fromStdString(program.msg.MsgNoUnitsTitle));

    // Aims at the round mark. Without a position mouseClick would take the middle of the widget,
    // and a radio button ignores a click that misses both its mark and its caption.
    QTest::mouseClick(window->findChild<QRadioButton*>("Option3"), Qt::LeftButton, {},
                      QPoint(6, 10));
    QVERIFY(window->findChild<QRadioButton*>("Option3")->isChecked());
    QVERIFY(window->findChild<QRadioButton*>("Option1")->isHidden());
    QVERIFY(window->findChild<QRadioButton*>("Option2")->isHidden());

    // The drive picture opens its list; a pick fills the drive box.
    QTest::mouseClick(window->findChild<QWidget*>("Picture1"), Qt::LeftButton);
    auto* list = window->findChild<QListWidget*>("List1");
    QVERIFY(list->isVisible());
    QVERIFY(list->count() > 1);
    // Read before the click, since the pick closes the list. The click itself goes to the
    // viewport, because visualItemRect answers in the viewport's terms.
    const QString picked = list->item(1)->text();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(window->findChild<QLineEdit*>("Text4")->text(), picked);
    QVERIFY(window->findChild<QWidget*>("Picture6")->isHidden());
    QCOMPARE(window->findChild<QLabel*>("lblText1")->text(),
             QString::fromStdString(program.msg.MsgHintIdle));

    // A click on the calculated rating greys it out.
    auto* rating = window->findChild<QLineEdit*>("Text6");
    QTest::mouseClick(rating, Qt::LeftButton);
    // The wait keeps the event loop running, so the check also passes when the box is greyed only
    // after the click itself has been handled.
    QTRY_VERIFY(!rating->isEnabled());
}

void ComparisonScreenWindowTest::escapeOnTheScreenEndsTheProgram()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(WindowId::PumpPrg);
    auto* box = window->findChild<QLineEdit*>("Text8");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(program.endProgramCalls, 1);
    // Other keys mean nothing to the screen.
    QTest::keyClick(box, Qt::Key_F9);
    QCOMPARE(program.endProgramCalls, 1);
}

// Options 1 to 3 form one group and options 4 and 5 another. The test clicks in both and looks at
// the form first and then at the buttons, so a choice that reaches only one of them is caught.
void ComparisonScreenWindowTest::optionClickSelectsItInItsGroup()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(WindowId::PumpPrg);
    const program::ComparisonForm& form = window->logic().form();
    // On the round indicator, which takes the click whatever the caption.
    const QPoint indicator(6, 10);
    QTest::mouseClick(window->findChild<QRadioButton*>("Option2"), Qt::LeftButton, {}, indicator);
    QVERIFY(form.Option2.value);
    QVERIFY(!form.Option1.value && !form.Option3.value);
    QTest::mouseClick(window->findChild<QRadioButton*>("Option5"), Qt::LeftButton, {},
                      QPoint(6, 7));
    QVERIFY(form.Option5.value && !form.Option4.value);
    // The other group keeps its choice.
    QVERIFY(form.Option2.value);
    QVERIFY(window->findChild<QRadioButton*>("Option5")->isChecked());
    QVERIFY(!window->findChild<QRadioButton*>("Option4")->isChecked());
}

void ComparisonScreenWindowTest::refreshShowsWhatTheLogicChanged()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* fan = program.open(WindowId::FanPrg);
    ComparisonScreenWindow* pump = program.open(WindowId::PumpPrg);
    program::ComparisonForm& form = fan->logic().form();
    form.window.caption = "Fan System Cost Comparison Program";
    form.lblText1.caption = "Select a value";
    // The form is changed directly, and none of it is expected on the screen before refreshAll.
    // List1 sits inside Picture6, so both must be made visible for the list to show.
    form.List1.add("97");
    form.List1.visible = true;
    form.Picture6.visible = true;
    form.Command5.visible = true;
    form.mnucalculate.enabled = true;
    form.Picture2.visible = false;
    // Any window's event redraws every open window.
    pump->logic().form().Text[2].text = "80";
    program.host.refreshAll();
    QCOMPARE(fan->windowTitle(), QStringLiteral("Fan System Cost Comparison Program"));
    QCOMPARE(fan->findChild<QLabel*>("lblText1")->text(), QStringLiteral("Select a value"));
    QVERIFY(fan->findChild<QWidget*>("Picture6")->isVisible());
    QCOMPARE(fan->findChild<QListWidget*>("List1")->count(), 1);
    QVERIFY(fan->findChild<QPushButton*>("Command5")->isVisible());
    QVERIFY(fan->findChild<QAction*>("mnucalculate")->isEnabled());
    QVERIFY(fan->findChild<QWidget*>("Picture2")->isHidden());
    QCOMPARE(pump->findChild<QLineEdit*>("Text2")->text(), QStringLiteral("80"));
}

void ComparisonScreenWindowTest::hostOpensOnceShowsAgainAndClosesLater()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(WindowId::FanPrg);
    QVERIFY(window->logic().isLoaded());
    QCOMPARE(program.session.FanPrg, &window->logic().form());
    // Hiding keeps the window, its logic and its form, so showing it again finds the same object.
    // Closing, further down, makes the host and the session forget it.
    program.platform.hideWindow(WindowId::FanPrg);
    QVERIFY(window->isHidden());
    // Showing again does not load again: what was entered stays.
    window->logic().form().Text[4].text = "97";
    program.platform.showWindow(WindowId::FanPrg);
    QCOMPARE(program.host.find(WindowId::FanPrg), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<QLineEdit*>("Text4")->text(), QStringLiteral("97"));

    // A QPointer turns null when its widget is destroyed, so the deletion can be observed without
    // touching a dead object. Straight after closeWindow it is still set and the window merely
    // hidden; the event loop deletes it later.
    QPointer<ComparisonScreenWindow> alive(window);
    program.platform.closeWindow(WindowId::FanPrg);
    QVERIFY(program.host.find(WindowId::FanPrg) == nullptr);
    QVERIFY(program.session.FanPrg == nullptr);
    QVERIFY(alive && alive->isHidden()); // deleted once the event has ended
    QTRY_VERIFY(alive.isNull());

    // Opening it again loads a fresh screen.
    ComparisonScreenWindow* again = program.open(WindowId::FanPrg);
    QVERIFY(again != nullptr);
    QCOMPARE(again->findChild<QLineEdit*>("Text4")->text(), QString());
    program.platform.showWindow(WindowId::HowWork); // not built: nothing happens
    QVERIFY(program.host.find(WindowId::HowWork) == nullptr);
}

void ComparisonScreenWindowTest::closingFromInsideAnEventHandlerIsSafe()
{
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(WindowId::PumpPrg);
    QPointer<ComparisonScreenWindow> alive(window);
    auto* box = window->findChild<QLineEdit*>("Text12");
    // The window closes while its own box is still handling the key.
    QObject::connect(box, &QLineEdit::textEdited, window,
                     [&] { program.platform.closeWindow(WindowId::PumpPrg); });
    // The first key already closes the window from within the box's own signal. Were the window
    // deleted at once, the line edit would return from that signal into a destroyed object; the
    // deletion must wait until the key has been handled.
    QTest::keyClicks(box, QStringLiteral("57"));
    QVERIFY(program.host.find(WindowId::PumpPrg) == nullptr);
    QTRY_VERIFY(alive.isNull());
}

void ComparisonScreenWindowTest::closeBoxAndExitCloseTheScreenWithoutAQuestion_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("close box") << false;
    QTest::newRow("Functions, Exit") << true;
}

void ComparisonScreenWindowTest::closeBoxAndExitCloseTheScreenWithoutAQuestion()
{
    QFETCH(bool, byMenu);
    desktop_testing::Program program;
    ComparisonScreenWindow* window = program.open(WindowId::FanPrg);
    QPointer<ComparisonScreenWindow> alive(window);
    bool asked = false;
    // No box is expected here. If one does come, the watch notes it and closes it, so the test
    // fails on asked instead of waiting for an answer for ever.
    desktop_testing::WhenModalShows([&](QWidget* modal) {
        asked = true;
        modal->close();
    });
    if (byMenu) {
        window->findChild<QAction*>("mnuexit")->trigger();
    } else {
        // Sends the window the same close event as its close box. Both ways close only this
        // screen, unlike Esc, which is counted as an end of the program.
        window->close();
    }
    QVERIFY(program.host.find(WindowId::FanPrg) == nullptr);
    QTRY_VERIFY(alive.isNull());
    QVERIFY(!asked);
    QCOMPARE(program.endProgramCalls, 0);
}

void ComparisonScreenWindowTest::platformServices()
{
    desktop_testing::Program program;
    const forms::ScreenSize size = program.platform.screenSize();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Sizes are reported at 15 twips to the pixel, so a screen 1024 pixels wide must answer 15360.
    QCOMPARE(size.widthTwips, screen.width() * 15);
    QCOMPARE(size.heightTwips, screen.height() * 15);
    const QDate today = QDate::currentDate();
    const forms::Date date = program.platform.today();
    QCOMPARE(QDate(date.year, date.month, date.day), today);
    program.platform.endProgram();
    QCOMPARE(program.endProgramCalls, 1);
    // Printing a window that is not open fails without asking anything.
    QVERIFY(!program.platform.printWindowImage(WindowId::FanReport));
}

PROGRAM_TEST_MAIN(ComparisonScreenWindowTest)
#include "comparison_screen_window_test.moc"
