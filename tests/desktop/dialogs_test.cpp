// The Qt dialogs: each message-box style's icon, buttons and default button,
// texts shown as plain text and wrapped at an even width, the input box, and
// the one-value dialog driven by its real window logic.
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QtTest>

#include "desktop/artwork.h"
#include "desktop/artwork_style.h"
#include "desktop/disclaimer_window.h"
#include "desktop/in_box_window.h"
#include "desktop/picture_widget.h"
#include "desktop/program_look.h"
#include "desktop/routed_line_edit.h"
#include "entry/in_box.h"
#include "program_face.h"
#include "program_fixture.h"
#include "program_test_main.h"

using desktop::AnswerOf;
using desktop::LayoutOf;
using desktop_testing::WhenModalShows;
using forms::Answer;
using forms::BoxStyle;
using M = QMessageBox;

// QTest keeps table cells as QVariants, so an enumeration used as a column type is registered
// first. Every test source is a translation unit of its own and has to repeat this.
Q_DECLARE_METATYPE(forms::BoxStyle)
Q_DECLARE_METATYPE(forms::Answer)
Q_DECLARE_METATYPE(forms::WindowId)

class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test. The look belongs to the application object and not to a
    // window, so the boxes built by all later tests take it over.
    void initTestCase() { desktop::ApplyProgramLook(*qobject_cast<QApplication*>(qApp)); }
    void cleanup() { desktop_testing::StopModalWatches(); }
    void styleLooksAndAnswers_data();
    void styleLooksAndAnswers();
    void iconsAreTheProgramsDrawingsAndButtonsHaveNone_data();
    void iconsAreTheProgramsDrawingsAndButtonsHaveNone();
    void textWrapsAtAnEvenWidth_data();
    void textWrapsAtAnEvenWidth();
    void inputBoxesShareOneWidthAndShowTheirWholePrompt();
    void oneValueDialogWidgetsDoNotOverlap_data();
    void oneValueDialogWidgetsDoNotOverlap();
    void boxClosedWithoutAButtonGivesTheNegativeAnswer();
    void messageBoxShowsTitleAndTextAsPlainText();
    void messageBoxAnswersWithTheButtonPressed();
    void messageBoxRedrawsTheWindowsFirstAndPausesTheirTimers();
    void inputBoxReturnsTypedTextOrNothingOnCancel();
    void oneValueDialogTakesTypedAndPastedDigitsThroughItsLogic();
    void oneValueDialogOkWithAValueOutOfRangePresetsAgain();
    void oneValueDialogCloseBoxAndEscape();
    void everyWindowBoxAndPictureShowsTheProgramsFace();
    void oneValueDialogTakesEnterOnItsButton();
    void messageBoxIsAsWideAsItsTitle_data();
    void messageBoxIsAsWideAsItsTitle();
    void boxBelongsToTheWindowWhoseEventAsks_data();
    void boxBelongsToTheWindowWhoseEventAsks();
    void boxOverTheOneValueDialogBelongsToIt();
};

void DialogsTest::styleLooksAndAnswers_data()
{
    // The QMessageBox values are kept as plain numbers. A pair of buttons is a combination of
    // flags, and as an int it can be a cell of the table and be compared and printed without
    // further registration.
    QTest::addColumn<BoxStyle>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::newRow("information") << BoxStyle::Information << int(M::Information) << int(M::Ok)
                                 << int(M::Ok);
    QTest::newRow("exclamation") << BoxStyle::Exclamation << int(M::Warning) << int(M::Ok)
                                 << int(M::Ok);
    QTest::newRow("critical") << BoxStyle::Critical << int(M::Critical) << int(M::Ok) << int(M::Ok);
    QTest::newRow("question, OK") << BoxStyle::QuestionOk << int(M::Question) << int(M::Ok)
                                  << int(M::Ok);
    QTest::newRow("plain OK") << BoxStyle::PlainOk << int(M::NoIcon) << int(M::Ok) << int(M::Ok);
    QTest::newRow("yes no") << BoxStyle::YesNo << int(M::NoIcon) << int(M::Yes | M::No)
                            << int(M::Yes);
    QTest::newRow("question yes no")
        << BoxStyle::QuestionYesNo << int(M::Question) << int(M::Yes | M::No) << int(M::Yes);
    // The only row in which the default button is not the one that agrees: Enter on this box must
    // answer No.
    QTest::newRow("question yes no, No default")
        << BoxStyle::QuestionYesNoDefaultNo << int(M::Question) << int(M::Yes | M::No)
        << int(M::No);
    QTest::newRow("OK cancel") << BoxStyle::OkCancel << int(M::NoIcon) << int(M::Ok | M::Cancel)
                               << int(M::Ok);
}

