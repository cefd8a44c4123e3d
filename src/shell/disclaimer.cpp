/*
 * Runs the start screen from its loading to the end of the program. The constructor sets the
 * designed sizes; load() then adds the texts, starts the timer that raises the disclaimer question
 * and matches the menu to the open screens. The menu actions reach other windows through
 * session_.platform, and the session's FanPrg and PumpPrg pointers decide which comparison screen
 * may open. An answer other than Yes ends the program at the disclaimer but keeps it running at
 * the exit question.
 */
#include "shell/disclaimer.h"

#include "shell/placement.h"

namespace shell {

namespace {

constexpr int kLoadedHeight = 7800;
constexpr int kImageTop = 100;

} // namespace

Disclaimer::Disclaimer(program::Session& session) : session_(session)
{
    Form& f = form_;
    f.window.rect = {0, 0, 8430, 6915};
    f.window.backColor = forms::kGrey;
    f.Image1 = Picture(forms::Artwork::StartPicture, true, {0, 0, 7920, 6690});
    f.Timer1 = {1000, false};
    f.mnuhelp.caption = "&Help";
    f.works.caption = "How it works";
}

void Disclaimer::load()
{
    loaded_ = true;
    Form& f = form_;
    // The centring takes the designed height; the window then grows downwards.
    CentreOnScreen(f.window, session_.platform);
    // With the constructor's widths the left edge is (8430 - 7920) / 2 = 255.
    f.Image1.rect.left = (f.window.rect.width - f.Image1.rect.width) / 2;
    f.Image1.rect.top = kImageTop;
    f.window.rect.height = kLoadedHeight;
    applyStartScreenTexts();
    f.Timer1.enabled = true;
    followOpenScreens();
}

void Disclaimer::unload()
{
    form_.Timer1.enabled = false;
    loaded_ = false;
}

void Disclaimer::applyStartScreenTexts()
{
    const catalogue::MessageCatalogue& msg = session_.msg;
    form_.window.caption = msg.MsgStartCaption;
    form_.Continue.caption = msg.MsgMenuProgram;
    form_.Fan.caption = msg.MsgCaptionFan;
    form_.Pump.caption = msg.MsgCaptionPump;
    form_.About.caption = msg.MsgMenuAbout;
    form_.XIT.caption = msg.MsgMenuExit;
}

void Disclaimer::askDisclaimerAcceptance()
{
    // The timer stops before the box opens, so the question comes once for each load().
    form_.Timer1.enabled = false;
    const forms::Answer answer = session_.dialogs.messageBox(
        session_.msg.MsgDisclaimerText, "Continue with Energy Comparison Program",
        forms::BoxStyle::QuestionYesNo);
    if (answer != forms::Answer::Yes) {
        session_.platform.endProgram();
    }
}

void Disclaimer::followOpenScreens()
{
    form_.Fan.enabled = session_.PumpPrg == nullptr;
    form_.Pump.enabled = session_.FanPrg == nullptr;
}

void Disclaimer::openFanScreen()
{
    openScreen(engine::SystemKind::Fan);
}

void Disclaimer::openPumpScreen()
{
    openScreen(engine::SystemKind::Pump);
}

void Disclaimer::openScreen(engine::SystemKind kind)
{
    const bool fan = kind == engine::SystemKind::Fan;
    // The flags may date from before a screen was opened or closed, so they are refreshed before
    // the test. A blocked kind then returns with the tutorial state untouched.
    followOpenScreens();
    if (!(fan ? form_.Fan : form_.Pump).enabled) {
        return;
    }
    session_.state.tutorial.TutorialMode = 1;
    session_.state.program.CommentsOff = 0;
    session_.platform.showWindow(fan ? forms::WindowId::FanPrg : forms::WindowId::PumpPrg);
    followOpenScreens();
}

void Disclaimer::exitFromStartScreen()
{
    // The Exit menu asks to close the window as the program itself does.
    confirmProgramExit(forms::CloseReason::Program);
}

void Disclaimer::openMethodExplanation()
{
    // The start screen stays disabled until HowWork::leaveMethodExplanation enables it again.
    session_.platform.enableWindow(forms::WindowId::Disclaimer, false);
    session_.platform.showWindow(forms::WindowId::HowWork);
}

void Disclaimer::openAboutBox()
{
    session_.platform.showWindow(forms::WindowId::Author00);
}

bool Disclaimer::confirmProgramExit(forms::CloseReason reason)
{
    const std::string text =
        reason == forms::CloseReason::CloseBox
            ? forms::Paragraphs({"Do you really want to close this form?",
                                 "Closing this form will also exit the program."})
            : std::string("Do you really want to exit this program?");
    const forms::Answer answer = session_.dialogs.messageBox(text, session_.msg.MsgStartCaption,
                                                             forms::BoxStyle::QuestionYesNo);
    if (answer != forms::Answer::Yes) {
        return false;
    }
    session_.platform.endProgram();
    return true;
}

void Disclaimer::quitOnFunctionKey(int key)
{
    // F9 ends the program at once, without the question that confirmProgramExit asks.
    if (key == forms::kKeyF9) {
        session_.platform.endProgram();
    }
}

} // namespace shell
