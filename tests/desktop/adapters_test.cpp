// The control adapters show their models again after every change, and a
// box's maximum length limits only what the user enters.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "desktop/adapters.h"
#include "desktop/artwork_cache.h"
#include "desktop/frame_widget.h"
#include "desktop/geometry.h"
#include "desktop/picture_widget.h"
#include "desktop/routed_line_edit.h"
#include "program_test_main.h"

using namespace desktop;

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Most tests follow one pattern: build a model, hand it to an adapter,
// compare the widget, then change the model, call refresh() and compare again.
class AdaptersTest : public QObject {
    Q_OBJECT

  private slots:
    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void textBoxShowsItsModel();
    void labelShowsItsModel();
    void listShowsItsItemsSelectionAndColours();
    void listClickPicksTheRow();
    void pictureOptionCommandAndFrameShowTheirModels();
    void menuItemShowsItsModel();
    void timerFollowsItsModelAndPausesForModalBoxes();
    void preparedPicturesMatchPicturesDrawnThen();

    void typingStopsAtTheMaximumLength_data();
    void typingStopsAtTheMaximumLength();
    void pastingKeepsWhatFits_data();
    void pastingKeepsWhatFits();
    void programTextIsShownWholeAndDoesNotCountAsTyping();
    void userEditsReachTheHandlerAlreadyLimited();
};

void AdaptersTest::twipsBecomePixels_data()
{
    // The column names must match those in QFETCH, which looks them up by name and type.
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    // A pixel is 15 twips. 22 / 15 is 1.47 and gives 1, while 23 / 15 is 1.53 and gives 2.
    QTest::newRow("rounds down below half") << 22 << 1;
    QTest::newRow("rounds up from half") << 23 << 2;
    QTest::newRow("fan screen width") << 12885 << 859;
    QTest::newRow("pump screen height") << 9075 << 605;
    // Positions left of or above the parent are negative and have to keep their sign.
    QTest::newRow("negative, left of the screen") << -300 << -20;
}

void AdaptersTest::twipsBecomePixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips), pixels);
}

void AdaptersTest::textBoxShowsItsModel()
{
    QWidget parent;
    forms::TextBox model;
    model.text = "40";
    model.rect = {150, 300, 900, 300};
    model.align = forms::Align::Right;
    TextBoxAdapter adapter(model, &parent);
    LimitedLineEdit* edit = adapter.widget();
    // The constructor already shows the model; no refresh() is needed first.
    QCOMPARE(edit->text(), QStringLiteral("40"));
    // 150, 300, 900 and 300 twips divided by 15 give 10, 20, 60 and 20 pixels.
    QCOMPARE(edit->geometry(), QRect(10, 20, 60, 20));
    QVERIFY(edit->alignment() & Qt::AlignRight);

    model.text = "Text set by the program, longer than any limit";
    model.maxTypedLength = 2;
    model.enabled = false;
    model.visible = false;
    model.align = forms::Align::Center;
    // Changing the model does not touch the widget by itself; refresh() carries all five changes
    // over at once.
    adapter.refresh();
    QCOMPARE(edit->text(), QString::fromStdString(model.text));
    QVERIFY(!edit->isEnabled());
    // The parent is never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the box would appear if the parent did.
    QVERIFY(!edit->isVisibleTo(&parent));
    QVERIFY(edit->alignment() & Qt::AlignHCenter);
    QCOMPARE(edit->typedLimit(), 2);

    // Back again, since a refresh that could only hide, disable or fill a box would pass the
    // checks above.
    model.visible = true;
    model.enabled = true;
    model.text.clear();
    adapter.refresh();
    QVERIFY(edit->isVisibleTo(&parent));
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->text(), QString());
}