// Checks the layout twice, first as LayoutOf returns it and then on the box that is really shown,
// so a layout that is right but not applied is caught too.
void DialogsTest::styleLooksAndAnswers()
{
    QFETCH(BoxStyle, style);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    const desktop::BoxLayout layout = LayoutOf(style);
    QCOMPARE(int(layout.icon), icon);
    QCOMPARE(int(layout.buttons), buttons);
    QCOMPARE(int(layout.defaultButton), defaultButton);

    // The real box shows that layout.
    desktop_testing::Program program;
    // Set before messageBox is called, because that call returns only once the box has been
    // answered. The code in the watch runs while the box is up, and its click on the default
    // button lets the call come back.
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(int(box->standardButtons()), buttons);
        QCOMPARE(box->defaultButton(), box->button(M::StandardButton(defaultButton)));
        box->defaultButton()->click();
    });
    const Answer answer = program.dialogs.messageBox("Text", "Title", style);
    // The expected answer is taken from AnswerOf, so this line proves only that the box passes its
    // button through the same mapping. The mapping itself is checked in
    // boxClosedWithoutAButtonGivesTheNegativeAnswer.
    QCOMPARE(answer, AnswerOf(M::StandardButton(defaultButton), style));
}

void DialogsTest::iconsAreTheProgramsDrawingsAndButtonsHaveNone_data()
{
    QTest::addColumn<BoxStyle>("style");
    QTest::addColumn<int>("icon"); // a desktop::BoxIcon, or -1 for none
    QTest::newRow("information") << BoxStyle::Information << int(desktop::BoxIcon::Information);
    QTest::newRow("exclamation") << BoxStyle::Exclamation << int(desktop::BoxIcon::Exclamation);
    QTest::newRow("question") << BoxStyle::QuestionYesNoDefaultNo
                              << int(desktop::BoxIcon::Question);
    QTest::newRow("critical") << BoxStyle::Critical << int(desktop::BoxIcon::Critical);
    QTest::newRow("yes no") << BoxStyle::YesNo << -1;
    QTest::newRow("OK cancel") << BoxStyle::OkCancel << -1;
}

void DialogsTest::iconsAreTheProgramsDrawingsAndButtonsHaveNone()
{
    QFETCH(BoxStyle, style);
    QFETCH(int, icon);
    desktop_testing::Program program;
    // Filled while the box is up and compared after it has closed. The comparison draws the same
    // icon afresh at the size found in the box and expects identical pixels.
    QImage shown;
    int buttonIcons = 0;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        shown = box->iconPixmap().toImage();
        for (QAbstractButton* button : box->buttons()) {
            buttonIcons += button->icon().isNull() ? 0 : 1;
        }
        box->defaultButton()->click();
    });
    program.dialogs.messageBox("Text", "Title", style);
    QCOMPARE(buttonIcons, 0);
    // Styles without an icon end here: there must be no pixmap at all, and an image of no size
    // could not be painted on below.
    if (icon < 0) {
        QVERIFY(shown.isNull());
        return;
    }
    QVERIFY(!shown.isNull());
    // Images of different formats never compare equal, so both sides use this one. The fill is
    // needed because a new QImage starts with undefined pixels, which would show wherever the icon
    // is transparent.
    QImage drawn(shown.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        // The painter has a block of its own so that it has finished with the image before the
        // image is read.
        QPainter painter(&drawn);
        desktop::PaintBoxIcon(painter, desktop::BoxIcon(icon), QRectF(drawn.rect()));
    }
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

