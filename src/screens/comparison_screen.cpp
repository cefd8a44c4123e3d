/*
 * Runs the window logic for both the fan and the pump screen, forwarding each window event to the
 * entry, calculation, report, help or tutorial code with the shared session and this object's own
 * form. load() registers the form in the session and sets the starting state, while unload() takes
 * the registration back. Between the two, loaded_ guards the handlers that must ignore late
 * events. Exit and the close box share one shutdown path, which ends in unload() before the host
 * is asked to close the window.
 */
#include "screens/comparison_screen.h"

#include "calculate/calculate.h"
#include "entry/entry.h"
#include "program/screen_variant.h"
#include "program/stages.h"
#include "program/status_line.h"
#include "screens/help_pages.h"
#include "screens/report_command.h"
#include "screens/screen_init.h"
#include "screens/tutorial.h"
#include "screens/units_reset.h"

namespace screens {

// Builds the form for the given kind but leaves the session untouched; the form is not registered
// until load().
ComparisonScreen::ComparisonScreen(program::Session& session, engine::SystemKind kind)
    : session_(session), form_(program::MakeComparisonForm(kind))
{
}

ComparisonScreen::~ComparisonScreen()
{
    // Keeps the session from holding a pointer into a destroyed form; after an earlier unload()
    // this only switches the timers off again.
    unload();
}

forms::WindowId ComparisonScreen::windowId() const
{
    return program::VariantOf(form_.kind).screenWindow;
}

void ComparisonScreen::makeCurrent()
{
    session_.state.program.CurrentSystemKind = form_.kind;
}

// Returns a reference to the session's pointer itself, so load() can set it and unload() can clear
// it. Any kind other than Fan uses PumpPrg.
program::ComparisonForm*& ComparisonScreen::sessionSlot()
{
    return form_.kind == engine::SystemKind::Fan ? session_.FanPrg : session_.PumpPrg;
}

void ComparisonScreen::load()
{
    program::Session& s = session_;
    sessionSlot() = &form_;
    loaded_ = true;

    form_.window.caption = s.msg.*program::VariantOf(form_.kind).windowCaption;
    s.state.profile.ProfilePointsLeft = 1;
    form_.Picture6.visible = false;
    form_.List1.visible = false;
    form_.List2.visible = false;
    makeCurrent();
    InitComparisonScreen(s, form_);
    form_.mnuback.enabled = false;
    s.state.program.CommentsOff = 1;

    forms::CentreOnScreen(form_.window, s.platform);

    program::TutorialState& t = s.state.tutorial;
    // Outside the tutorial, every stage is open at once and load() ends here. Otherwise it goes on
    // to step 1 with all stages locked and Timer1 ticking every 1000 ms, each tick reaching
    // TutorialTick through tickTimer1().
    if (t.TutorialMode == 0) {
        program::ClearStageWaits(t);
        program::UnlockAllStages(t);
        return;
    }
    t.CurrentTutorialStep = 1;
    form_.Label[5].foreColor = forms::kBlack;
    form_.Timer1.intervalMs = 1000;
    form_.Timer1.enabled = true;
    program::LockAllStages(t);
    form_.mnuback.enabled = false;
}

void ComparisonScreen::clickPicture(int picture)
{
    entry::ClickPicture(session_, form_, picture);
}

void ComparisonScreen::clickText(int box)
{
    entry::ClickText(session_, form_, box);
}

void ComparisonScreen::editText(int box, const std::string& text)
{
    // A disabled box takes no typing.
    if (box >= 2 && box <= 24 && form_.Text[box].enabled) {
        // The range test comes first in the condition, so box 1 or 25 is dropped before Text is
        // indexed.
        form_.Text[box].text = text;
    }
}

// A list event can still arrive after Exit has closed the screen.
void ComparisonScreen::pickList1(int row)
{
    if (loaded_) {
        entry::PickList1(session_, form_, row);
    }
}

void ComparisonScreen::pickList2(int row)
{
    if (loaded_) {
        entry::PickList2(session_, form_, row);
    }
}

void ComparisonScreen::clickOption(int option)
{
    ClickUnitOption(session_, form_, option);
}

void ComparisonScreen::clickCommand5()
{
    calculate::RunCalculation(session_, form_);
}

void ComparisonScreen::mouseMoveOver(HoverControl control)
{
    if (loaded_) {
        MouseMoveOver(session_, form_, control);
    }
}

void ComparisonScreen::clickMnuHelp()
{
    program::CloseValueLists(session_, form_);
    ShowHelpPages(session_, form_);
}

void ComparisonScreen::clickMnuReset()
{
    ResetCommand(session_, form_);
}

void ComparisonScreen::clickMnuComments()
{
    ToggleComments(session_, form_);
}

void ComparisonScreen::clickMnuExit()
{
    closeScreen();
}

void ComparisonScreen::clickMnuCalculate()
{
    calculate::RunCalculation(session_, form_);
}

void ComparisonScreen::clickMnuReport()
{
    ReportCommand(session_, form_);
}

void ComparisonScreen::clickMnuBack(int item)
{
    ChooseTutorialStep(session_.state.tutorial, form_, item);
}

void ComparisonScreen::tickTimer1()
{
    TutorialTick(session_, form_);
}

void ComparisonScreen::tickTimer2()
{
    UnitsBlinkTick(form_);
}

void ComparisonScreen::keyDown(int key)
{
    if (key == forms::kKeyEscape) {
        session_.platform.endProgram();
    }
}

void ComparisonScreen::closeBox()
{
    closeScreen();
}

void ComparisonScreen::closeScreen()
{
    // A second close request, such as the close box after Exit, finds loaded_ false and does not
    // clear the records again.
    if (!loaded_) {
        return;
    }
    program::Session& s = session_;
    // The report window reads this screen and re-arms its timer as it closes,
    // so it goes first and the timers stop after it.
    s.platform.closeWindow(program::VariantOf(form_.kind).reportWindow);
    program::ClearSavingsAndCloseLists(s, form_);
    s.platform.showWindow(forms::WindowId::Disclaimer);
    ClearAllData(s, form_);
    program::ClearStageWaits(s.state.tutorial);
    form_.Timer1.enabled = false;
    form_.Timer2.enabled = false;
    // Unregistered before the host closes the window, which may destroy this.
    unload();
    // The window id is worked out before the call starts, and no member is used after it, so the
    // object may be gone when it returns.
    s.platform.closeWindow(windowId());
}

void ComparisonScreen::unload()
{
    // The timers stop even when the form was not loaded; the rest runs once per load.
    form_.Timer1.enabled = false;
    form_.Timer2.enabled = false;
    if (!loaded_) {
        return;
    }
    program::ComparisonForm*& slot = sessionSlot();
    // Clears the slot only if it still points to this form, so another screen of the same kind
    // that registered later keeps its place.
    if (slot == &form_) {
        slot = nullptr;
    }
    loaded_ = false;
}

} // namespace screens