void AdaptersTest::labelShowsItsModel()
{
    QWidget parent;
    forms::Label model;
    model.caption = "Fan & <b>Pump</b>";
    LabelAdapter adapter(model, &parent);
    QLabel* label = adapter.widget();
    // Captions are plain text: no markup, no mnemonic.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("Fan & <b>Pump</b>"));

    model.caption = "Click on this picture";
    model.foreColor = forms::kGrey;
    model.bold = true;
    model.underline = true;
    model.wordWrap = true;
    model.visible = false;
    model.rect = {0, 0, 4500, 990};
    adapter.refresh();
    QCOMPARE(label->text(), QStringLiteral("Click on this picture"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QVERIFY(label->font().bold());
    QVERIFY(label->font().underline());
    QVERIFY(label->wordWrap());
    QVERIFY(!label->isVisibleTo(&parent));
    // 4500 / 15 = 300 and 990 / 15 = 66.
    QCOMPARE(label->size(), QSize(300, 66));

    // Colour and weight must also be replaced on a second refresh, not just set once.
    model.foreColor = forms::kBlue;
    model.bold = false;
    adapter.refresh();
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!label->font().bold());
}

void AdaptersTest::listShowsItsItemsSelectionAndColours()
{
    QWidget parent;
    forms::ListBox model;
    model.backColor = forms::kNavy;
    model.foreColor = forms::kCyan;
    model.rect = {30, 50, 855, 1005};
    ListBoxAdapter adapter(model, &parent);
    QListWidget* list = adapter.widget();
    // The model was not made visible, so a list starts out hidden.
    QVERIFY(!list->isVisibleTo(&parent));
    QCOMPARE(list->count(), 0);
    // 50 / 15 is 3.33 and rounds to 3; the other sides divide evenly into 2, 57 and 67.
    QCOMPARE(list->geometry(), QRect(2, 3, 57, 67));
    QCOMPARE(list->palette().color(QPalette::Base), QColor(0, 0, 128));
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 255, 255));

    for (const char* item : {"5", "4", "3", "2", "1"}) {
        model.add(item);
    }
    model.visible = true;
    adapter.refresh();
    QVERIFY(list->isVisibleTo(&parent));
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->item(4)->text(), QStringLiteral("1"));
    // Filling the list must not select a row on its own.
    QVERIFY(list->selectedItems().isEmpty());
    // The designed height shows every row of the point-count list.
    parent.show();
    // The last row has to end inside the viewport, or the user would need to scroll to reach it.
    QVERIFY(list->visualItemRect(list->item(4)).bottom() < list->viewport()->height());

    model.selected = 2;
    adapter.refresh();
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(list->selectedItems().size(), 1);

    // Row 2 was selected until now. The refilled list has one row, and no selection may be left
    // over from the old contents.
    model.clear();
    model.add("95");
    adapter.refresh();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("95"));
    QVERIFY(list->selectedItems().isEmpty());
}

void AdaptersTest::listClickPicksTheRow()
{
    QWidget parent;
    forms::ListBox model;
    model.visible = true;
    model.rect = {0, 0, 1095, 2565};
    for (const char* item : {"98", "97", "96"}) {
        model.add(item);
    }
    ListBoxAdapter adapter(model, &parent);
    QList<int> picked;
    adapter.onPicked([&](int row) { picked.push_back(row); });
    parent.show();
    QListWidget* list = adapter.widget();
    // Item views take mouse events on their viewport, and visualItemRect() uses the viewport's
    // coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(picked, QList<int>{1});
    list->setFocus();
    // Moving to row 2 reports nothing; only Return picks it. If the move counted as well, picked
    // would hold a second 2.
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(picked, (QList<int>{1, 2}));
    // A click below the last item picks nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(5, list->viewport()->height() - 2));
    QCOMPARE(picked.size(), 2);
}