void DialogsTest::textWrapsAtAnEvenWidth_data()
{
    const catalogue::MessageCatalogue msg = catalogue::MakeMessageCatalogue();
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    // The payback result of either screen with paybacks of every length: a
    // fixed wrap width leaves " years" alone after some of them.
    const struct {
        const char* screen;
        std::string first;
        std::string second;
    } screens[] = {{"fan", msg.MsgPaybackVsOutletDamper, msg.MsgPaybackVsInletVane},
                   {"pump", msg.MsgPaybackVsThrottlingValve, msg.MsgPaybackVsEddyCurrentClutch}};
    for (const auto& screen : screens) {
        // The numbers grow from three to eight characters, which moves the point where the line
        // breaks. Together with the two screens this gives twelve rows.
        for (const char* years : {"0.3", "7.25", "12.34", "123.45", "1234.56", "12345.67"}) {
            QTest::addRow("payback, %s, %s years", screen.screen, years)
                << QString::fromStdString(screen.first + years + " years\r\n\r\n" + screen.second +
                                          years + " years")
                << true;
        }
    }
    QTest::newRow("curve question") << QString::fromStdString(msg.MsgCurveQuestionFan) << true;
    QTest::newRow("static head help") << QString::fromStdString(msg.MsgStaticHeadHelpFan) << true;
    QTest::newRow("one short line") << QStringLiteral("Reset the data?") << false;
}

// Lays out each paragraph again at the width of the box's label and looks at the resulting lines.
// Two things count as a bad break: a last line of a single word, and a second line much shorter
// than the first.
void DialogsTest::textWrapsAtAnEvenWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    desktop_testing::Program program;
    QStringList lastLines;
    QStringList uneven; // two-line paragraphs whose second line is much the shorter
    bool wrapped = false;
    bool whole = false;
    WhenModalShows([&](QWidget* modal) {
        // This is the object name that Qt itself gives to the text label of a message box.
        auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        wrapped = label->wordWrap();
        // A wrapped label is whole if the height it needs at its present width is there. One that
        // does not wrap is judged by its width instead.
        whole = wrapped ? label->heightForWidth(label->width()) <= label->height()
                        : label->sizeHint().width() <= label->width();
        // Each paragraph laid out at the label's width, as the label does.
        QString plain = text;
        // The texts separate paragraphs with carriage return and line feed. Dropping the first
        // leaves clean line ends to split at, and skipping empty parts keeps the blank line
        // between two results from counting as a paragraph.
        plain.remove(QLatin1Char('\r'));
        for (const QString& paragraph : plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QTextLayout layout(paragraph, label->font());
            layout.beginLayout();
            QList<QTextLine> lines;
            // createLine gives an invalid line once the text is used up, which ends the loop. Each
            // line must get its width before the next one is created, because the width decides
            // where the next begins.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(label->contentsRect().width());
                lines << line;
            }
            layout.endLayout();
            if (lines.size() > 1) {
                const QTextLine& last = lines.back();
                lastLines << paragraph.mid(last.textStart(), last.textLength()).trimmed();
            }
            // With a first line of 300 pixels the second must reach 200; at 190 the paragraph is
            // noted. Paragraphs of three or more lines are not judged by this rule.
            if (lines.size() == 2 &&
                lines[1].naturalTextWidth() < lines[0].naturalTextWidth() * 2 / 3) {
                uneven << paragraph;
            }
        }
        qobject_cast<QMessageBox*>(modal)->defaultButton()->click();
    });
    program.dialogs.messageBox(text.toStdString(), "Title", BoxStyle::Information);
    // The findings are checked only now that the box is closed. A comparison that failed inside
    // the watch would leave just the lambda, before the click that closes the box.
    QCOMPARE(wrapped, wraps);
    QVERIFY(whole);
    for (const QString& line : lastLines) {
        // The line was trimmed, so a space in it means at least two words: "12.34 years" passes,
        // "years" alone does not.
        QVERIFY2(line.contains(QLatin1Char(' ')), qPrintable("a word alone: " + line));
    }
    QCOMPARE(uneven, QStringList());
}

void DialogsTest::boxClosedWithoutAButtonGivesTheNegativeAnswer()
{
    // NoButton stands for a box that went away without a press. It counts as No where the box
    // offers No, as Cancel where it offers Cancel, and as Ok where OK is the only button.
    QCOMPARE(AnswerOf(M::NoButton, BoxStyle::YesNo), Answer::No);
    QCOMPARE(AnswerOf(M::NoButton, BoxStyle::QuestionYesNoDefaultNo), Answer::No);
    QCOMPARE(AnswerOf(M::NoButton, BoxStyle::OkCancel), Answer::Cancel);
    QCOMPARE(AnswerOf(M::NoButton, BoxStyle::Information), Answer::Ok);
    QCOMPARE(AnswerOf(M::Yes, BoxStyle::YesNo), Answer::Yes);
    QCOMPARE(AnswerOf(M::Cancel, BoxStyle::OkCancel), Answer::Cancel);
}

