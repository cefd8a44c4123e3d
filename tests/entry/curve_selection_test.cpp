/*
 * Exercises the curve selection from the keystroke up to the stored exponents. The first half
 * drives the one-value dialog alone: its key filter, its accepted range, its focus handling and
 * its layout. The second half clicks Picture3 on the form, where a Yes/No question may open that
 * dialog and the motor power question normally follows. Answers and dialog scripts are queued
 * before the click, because the whole exchange runs inside ClickPicture; the boxes shown and the
 * stored inputs are examined afterwards.
 */
#include <optional>
#include <string>

#include "entry/in_box.h"
#include "entry_fixture.h"
#include "program/comparison_form.h"

namespace {

using engine::SystemKind;
using engine::Value;
using entry_testing::EntryFixture;
using entry_testing::Units;
using forms::Answer;
using forms::BoxStyle;

// Written out in full instead of being taken from h.msg, so that a changed message text makes the
// tests fail.
const std::string kFanCurveQuestion = "You can select the fan curve or use the default curve. "
                                      "Click on [Yes] to select or [No] for default.";
const std::string kFanPowerQuestion =
    "You can enter the efficiency of the fan or calculate the brake(HP/kW) of the motor by "
    "entering maximum flow and maximum pressure.\n\nClick on the [No] button if you want to "
    "enter the fan efficiency only.";
const std::string kPumpPowerQuestion =
    "You can enter the efficiency of the pump or calculate the brake(HP/kW) of the motor by "
    "entering maximum flow and maximum pressure.\n\nClick on the [No] button if you want to "
    "enter the pump efficiency only.";

// Drops the result of each key press, so refused characters vanish silently. A test that depends
// on the exact text has to check it after typing.
void Type(forms::OneValueDialog& d, const std::string& keys)
{
    for (char c : keys) {
        d.keyPressText1(c);
    }
}

// One key press on a prepared box: the text and selection before it, the key, whether the filter
// lets it through, and the text that must stand there afterwards.
struct KeyCase {
    const char* text;
    int selStart;
    int selLength;
    char key;
    bool taken;
    const char* after;
};

const KeyCase kKeyCases[] = {
    // Digits replace the selection.
    {"120", 0, 3, '1', true, "1"},
    {"1", 1, 0, '5', true, "15"},
    {"15", 2, 0, '0', true, "150"},
    {"150", 1, 1, '2', true, "120"},
    // Three typed characters at most.
    {"150", 3, 0, '0', false, "150"},
    {"-99", 3, 0, '9', false, "-99"},
    {"1.5", 3, 0, '5', false, "1.5"},
    // One point at most, wherever it stands, also inside the selection.
    {"15", 2, 0, '.', true, "15."},
    {"1.5", 3, 0, '.', false, "1.5"},
    {"1.5", 0, 3, '.', false, "1.5"},
    // A minus only first, and only once.
    {"", 0, 0, '-', true, "-"},
    {"5", 0, 0, '-', true, "-5"},
    {"5", 1, 0, '-', false, "5"},
    {"-5", 0, 0, '-', false, "-5"},
    {"-5", 0, 2, '-', false, "-5"},
    // Backspace deletes the selection or the character before the caret.
    {"150", 3, 0, '\b', true, "15"},
    {"150", 0, 3, '\b', true, ""},
    {"", 0, 0, '\b', true, ""},
    // Everything else is discarded: letters, blanks, signs, Enter, other bytes.
    {"12", 2, 0, 'a', false, "12"},
    {"12", 2, 0, ' ', false, "12"},
    {"12", 2, 0, '+', false, "12"},
    {"12", 2, 0, '\r', false, "12"},
    {"12", 2, 0, '\xC3', false, "12"},
    {"12", 2, 0, 'e', false, "12"},
};

using InBoxDialog = EntryFixture;

// Each case gets a fresh dialog, so no text or caret position carries over. The length limit
// counts what remains after the selection is replaced: in "150" with the 5 selected, typing 2
// gives "120", although the box was already full. The tests for a point and a minus look at the
// whole text instead, selected part included.
TEST_F(InBoxDialog, KeyFilter)
{
    open(SystemKind::Fan);
    for (const KeyCase& c : kKeyCases) {
        entry::InBox d(s);
        d.load();
        d.setText1(c.text);
        // Set after the text, because the positions refer to the new text.
        d.setSelection(c.selStart, c.selLength);
        // The key is printed as a number because Enter, backspace and the byte 0xC3 would be
        // unreadable in the failure message.
        EXPECT_EQ(d.keyPressText1(c.key), c.taken)
            << "\"" << c.text << "\" key " << static_cast<int>(c.key);
        EXPECT_EQ(d.text1().text, c.after)
            << "\"" << c.text << "\" key " << static_cast<int>(c.key);
    }
}

// Traced: 1 replaces the selected preset, x is dropped, 4 gives "14", the blank and the minus are
// dropped, 5 gives "145". The box is then full, so the point and the last 5 are refused.
TEST_F(InBoxDialog, PastedTextPassesTheSameFilter)
{
    open(SystemKind::Fan);
    entry::InBox d(s);
    d.load();
    d.gotFocusText1();
    Type(d, "1x4 -5.5");
    EXPECT_EQ(d.text1().text, "145");
    EXPECT_EQ(d.selectionStart(), 3);
    EXPECT_EQ(d.selectionLength(), 0);
}

struct OkCase {
    const char* typed;
    std::optional<double> accepted;
};

// Both limits are inside the range. Texts that are no number yet, such as "-", "." and the empty
// text, are refused like a number out of range.
const OkCase kOkCases[] = {
    {"100", 100},          {"150", 150},          {"120", 120},          {"99", std::nullopt},
    {"151", std::nullopt}, {"1.5", std::nullopt}, {"99.", std::nullopt}, {"12", std::nullopt},
    {"-12", std::nullopt}, {"-", std::nullopt},   {".", std::nullopt},   {"", std::nullopt},
};

TEST_F(InBoxDialog, OkAcceptsOnlyOneHundredToOneHundredFifty)
{
    open(SystemKind::Fan);
    for (const OkCase& c : kOkCases) {
        entry::InBox d(s);
        d.load();
        d.gotFocusText1();
        // Focus has selected the preset, so one backspace empties the box. Without it the case
        // with the empty text would confirm the preset 120 instead.
        d.keyPressText1('\b');
        Type(d, c.typed);
        // Makes sure the key filter let the whole text through; otherwise the OK button would be
        // tested with a different value.
        ASSERT_EQ(d.text1().text, c.typed);
        d.clickCommand1();
        EXPECT_EQ(d.acceptedValue(), c.accepted) << c.typed;
        EXPECT_EQ(d.isOpen(), !c.accepted.has_value()) << c.typed;
        if (!c.accepted) {
            // Refused silently: "120" again, selected, so a digit replaces it.
            EXPECT_EQ(d.text1().text, "120") << c.typed;
            EXPECT_EQ(d.selectionStart(), 0);
            EXPECT_EQ(d.selectionLength(), 3);
        }
    }
    // No refusal in the loop may have raised a message box.
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// Gaining the focus selects the text but must not put the preset back. After the second focus
// event "135" is still there, fully selected, and OK accepts it.
TEST_F(InBoxDialog, RegainingTheFocusKeepsTheTypedValue)
{
    open(SystemKind::Fan);
    entry::InBox d(s);
    d.load();
    EXPECT_EQ(d.text1().text, "120");
    d.gotFocusText1();
    Type(d, "135");
    d.gotFocusText1();
    EXPECT_EQ(d.text1().text, "135");
    EXPECT_EQ(d.selectionLength(), 3);
    d.clickCommand1();
    EXPECT_EQ(d.acceptedValue(), 135);
}

TEST_F(InBoxDialog, LayoutAndCentring)
{
    open(SystemKind::Fan);
    // Set before the dialog is created, because its position is worked out from the screen size:
    // 12000 by 9000 units at 15 per pixel. The halves are integer divisions, so the left edge is
    // 3075 / 2 = 1537.
    h.platform.screen = {800 * 15, 600 * 15};
    entry::InBox d(s);
    d.load();
    EXPECT_EQ(d.window().rect, (forms::Rect{(12000 - 8925) / 2, (9000 - 2370) / 2, 8925, 2370}));
    EXPECT_EQ(d.window().backColor, forms::kLightGrey);
    EXPECT_EQ(d.label1().rect, (forms::Rect{720, 120, 3615, 375}));
    EXPECT_EQ(d.text1().rect, (forms::Rect{4560, 120, 615, 375}));
    EXPECT_EQ(d.text1().align, forms::Align::Right);
    EXPECT_EQ(d.text1().maxTypedLength, 3);
    EXPECT_EQ(d.label2().rect, (forms::Rect{120, 600, 5055, 1215}));
    EXPECT_TRUE(d.label2().wordWrap);
    EXPECT_EQ(d.picture1().rect, (forms::Rect{5280, 120, 2520, 2085}));
    EXPECT_EQ(d.picture1().picture, forms::Artwork::FanCurveDiagram);
    EXPECT_EQ(d.command1().caption, "OK");
    EXPECT_EQ(d.command1().rect, (forms::Rect{7920, 1080, 855, 615}));
    // The diagram stops short of the OK button.
    EXPECT_LT(d.picture1().rect.left + d.picture1().rect.width, d.command1().rect.left);

    open(SystemKind::Pump);
    // The diagram depends on the system kind and is already chosen by the constructor; load() is
    // not called here.
    EXPECT_EQ(entry::InBox(s).picture1().picture, forms::Artwork::PumpCurveDiagram);
}

TEST_F(InBoxDialog, EscEndsTheProgramAtOnce)
{
    open(SystemKind::Fan);
    entry::InBox d(s);
    d.load();
    // An ordinary key first, to show that it is Esc and not just any key that ends the program.
    d.keyDown('A');
    EXPECT_EQ(h.platform.endProgramCalls, 0);
    d.keyDown(forms::kKeyEscape);
    EXPECT_EQ(h.platform.endProgramCalls, 1);
    EXPECT_TRUE(d.programEnded());
    EXPECT_FALSE(d.isOpen());
    EXPECT_FALSE(d.acceptedValue());
}

class CurveSelection : public EntryFixture {
  protected:
    // Compares the peak pressure and all three exponents with the given values. It also serves
    // after a new curve was accepted, with the new numbers passed in. The drive exponent must be 3
    // whatever curve is in force.
    void expectCurveUnchanged(double peak, double a, double b)
    {
        EXPECT_EQ(h.state.inputs.PeakPressurePct, Value(peak));
        EXPECT_EQ(h.state.inputs.CurveExponentMethodA, Value(a));
        EXPECT_EQ(h.state.inputs.CurveExponentMethodB, Value(b));
        EXPECT_EQ(h.state.inputs.CurveExponentDrive, Value(3));
    }
};

// The accepted 116 selects the exponents 1.02 and 2.04. The No to the motor power question then
// leads to the efficiency list, without asking for maximum flow and pressure.
TEST_F(CurveSelection, FanCurveFromTheDialogThenEfficiencyOnly)
{
    open(SystemKind::Fan);
    // A leftover from an earlier calculation, which must be gone when the efficiency list is
    // offered.
    f->Text[24].text = "1,000.";
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectOneValue([this](forms::OneValueDialog& d) {
        EXPECT_EQ(d.window().caption, "Fan Pressure - Full Closed Damper or Vane");
        EXPECT_EQ(d.label1().caption, "Enter a value from 100 to 150.");
        EXPECT_EQ(d.label2().caption, h.msg.MsgPeakPressureText1Fan +
                                          "\n\nThe value must be a percentage of the maximum "
                                          "pressure at rated flow at the maximum operating point.");
        EXPECT_EQ(d.text1().text, "120");
        EXPECT_EQ(d.selectionLength(), 3);
        Type(d, "116");
        d.clickCommand1();
    });
    h.dialogs.expectMessage(Answer::No);
    entry::ClickPicture(s, *f, 3);

    ASSERT_EQ(h.dialogs.shown.size(), 3U);
    expectBox(0, "Select Fan Curve", kFanCurveQuestion, BoxStyle::YesNo);
    EXPECT_EQ(box(1).kind, testing_support::BoxKind::OneValue);
    expectBox(2, "Calculate Motor Power rating", kFanPowerQuestion, BoxStyle::YesNo);
    expectCurveUnchanged(116, 1.02, 2.04);
    EXPECT_TRUE(h.state.scratch.InputTitle.empty());
    EXPECT_EQ(f->Text[24].text, "");
    expectOffered(program::StepFanPumpEfficiency,
                  "Select a value of fan efficiency from the list by clicking on that value.");
}

// The default curve and an accepted 120 share the peak value but not the exponents: method A goes
// from 0.92 to 0.97 while method B stays at 2.8. Confirming the preset is therefore not the same
// as answering No.
TEST_F(CurveSelection, PumpCurveAtOneHundredTwentyDiffersFromThePumpDefault)
{
    open(SystemKind::Pump, Units::Metric);
    expectCurveUnchanged(120, 0.92, 2.8);
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectOneValue([](forms::OneValueDialog& d) {
        EXPECT_EQ(d.window().caption, "Pump Head - Closed Throttle Position");
        d.clickCommand1(); // the preset 120
    });
    // Yes leads to the maximum flow list, where No would lead to the efficiency list. The prompt
    // names the unit chosen in open(), here LPM.
    h.dialogs.expectMessage(Answer::Yes);
    entry::ClickPicture(s, *f, 3);

    expectBox(0, "Select Pump Curve",
              "You can select the pump curve or use the default curve. Click on [Yes] to select "
              "or [No] for default.",
              BoxStyle::YesNo);
    expectBox(2, "Calculate Motor Power rating", kPumpPowerQuestion, BoxStyle::YesNo);
    expectCurveUnchanged(120, 0.97, 2.8);
    expectOffered(program::StepMaxFlow,
                  "Select a value of maximum flow in LPM from the list by clicking on that value.");
}

TEST_F(CurveSelection, ARefusedValueIsOfferedAgainUntilOneIsAccepted)
{
    open(SystemKind::Fan);
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectOneValue([](forms::OneValueDialog& d) {
        Type(d, "99");
        d.clickCommand1();
        // An ASSERT inside a lambda leaves only the lambda, so the checks after ClickPicture still
        // run.
        ASSERT_TRUE(d.isOpen());
        // The refusal has put back "120" and selected it, so these digits replace it and the box
        // reads "145".
        Type(d, "145");
        d.clickCommand1();
    });
    h.dialogs.expectMessage(Answer::No);
    entry::ClickPicture(s, *f, 3);
    expectCurveUnchanged(145, 0.47, 0.94);
    // Still three boxes: the second attempt took place in the same dialog and did not open another
    // one.
    ASSERT_EQ(h.dialogs.shown.size(), 3U);
    expectBox(0, "Select Fan Curve", kFanCurveQuestion, BoxStyle::YesNo);
    expectBox(2, "Calculate Motor Power rating", kFanPowerQuestion, BoxStyle::YesNo);
}

TEST_F(CurveSelection, ClosingTheDialogKeepsTheCurveAndGoesOnToTheMotorPowerQuestion)
{
    open(SystemKind::Fan);
    // An earlier choice, so that the checks can tell keeping the curve from storing a new one.
    h.state.inputs.PeakPressurePct = 130;
    h.state.inputs.CurveExponentMethodA = 0.77;
    h.state.inputs.CurveExponentMethodB = 1.54;
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectOneValue([](forms::OneValueDialog& d) {
        Type(d, "99");
        d.clickCommand1(); // refused: must not reach the band selection later
        d.closeBox();
    });
    h.dialogs.expectMessage(Answer::Yes);
    entry::ClickPicture(s, *f, 3);

    expectCurveUnchanged(130, 0.77, 1.54);
    expectBox(0, "Select Fan Curve", kFanCurveQuestion, BoxStyle::YesNo);
    expectBox(2, "Calculate Motor Power rating", kFanPowerQuestion, BoxStyle::YesNo);
    expectOffered(program::StepMaxFlow,
                  "Select a value of maximum flow in CFM from the list by clicking on that value.");
}

// Two boxes, not three: once the program has been ended, the motor power question must not appear,
// the curve stays as it was and no list opens.
TEST_F(CurveSelection, EscInTheDialogEndsTheProgramWithoutFurtherQuestions)
{
    open(SystemKind::Pump);
    h.dialogs.expectMessage(Answer::Yes);
    h.dialogs.expectOneValue([](forms::OneValueDialog& d) { d.keyDown(forms::kKeyEscape); });
    entry::ClickPicture(s, *f, 3);

    EXPECT_EQ(h.platform.endProgramCalls, 1);
    ASSERT_EQ(h.dialogs.shown.size(), 2U);
    expectBox(0, "Select Pump Curve", h.msg.MsgCurveQuestionPump, BoxStyle::YesNo);
    expectCurveUnchanged(120, 0.92, 2.8);
    EXPECT_FALSE(f->Picture6.visible);
}

// No means that the present curve is kept, not that it is reset: the 104 and its exponents from an
// earlier selection survive.
TEST_F(CurveSelection, NoToTheCurveQuestionKeepsAnEarlierChoice)
{
    open(SystemKind::Fan);
    h.state.inputs.PeakPressurePct = 104;
    h.state.inputs.CurveExponentMethodA = 1.27;
    h.state.inputs.CurveExponentMethodB = 2.55;
    h.dialogs.expectMessage(Answer::No);
    h.dialogs.expectMessage(Answer::No);
    entry::ClickPicture(s, *f, 3);

    expectBox(0, "Select Fan Curve", kFanCurveQuestion, BoxStyle::YesNo);
    expectBox(1, "Calculate Motor Power rating", kFanPowerQuestion, BoxStyle::YesNo);
    expectCurveUnchanged(104, 1.27, 2.55);
}

// Picture3 starts a chain of several entries. The stage must keep waiting, with the timer off,
// until the pick of the efficiency completes the chain; only then is the timer started, the stage
// locked and the wait cleared.
TEST_F(CurveSelection, TheSystemStageIsHandedOnOnlyByTheEfficiencyPick)
{
    open(SystemKind::Fan);
    waitFor(program::StageSystem);
    h.dialogs.expectMessage(Answer::No);
    h.dialogs.expectMessage(Answer::No);
    entry::ClickPicture(s, *f, 3);
    expectBox(0, "Select Fan Curve", kFanCurveQuestion, BoxStyle::YesNo);
    expectBox(1, "Calculate Motor Power rating", kFanPowerQuestion, BoxStyle::YesNo);
    EXPECT_FALSE(f->Timer1.enabled);
    EXPECT_EQ(h.state.tutorial.StageWaiting[program::StageSystem], 1);

    pick("80");
    EXPECT_TRUE(f->Timer1.enabled);
    EXPECT_EQ(h.state.tutorial.StageLocked[program::StageSystem], 1);
    EXPECT_EQ(h.state.tutorial.StageWaiting[program::StageSystem], 0);
}

} // namespace