void AdaptersTest::pictureOptionCommandAndFrameShowTheirModels()
{
    QWidget parent;
    forms::PictureButton pictureModel;
    pictureModel.picture = forms::Artwork::Clock;
    pictureModel.rect = {0, 0, 1380, 1380};
    PictureAdapter picture(pictureModel, &parent);
    QCOMPARE(picture.widget()->artwork(), forms::Artwork::Clock);
    // The hand shows that the picture can be clicked; without handCursor the normal arrow has to
    // come back.
    QCOMPARE(picture.widget()->cursor().shape(), Qt::PointingHandCursor);
    pictureModel.visible = false;
    pictureModel.handCursor = false;
    pictureModel.enabled = false;
    picture.refresh();
    QVERIFY(!picture.widget()->isVisibleTo(&parent));
    QVERIFY(!picture.widget()->isEnabled());
    QCOMPARE(picture.widget()->cursor().shape(), Qt::ArrowCursor);

    forms::OptionButton optionModel;
    optionModel.caption = "UK";
    OptionAdapter option(optionModel, &parent);
    QCOMPARE(option.widget()->text(), QStringLiteral("UK"));
    QVERIFY(!option.widget()->isChecked());
    // Set from the program, so the button must follow the model without a click.
    optionModel.value = true;
    optionModel.enabled = false;
    option.refresh();
    QVERIFY(option.widget()->isChecked());
    QVERIFY(!option.widget()->isEnabled());

    forms::CommandButton commandModel;
    commandModel.caption = "Calculate";
    commandModel.visible = false;
    CommandAdapter command(commandModel, &parent);
    QCOMPARE(command.widget()->text(), QStringLiteral("Calculate"));
    QVERIFY(!command.widget()->isVisibleTo(&parent));
    commandModel.visible = true;
    command.refresh();
    QVERIFY(command.widget()->isVisibleTo(&parent));

    forms::Frame frameModel;
    frameModel.caption = " DATA TABLE";
    frameModel.rect = {120, 5190, 9750, 2700};
    FrameAdapter frame(frameModel, &parent);
    QCOMPARE(frame.widget()->title(), QStringLiteral(" DATA TABLE"));
    // 120, 5190, 9750 and 2700 twips become 8, 346, 650 and 180 pixels.
    QCOMPARE(frame.widget()->geometry(), QRect(8, 346, 650, 180));

    forms::Panel panelModel;
    panelModel.rect = {120, 1200, 1155, 2700};
    PanelAdapter panel(panelModel, &parent);
    // A panel, like a list, stays hidden until its model says otherwise.
    QVERIFY(!panel.widget()->isVisibleTo(&parent));
    QCOMPARE(panel.widget()->palette().color(QPalette::Window), QColor(192, 192, 192));
    panelModel.visible = true;
    panelModel.rect.height = 1100;
    panel.refresh();
    QVERIFY(panel.widget()->isVisibleTo(&parent));
    // Only the height was changed: 1100 / 15 is 73.33, which rounds to 73.
    QCOMPARE(panel.widget()->height(), 73);

    forms::Line lineModel;
    lineModel.color = forms::kRed;
    // A horizontal line has a height of 0 twips, and a widget 0 pixels high would not be drawn.
    lineModel.rect = {6300, 495, 3210, 0};
    LineAdapter line(lineModel, &parent);
    QCOMPARE(line.widget()->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(line.widget()->height(), 1); // a rule of no height still shows
}

void AdaptersTest::menuItemShowsItsModel()
{
    QMenu menu;
    forms::MenuItem model;
    model.caption = "Enable Comments";
    // The menu creates and owns the action; the adapter is handed an existing one and works on
    // that.
    MenuItemAdapter adapter(model, menu.addAction(QString()));
    QAction* action = adapter.action();
    QCOMPARE(action->text(), QStringLiteral("Enable Comments"));
    int triggered = 0;
    adapter.onTriggered([&] { ++triggered; });
    // trigger() takes the same path as a user's choice, so the handler must run exactly once.
    action->trigger();
    QCOMPARE(triggered, 1);

    model.caption = "Disable Comments";
    model.enabled = false;
    model.visible = false;
    adapter.refresh();
    QCOMPARE(action->text(), QStringLiteral("Disable Comments"));
    QVERIFY(!action->isEnabled());
    QVERIFY(!action->isVisible());
}

void AdaptersTest::timerFollowsItsModelAndPausesForModalBoxes()
{
    QObject owner;
    forms::Timer model;
    bool modal = false;
    // The adapter gets a function, not a value, so it can ask about modal boxes at any later
    // moment.
    TimerAdapter adapter(model, &owner, [&] { return modal; });
    int ticks = 0;
    adapter.onTick([&] { ++ticks; });
    QVERIFY(!adapter.timer()->isActive());

    model.enabled = true;
    // A Qt timer with interval 0 fires whenever the event loop is idle, so an enabled model
    // without an interval must not start it.
    model.intervalMs = 0;
    adapter.refresh();
    QVERIFY(!adapter.timer()->isActive()); // no interval, no ticks

    model.intervalMs = 20;
    adapter.refresh();
    QVERIFY(adapter.timer()->isActive());
    // Waits in the event loop until the condition holds or a time limit passes, so a slow machine
    // does not fail the test.
    QTRY_VERIFY(ticks >= 1);

    // No refresh() follows, so the adapter has to notice the modal box by itself.
    modal = true;
    const int before = ticks;
    // 120 ms is room for about six ticks of 20 ms, and none of them may reach the handler.
    QTest::qWait(120);
    QCOMPARE(ticks, before);
    modal = false;
    QTRY_VERIFY(ticks > before);

    // A new interval must take effect on a timer that is already running.
    model.intervalMs = 200;
    adapter.refresh();
    QCOMPARE(adapter.timer()->interval(), 200);
    model.enabled = false;
    adapter.refresh();
    QVERIFY(!adapter.timer()->isActive());
}

void AdaptersTest::preparedPicturesMatchPicturesDrawnThen()
{
    // The pictures are made in device pixels, so the expected size depends on the screen: at a
    // ratio of 2, 92 becomes 184.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    ArtworkCache cache;
    cache.prepare({{forms::Artwork::Clock, {92, 92}}, {forms::Artwork::Logo, {170, 60}}});
    // This request and the next name the same picture, size and ratio, so the user must not see a
    // difference between the two results.
    const QImage prepared = cache.take(forms::Artwork::Clock, {92, 92}, ratio).toImage();
    // Not prepared at this size: drawn on the spot.
    const QImage drawn = cache.take(forms::Artwork::Clock, {92, 92}, ratio).toImage();
    QCOMPARE(prepared.size(), QSize(92, 92) * ratio);
    // Images of different formats never compare equal, so both are converted first and only the
    // pixels count.
    QCOMPARE(prepared.convertToFormat(QImage::Format_ARGB32),
             drawn.convertToFormat(QImage::Format_ARGB32));
    // Two blank images would also be equal; a centre that is not transparent shows that something
    // was drawn.
    QVERIFY(prepared.pixelColor(prepared.rect().center()).alpha() > 0);
    QVERIFY(!cache.take(forms::Artwork::Logo, {170, 60}, ratio).isNull());
}

void AdaptersTest::typingStopsAtTheMaximumLength_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("limit 2, empty") << 2 << ""
                                    << "123"
                                    << "12";
    // One character is there already, so 2, 3 and 4 fit and the 5 and 6 are dropped.
    QTest::newRow("limit 4, partly filled") << 4 << "1"
                                            << "23456"
                                            << "1234";
    // A limit of 0 means no limit, not a box that takes nothing.
    QTest::newRow("no limit") << 0 << ""
                              << "1234567890"
                              << "1234567890";
    QTest::newRow("full box takes nothing") << 3 << "100"
                                            << "5"
                                            << "100";
}