void DialogsTest::messageBoxShowsTitleAndTextAsPlainText()
{
    desktop_testing::Program program;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        box->button(M::Ok)->click();
    });
    // The text holds both a tag and an ampersand. With Qt's automatic format the tag could be
    // taken for rich text and vanish, so the box has to be set to plain text and give back every
    // character.
    program.dialogs.messageBox("Save <b>&Report</b>?\n\nPress OK.", "Fan & Pump",
                               BoxStyle::PlainOk);
    QCOMPARE(title, QStringLiteral("Fan & Pump"));
    QCOMPARE(text, QStringLiteral("Save <b>&Report</b>?\n\nPress OK."));
    QCOMPARE(format, Qt::PlainText);
}

void DialogsTest::messageBoxAnswersWithTheButtonPressed()
{
    desktop_testing::Program program;
    WhenModalShows(
        [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(M::No)->click(); });
    QCOMPARE(program.dialogs.messageBox("Reset?", "Reset", BoxStyle::YesNo), Answer::No);
    WhenModalShows(
        [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(M::Cancel)->click(); });
    QCOMPARE(program.dialogs.messageBox("Help", "Help 1/8", BoxStyle::OkCancel), Answer::Cancel);
    // Esc on a Yes/No box answers No.
    WhenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QCOMPARE(program.dialogs.messageBox("Demand?", "Demand", BoxStyle::QuestionYesNoDefaultNo),
             Answer::No);
}

void DialogsTest::messageBoxRedrawsTheWindowsFirstAndPausesTheirTimers()
{
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* window = program.open(forms::WindowId::FanPrg);
    program::ComparisonForm& form = window->logic().form();
    // A tick every 10 milliseconds gives several in the 100 the watch waits for. The refresh below
    // passes interval and state from the form to the QTimer, which is then expected to be running.
    form.Timer2.intervalMs = 10;
    form.Timer2.enabled = true;
    window->refresh();
    auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer != nullptr && timer->isActive());

    // A change made just before the box is on the screen while the box is up.
    form.lblText1.caption = "Shown behind the box";
    // Starts at -1 so that the test also fails if the watch never runs. The caption above was
    // changed without a refresh, so it can reach the label only if opening the box redraws the
    // window.
    int ticksDuringBox = -1;
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    QString labelDuringBox;
    bool ticksPaused = false;
    WhenModalShows([&](QWidget* modal) {
        ticksPaused = program.host.modalActive();
        labelDuringBox = window->findChild<QLabel*>(QStringLiteral("lblText1"))->text();
        const int before = ticks;
        // qWait keeps handling events inside the box's own loop, so the timer can fire meanwhile.
        // Only the difference is used, as ticks may have come before the watch began.
        QTest::qWait(100);
        ticksDuringBox = ticks - before;
        qobject_cast<QMessageBox*>(modal)->button(M::Ok)->click();
    });
    program.dialogs.messageBox("Wait", "Wait", BoxStyle::Information);
    QCOMPARE(labelDuringBox, QStringLiteral("Shown behind the box"));
    // The Qt timer ran, but the window's timers hold their ticks back.
    QVERIFY(ticksDuringBox > 0);
    QVERIFY(ticksPaused);
    QVERIFY(!program.host.modalActive());
}

void DialogsTest::inputBoxReturnsTypedTextOrNothingOnCancel()
{
    desktop_testing::Program program;
    QString prompt;
    QString shownDefault;
    QPoint place;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        prompt = box->labelText();
        shownDefault = box->textValue();
        place = box->pos();
        auto* edit = box->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("MYFAN"));
        box->accept();
    });
    // The last two numbers are the place in twips: 1500 / 15 = 100 and 1200 / 15 = 80, the point
    // compared below. The watch selects the default text first so that the typed name replaces it.
    const std::string typed = program.dialogs.inputBox("File name?", "Save", "FANDATA", 1500, 1200);
    QCOMPARE(QString::fromStdString(typed), QStringLiteral("MYFAN"));
    QCOMPARE(prompt, QStringLiteral("File name?"));
    QCOMPARE(shownDefault, QStringLiteral("FANDATA"));
    QCOMPARE(place, QPoint(100, 80));

    WhenModalShows([](QWidget* modal) { qobject_cast<QInputDialog*>(modal)->reject(); });
    QCOMPARE(program.dialogs.inputBox("Cost?", "Drive", "100", 0, 0), std::string());
}

