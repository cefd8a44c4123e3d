#include "screens/comparison_screen.h"

namespace screens {

// Placeholder window logic until the screens land: registers the form only.
ComparisonScreen::ComparisonScreen(engine::Session& session, engine::SystemKind kind)
    : session_(session), form_(MakeComparisonForm(kind))
{
}

ComparisonScreen::~ComparisonScreen()
{
    unload();
}

forms::WindowId ComparisonScreen::windowId() const
{
    return form_.kind == engine::SystemKind::Fan ? forms::WindowId::FanPrg
                                                 : forms::WindowId::PumpPrg;
}

void ComparisonScreen::makeCurrent()
{
    session_.state.program.CurrentSystemKind = form_.kind;
}

void ComparisonScreen::load()
{
    (form_.kind == engine::SystemKind::Fan ? session_.FanPrg : session_.PumpPrg) = &form_;
    makeCurrent();
    loaded_ = true;
}

void ComparisonScreen::clickPicture(int) {}
void ComparisonScreen::clickText(int) {}
void ComparisonScreen::editText(int box, const std::string& text)
{
    if (box >= 2 && box <= 24) {
        form_.Text[box].text = text;
    }
}
void ComparisonScreen::pickList1(int) {}
void ComparisonScreen::pickList2(int) {}
void ComparisonScreen::clickOption(int) {}
void ComparisonScreen::clickCommand5() {}
void ComparisonScreen::clickMnuReset() {}
void ComparisonScreen::clickMnuComments() {}
void ComparisonScreen::clickMnuExit() {}
void ComparisonScreen::clickMnuCalculate() {}
void ComparisonScreen::clickMnuReport() {}
void ComparisonScreen::clickMnuHelp() {}
void ComparisonScreen::clickMnuBack(int) {}
void ComparisonScreen::tickTimer1() {}
void ComparisonScreen::tickTimer2() {}
void ComparisonScreen::keyDown(int) {}
void ComparisonScreen::closeBox() {}

void ComparisonScreen::unload()
{
    if (!loaded_) {
        return;
    }
    form_.Timer1.enabled = false;
    form_.Timer2.enabled = false;
    auto& slot = form_.kind == engine::SystemKind::Fan ? session_.FanPrg : session_.PumpPrg;
    if (slot == &form_) {
        slot = nullptr;
    }
    loaded_ = false;
}

} // namespace screens