void AdaptersTest::typingStopsAtTheMaximumLength()
{
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LimitedLineEdit edit;
    edit.setTypedLimit(limit);
    edit.setText(start);
    // The typed characters have to follow the starting text for the expected results to hold.
    edit.setCursorPosition(static_cast<int>(start.size()));
    edit.show();
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
}

void AdaptersTest::pastingKeepsWhatFits_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("into an empty box") << 4 << "" << 0 << 0 << "12345"
                                       << "1234";
    // Room is the limit less what stays in the box: 3 - 1 = 2, so "23" goes in and the rest is cut
    // off.
    QTest::newRow("after text") << 3 << "1" << 1 << 0 << "2345"
                                << "123";
    // Selected text is about to be replaced and does not use up room: 2 - (2 - 2) = 2, so "45"
    // fits.
    QTest::newRow("over a selection") << 2 << "99" << 0 << 2 << "456"
                                      << "45";
    // Text set by the program may be over the limit. There is then no room at all, and the paste
    // must neither add to the text nor shorten it.
    QTest::newRow("into a box over its limit") << 2 << "100" << 3 << 0 << "7"
                                               << "100";
    QTest::newRow("no limit") << 0 << "1" << 1 << 0 << "2345"
                              << "12345";
}

void AdaptersTest::pastingKeepsWhatFits()
{
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    // Ctrl+V, and the same text entered the way a drop or the context menu does.
    for (const bool byKey : {true, false}) {
        // A new box for each way of entering, so the second does not start from the first one's
        // result.
        LimitedLineEdit edit;
        edit.setTypedLimit(limit);
        edit.setText(start);
        // A length of 0 selects nothing; in those rows the start is the end of the text, where the
        // paste belongs.
        edit.setSelection(selectFrom, selectLength);
        edit.show();
        if (byKey) {
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            edit.enterText(pasted);
        }
        QCOMPARE(edit.text(), shown);
    }
}