namespace {

// Types into the dialog's entry box once it is up, then acts on it.
void WhenInBoxShows(std::function<void(desktop::InBoxWindow*)> action)
{
    // The action is moved into the watch because it runs after this function has returned. Waiting
    // for the selected preset matters to the callers: the first key they type then replaces 120
    // instead of being added to it.
    WhenModalShows([action = std::move(action)](QWidget* modal) {
        auto* window = qobject_cast<desktop::InBoxWindow*>(modal);
        QVERIFY(window != nullptr);
        // The entry box has the focus, which presets "120", all selected.
        QTRY_COMPARE(window->entryBox()->selectedText(), QStringLiteral("120"));
        action(window);
    });
}

} // namespace

void DialogsTest::oneValueDialogTakesTypedAndPastedDigitsThroughItsLogic()
{
    desktop_testing::Program program;
    program.open(forms::WindowId::FanPrg);
    entry::InBox inBox(program.session);
    inBox.setCaption("Fan Pressure - Full Closed Damper or Vane");
    inBox.setLabel1("Enter a value from 100 to 150.");
    QString caption;
    QString typedShown;
    QString pastedShown;
    WhenInBoxShows([&](desktop::InBoxWindow* window) {
        caption = window->windowTitle();
        desktop::CharFilterLineEdit* box = window->entryBox();
        // Letters, a second point and a fourth character are refused.
        QTest::keyClicks(box, QStringLiteral("1x3.5.7"));
        // Key by key, 1 and 3 are taken and x is refused, then the first point makes "13." and
        // fills the three characters. The 5, the second point and the 7 find no room.
        typedShown = box->text();
        box->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("14a59"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Pasted text passes through the same filter one character at a time: of 14a59 the a is
        // dropped, 145 fills the box and the 9 is left out.
        pastedShown = box->text();
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    });
    program.dialogs.showOneValueDialog(inBox);
    QCOMPARE(caption, QStringLiteral("Fan Pressure - Full Closed Damper or Vane"));
    QCOMPARE(typedShown, QStringLiteral("13."));
    QCOMPARE(pastedShown, QStringLiteral("145"));
    QVERIFY(inBox.acceptedValue().has_value());
    QCOMPARE(*inBox.acceptedValue(), 145.0);
    QCOMPARE(program.endProgramCalls, 0);
}

void DialogsTest::oneValueDialogOkWithAValueOutOfRangePresetsAgain()
{
    desktop_testing::Program program;
    entry::InBox inBox(program.session);
    QString afterRefusal;
    QString selectedAfterRefusal;
    WhenInBoxShows([&](desktop::InBoxWindow* window) {
        // 99 lies below the lowest value allowed, so OK does not close the dialog. It puts 120
        // back, selected, and waits for another entry.
        QTest::keyClicks(window->entryBox(), QStringLiteral("99"));
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        afterRefusal = window->entryBox()->text();
        selectedAfterRefusal = window->entryBox()->selectedText();
        QVERIFY(window->isVisible());
        // Backspace goes through the logic as well.
        window->entryBox()->end(false);
        // The cursor was moved to the end without a selection, so Backspace takes just the 0 and
        // leaves 12; with the preset still selected it would have emptied the box. The 5 then
        // makes 125, which is in range.
        QTest::keyClick(window->entryBox(), Qt::Key_Backspace);
        QCOMPARE(window->entryBox()->text(), QStringLiteral("12"));
        QTest::keyClicks(window->entryBox(), QStringLiteral("5"));
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
    });
    program.dialogs.showOneValueDialog(inBox);
    QCOMPARE(afterRefusal, QStringLiteral("120"));
    QCOMPARE(selectedAfterRefusal, QStringLiteral("120"));
    QCOMPARE(*inBox.acceptedValue(), 125.0);
}

// Two ways out without a value. The close box leaves the program running, while Esc ends it. Both
// blocks share one Program, so the count of 1 in the second belongs to Esc alone.
void DialogsTest::oneValueDialogCloseBoxAndEscape()
{
    desktop_testing::Program program;
    {
        entry::InBox inBox(program.session);
        WhenInBoxShows([](desktop::InBoxWindow* window) { window->close(); });
        program.dialogs.showOneValueDialog(inBox);
        QVERIFY(!inBox.isOpen());
        QVERIFY(!inBox.acceptedValue().has_value());
        QCOMPARE(program.endProgramCalls, 0);
    }
    {
        entry::InBox inBox(program.session);
        WhenInBoxShows([](desktop::InBoxWindow* window) {
            QTest::keyClick(window->entryBox(), Qt::Key_Escape);
        });
        program.dialogs.showOneValueDialog(inBox);
        QCOMPARE(program.endProgramCalls, 1);
        QVERIFY(!inBox.isOpen());
    }
}

void DialogsTest::inputBoxesShareOneWidthAndShowTheirWholePrompt()
{
    desktop_testing::Program program;
    QList<int> widths;
    QList<bool> whole;
    // One measure for three boxes; it is set as a fresh watch before each call, and accepting the
    // dialog lets inputBox return.
    const auto measure = [&](QWidget* modal) {
        auto* label = modal->findChild<QLabel*>();
        widths << modal->width();
        whole << (label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                    : label->sizeHint().width() <= label->width());
        qobject_cast<QInputDialog*>(modal)->accept();
    };
    WhenModalShows(measure);
    program.dialogs.inputBox("Enter cost of AFD unit in $.", "AFD Equipment Cost", "2000", 500,
                             500);
    WhenModalShows(measure);
    program.dialogs.inputBox("Enter the Demand Charges for Winter Peak in $ per kW",
                             "Winter Peak Demand Charges", "20", 500, 500);
    WhenModalShows(measure);
    // A prompt too long for one line. It has to wrap within the common width, since a box that
    // grew with its prompt would fail the comparison of the widths.
    program.dialogs.inputBox("Enter the Demand Charges for Winter Peak in $ per kW, or for the "
                             "Summer Peak, each a whole number of dollars for every kW of "
                             "demand.",
                             "Long", "", 500, 500);
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths.count(widths.front()), 3);
    QCOMPARE(whole, (QList<bool>{true, true, true}));
}

