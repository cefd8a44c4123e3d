/*
 * Runs a report window from load to exit for either system kind. load() resets the saved flag,
 * sets the captions and fills the form; after that the clicks on save and print pass the form on
 * to RequestReportSave and PrintReport. The loaded_ flag guards the button handlers, so they do
 * nothing before load() or after unload().
 */
#include "reports/summary_report.h"

#include "program/screen_variant.h"
#include "program/stages.h"
#include "reports/report_save.h"

namespace reports {

SummaryReport::SummaryReport(program::Session& session, engine::SystemKind kind)
    : session_(session), form_(MakeReportForm(kind))
{
}

SummaryReport::~SummaryReport()
{
    unload();
}

forms::WindowId SummaryReport::windowId() const
{
    return program::VariantOf(form_.kind).reportWindow;
}

// Null while that screen is closed, so callers must test it.
program::ComparisonForm* SummaryReport::screenForm() const
{
    return form_.kind == engine::SystemKind::Fan ? session_.FanPrg : session_.PumpPrg;
}

void SummaryReport::load()
{
    program::Session& s = session_;
    loaded_ = true;
    s.state.program.ReportSaved = 0;
    form_.Command1.caption = s.msg.MsgReportExitCaption;
    form_.Command2.caption = "&" + s.msg.MsgReportSaveCaption;
    fill();
    form_.window.caption = s.msg.MsgReportCaption;
    form_.Label3.caption = noteText();
    if (s.state.tutorial.TutorialMode == 0) {
        return;
    }
    program::ReportWindowRearm(s);
    const forms::ScreenSize screen = s.platform.screenSize();
    // In the tutorial the designed place gives way to the centre: on a screen 28800 twips wide,
    // the 12870 wide fan window starts at 7965.
    form_.window.rect.left = (screen.widthTwips - form_.window.rect.width) / 2;
    form_.window.rect.top = (screen.heightTwips - form_.window.rect.height) / 2;
}

void SummaryReport::clickCommand1()
{
    if (!loaded_) {
        return;
    }
    program::Session& s = session_;
    // Looked up before closing, since members may be gone afterwards; past closeWindow only these
    // locals and the session are used.
    const bool screenOpen = screenForm() != nullptr;
    const forms::WindowId screen = program::VariantOf(form_.kind).screenWindow;
    // Unloaded before the host closes the window, which may destroy this.
    unload();
    s.platform.closeWindow(windowId());
    // Showing a closed screen would open it anew.
    if (screenOpen) {
        s.platform.showWindow(screen);
    }
    program::ReportWindowRearm(s);
}

void SummaryReport::clickSaveFile()
{
    if (loaded_) {
        RequestReportSave(session_, form_, reportFileName_);
    }
}

void SummaryReport::clickPrint()
{
    if (loaded_) {
        PrintReport(session_, form_);
    }
}

void SummaryReport::keyDown(int key)
{
    if (key == forms::kKeyEscape) {
        session_.platform.endProgram();
    }
}

void SummaryReport::closeBox()
{
    clickCommand1();
}

void SummaryReport::unload()
{
    loaded_ = false;
}

} // namespace reports