void AdaptersTest::programTextIsShownWholeAndDoesNotCountAsTyping()
{
    QWidget parent;
    forms::TextBox model;
    // Both texts, of 3 and 10 characters, are longer than the limit of 2 and must still be shown
    // in full.
    model.maxTypedLength = 2;
    model.text = "100";
    TextBoxAdapter adapter(model, &parent);
    QStringList edits;
    adapter.onEdited([&](const std::string& text) { edits << QString::fromStdString(text); });
    QCOMPARE(adapter.widget()->text(), QStringLiteral("100"));
    model.text = "No Savings";
    adapter.refresh();
    QCOMPARE(adapter.widget()->text(), QStringLiteral("No Savings"));
    // If refresh() called the handler, the program's own output would be taken for user input.
    QVERIFY(edits.isEmpty());

    // The user can still delete from a box that is over its limit.
    parent.show();
    adapter.widget()->setFocus();
    // Puts the cursor behind the last character with nothing selected, so Backspace removes only
    // the final s.
    adapter.widget()->end(false);
    QTest::keyClick(adapter.widget(), Qt::Key_Backspace);
    QCOMPARE(adapter.widget()->text(), QStringLiteral("No Saving"));
    QCOMPARE(edits, QStringList{QStringLiteral("No Saving")});
}

void AdaptersTest::userEditsReachTheHandlerAlreadyLimited()
{
    QWidget parent;
    forms::TextBox model;
    model.maxTypedLength = 3;
    TextBoxAdapter adapter(model, &parent);
    QStringList edits;
    adapter.onEdited([&](const std::string& text) {
        edits << QString::fromStdString(text);
        // Writes the edit back to the model, so model and box agree afterwards.
        model.text = text;
    });
    parent.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("87654"));
    QTest::keyClick(adapter.widget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(adapter.widget(), QStringLiteral("1"));
    // The paste arrives cut to 3 characters. The 1 finds the box full and changes nothing, so the
    // handler must not be called a second time.
    QCOMPARE(edits, QStringList{QStringLiteral("876")});
    QCOMPARE(model.text, std::string("876"));
}

PROGRAM_TEST_MAIN(AdaptersTest)
#include "adapters_test.moc"