void DialogsTest::oneValueDialogWidgetsDoNotOverlap_data()
{
    QTest::addColumn<forms::WindowId>("screen");
    QTest::addColumn<int>("diagram");
    QTest::newRow("fan") << forms::WindowId::FanPrg << int(forms::Artwork::FanCurveDiagram);
    QTest::newRow("pump") << forms::WindowId::PumpPrg << int(forms::Artwork::PumpCurveDiagram);
}

void DialogsTest::oneValueDialogWidgetsDoNotOverlap()
{
    QFETCH(forms::WindowId, screen);
    QFETCH(int, diagram);
    desktop_testing::Program program;
    // Opened before the dialog is shown, because the diagram in the dialog depends on which screen
    // is open.
    program.open(screen);
    entry::InBox inBox(program.session);
    inBox.setLabel1("Enter a value from 100 to 150.");
    QStringList overlaps;
    int shownDiagram = -1;
    WhenInBoxShows([&](desktop::InBoxWindow* window) {
        const QStringList names{"Label1", "Text1", "Label2", "Picture1", "Command1"};
        for (const QString& name : names) {
            const QRect place = window->findChild<QWidget*>(name)->geometry();
            if (!window->rect().contains(place)) {
                overlaps << name + " leaves the dialog";
            }
            // Looks only at the names after the present one, so each of the ten pairs is tested
            // once. Widgets that merely touch do not intersect and are accepted.
            for (const QString& other : names.mid(names.indexOf(name) + 1)) {
                if (place.intersects(window->findChild<QWidget*>(other)->geometry())) {
                    overlaps << name + " and " + other;
                }
            }
        }
        shownDiagram = int(window->findChild<desktop::PictureWidget*>("Picture1")->artwork());
        window->close();
    });
    program.dialogs.showOneValueDialog(inBox);
    QCOMPARE(overlaps, QStringList());
    QCOMPARE(shownDiagram, diagram);
}

void DialogsTest::everyWindowBoxAndPictureShowsTheProgramsFace()
{
    using desktop_testing::OtherFaces;
    desktop_testing::Program program(true);
    QStringList faults;
    for (const forms::WindowId id : {forms::WindowId::FanPrg, forms::WindowId::PumpPrg}) {
        program.state.tutorial.TutorialMode = 0;
        desktop::ComparisonScreenWindow* window = program.open(id);
        // Both value lists built, the menus with them.
        window->logic().clickOption(3);
        window->logic().clickPicture(2);
        window->logic().clickPicture(4);
        window->refresh();
        faults << OtherFaces(window);
    }
    WhenModalShows([&](QWidget* modal) {
        faults << OtherFaces(modal);
        qobject_cast<QMessageBox*>(modal)->defaultButton()->click();
    });
    program.dialogs.messageBox("Text", "Title", BoxStyle::QuestionYesNo);
    WhenModalShows([&](QWidget* modal) {
        faults << OtherFaces(modal);
        qobject_cast<QInputDialog*>(modal)->accept();
    });
    program.dialogs.inputBox("Prompt", "Title", "20", 500, 500);
    entry::InBox inBox(program.session);
    WhenInBoxShows([&](desktop::InBoxWindow* window) {
        faults << OtherFaces(window);
        window->close();
    });
    program.dialogs.showOneValueDialog(inBox);

    program.platform.showWindow(forms::WindowId::Disclaimer);
    // The host hands out its windows under a common base type, so the cast is needed to reach this
    // window's logic. It gives null if the window is missing or of another class.
    auto* start =
        dynamic_cast<desktop::DisclaimerWindow*>(program.host.find(forms::WindowId::Disclaimer));
    QVERIFY(start != nullptr);
    faults << OtherFaces(start);
    start->logic().openMethodExplanation();
    program.host.refreshAll();
    faults << OtherFaces(program.host.find(forms::WindowId::HowWork)->widget());

    // The pictures' lettering, whatever font the painter starts with.
    for (const bool bold : {false, true}) {
        const QFont art = desktop::art::ArtFont(9, bold);
        // families() only repeats what was asked for. QFontInfo tells which font was really found,
        // so the lines below also catch a face that is not available and was replaced by another.
        QCOMPARE(art.families(), QStringList{desktop::ProgramFontFamily()});
        QCOMPARE(QFontInfo(art).family(), desktop::ProgramFontFamily());
        QCOMPARE(QFontInfo(art).bold(), bold);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void DialogsTest::oneValueDialogTakesEnterOnItsButton()
{
    desktop_testing::Program program;
    entry::InBox inBox(program.session);
    QString afterEnterInTheBox;
    WhenInBoxShows([&](desktop::InBoxWindow* window) {
        QTest::keyClicks(window->entryBox(), QStringLiteral("140"));
        // In the entry box Enter is a key the filter discards.
        QTest::keyClick(window->entryBox(), Qt::Key_Return);
        afterEnterInTheBox = window->entryBox()->text();
        QVERIFY(window->isVisible());
        window->okButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->okButton(), Qt::Key_Enter, Qt::KeypadModifier);
        // If Enter did nothing, the dialog would stay open and showOneValueDialog would never
        // return. Closing it here turns that into a plain failure, as no value has been accepted.
        if (window->isVisible()) {
            window->close(); // Enter did not press OK
        }
    });
    program.dialogs.showOneValueDialog(inBox);
    QCOMPARE(afterEnterInTheBox, QStringLiteral("140"));
    QVERIFY(inBox.acceptedValue().has_value());
    QCOMPARE(*inBox.acceptedValue(), 140.0);
}

void DialogsTest::messageBoxIsAsWideAsItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("a long title over a short text") << "Energy Comparison Help -- 5/8"
                                                    << "Short."
                                                    << "Energy Comparison Help -- 5/8";
    QTest::newRow("no title of its own: the program's name") << ""
                                                             << "The form can't be printed."
                                                             << "Energy Comparison";
}

void DialogsTest::messageBoxIsAsWideAsItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shownTitle);
    // As the program names itself at its start.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Energy Comparison"));
    desktop_testing::Program program;
    QString shown;
    int width = 0;
    int needed = 0;
    WhenModalShows([&](QWidget* modal) {
        shown = modal->windowTitle();
        width = modal->width();
        // The title in a bold title-bar face, with room for a window
        // manager's icon and three buttons beside it.
        QFont bold = modal->font();
        bold.setBold(true);
        // Four places of 24 pixels, 96 in all, are added to the title's width. A title 200 pixels
        // wide in bold therefore needs a box of at least 296.
        needed = QFontMetrics(bold).horizontalAdvance(shown) + 4 * 24;
        qobject_cast<QMessageBox*>(modal)->button(M::Ok)->click();
    });
    program.dialogs.messageBox(text.toStdString(), title.toStdString(), BoxStyle::PlainOk);
    QCoreApplication::setApplicationName(name);
    QCOMPARE(shown, shownTitle);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

namespace {

// Stands for a window logic: ForwardEvent runs its events while it is loaded.
struct LoadedLogic {
    // ForwardEvent accepts this type although it is no window logic, so the test can run code as
    // any window's event without touching that window's real logic.
    bool isLoaded() const { return true; }
};

} // namespace

void DialogsTest::boxBelongsToTheWindowWhoseEventAsks_data()
{
    QTest::addColumn<bool>("pumpInside");
    QTest::addColumn<bool>("pumpHidden");
    QTest::addColumn<QString>("owner");
    QTest::newRow("the fan screen's event, the pump screen active") << false << false << "FanPrg";
    QTest::newRow("the pump screen's event within the fan screen's") << true << false << "PumpPrg";
    QTest::newRow("a hidden window's event leaves the box to the one outside")
        << true << true << "FanPrg";
}

void DialogsTest::boxBelongsToTheWindowWhoseEventAsks()
{
    QFETCH(bool, pumpInside);
    QFETCH(bool, pumpHidden);
    QFETCH(QString, owner);
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* fan = program.open(forms::WindowId::FanPrg);
    desktop::ComparisonScreenWindow* pump = program.open(forms::WindowId::PumpPrg);
    // Makes the pump screen the last one activated. In the first row the box must still belong to
    // the fan screen, which shows that the running event decides and not the active window.
    pump->activateWindow();
    if (pumpHidden) {
        pump->hide();
    }
    QString shownOn;
    WhenModalShows([&](QWidget* modal) {
        // A box without a parent gives an empty name, so the test fails on the comparison below
        // instead of reading through a null pointer.
        shownOn = modal->parentWidget() != nullptr ? modal->parentWidget()->objectName() : "";
        qobject_cast<QMessageBox*>(modal)->button(M::Ok)->click();
    });
    LoadedLogic logic;
    const auto box = [&] { program.dialogs.messageBox("Text", "Title", BoxStyle::PlainOk); };
    // Events may nest, and the innermost one with a visible window owns the box. In the third row
    // the pump's event runs inside the fan's, but its window is hidden, so the box falls back to
    // FanPrg.
    desktop::ForwardEvent(logic, *fan, program.host, [&] {
        if (pumpInside) {
            desktop::ForwardEvent(logic, *pump, program.host, box);
        } else {
            box();
        }
    });
    QCOMPARE(shownOn, owner);
}

void DialogsTest::boxOverTheOneValueDialogBelongsToIt()
{
    desktop_testing::Program program;
    desktop::ComparisonScreenWindow* fan = program.open(forms::WindowId::FanPrg);
    entry::InBox inBox(program.session);
    QWidget* dialogWindow = nullptr;
    QWidget* boxOwner = nullptr;
    WhenInBoxShows([&](desktop::InBoxWindow* window) {
        dialogWindow = window;
        // A second watch, set from within the first, because this box opens while the dialog is
        // still up. messageBox returns once the box is answered, and only then is the dialog
        // closed.
        WhenModalShows([&](QWidget* modal) {
            boxOwner = modal->parentWidget();
            qobject_cast<QMessageBox*>(modal)->button(M::Ok)->click();
        });
        program.dialogs.messageBox("Text", "Title", BoxStyle::PlainOk);
        window->close();
    });
    LoadedLogic logic;
    desktop::ForwardEvent(logic, *fan, program.host,
                          [&] { program.dialogs.showOneValueDialog(inBox); });
    QVERIFY(dialogWindow != nullptr);
    // Both pointers are compared as addresses only. The dialog has been closed by now, so neither
    // may be followed.
    QCOMPARE(boxOwner, dialogWindow);
}

// Supplies the main function of this test program. The moc file included after it is needed
// because a class with Q_OBJECT is declared in this source and not in a header.
PROGRAM_TEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
