/*
 * Switches the status line between a grey hint and the blue instruction as the mouse moves over a
 * comparison screen. MouseMoveOver looks the control up in a table: a control with a row goes to
 * ShowHint, and one without goes to RestoreStatusLine. The label's colour and one flag per hint
 * remember what is showing, so repeated moves over the same control do not write the label again.
 */
#include "screens/hover_hints.h"

#include <array>

namespace screens {

namespace {

using catalogue::MessageCatalogue;
using program::ComparisonForm;
using program::ProgramState;

// A control that is hidden or disabled gets no mouse moves.
template <auto Control> bool TakesMouse(const ComparisonForm& f)
{
    return (f.*Control).visible && (f.*Control).enabled;
}

struct Hint {
    HoverControl control;
    // A plain function pointer lets one table serve controls of whatever type the form gives them.
    bool (*takesMouse)(const ComparisonForm&);
    int ProgramState::*shown;
    catalogue::CatalogueText fan;
    catalogue::CatalogueText pump;
};

// A control missing from this table counts as a restoring one. Both text columns are needed even
// where the screens agree; only Picture3 has different hints for fan and pump.
constexpr std::array<Hint, 10> kHints{{
    {HoverControl::Picture1, &TakesMouse<&ComparisonForm::Picture1>,
     &ProgramState::HintShownPicture1, &MessageCatalogue::MsgHintDrive,
     &MessageCatalogue::MsgHintDrive},
    {HoverControl::Picture2, &TakesMouse<&ComparisonForm::Picture2>,
     &ProgramState::HintShownPicture2, &MessageCatalogue::MsgHintMotor,
     &MessageCatalogue::MsgHintMotor},
    {HoverControl::Picture3, &TakesMouse<&ComparisonForm::Picture3>,
     &ProgramState::HintShownPicture3, &MessageCatalogue::MsgHintSystemFan,
     &MessageCatalogue::MsgHintSystemPump},
    {HoverControl::Picture4, &TakesMouse<&ComparisonForm::Picture4>,
     &ProgramState::HintShownPicture4, &MessageCatalogue::MsgHintProfile,
     &MessageCatalogue::MsgHintProfile},
    {HoverControl::Picture5, &TakesMouse<&ComparisonForm::Picture5>,
     &ProgramState::HintShownPicture5, &MessageCatalogue::MsgHintCost,
     &MessageCatalogue::MsgHintCost},
    {HoverControl::Picture8, &TakesMouse<&ComparisonForm::Picture8>,
     &ProgramState::HintShownPicture8, &MessageCatalogue::MsgHintHours,
     &MessageCatalogue::MsgHintHours},
    {HoverControl::Option1, &TakesMouse<&ComparisonForm::Option1>, &ProgramState::HintShownOption1,
     &MessageCatalogue::MsgHintMetric, &MessageCatalogue::MsgHintMetric},
    {HoverControl::Option2, &TakesMouse<&ComparisonForm::Option2>, &ProgramState::HintShownOption2,
     &MessageCatalogue::MsgHintUK, &MessageCatalogue::MsgHintUK},
    {HoverControl::Option3, &TakesMouse<&ComparisonForm::Option3>, &ProgramState::HintShownOption3,
     &MessageCatalogue::MsgHintUS, &MessageCatalogue::MsgHintUS},
    {HoverControl::Command5, &TakesMouse<&ComparisonForm::Command5>,
     &ProgramState::HintShownCommand5, &MessageCatalogue::MsgHintCalculate,
     &MessageCatalogue::MsgHintCalculate},
}};

void ShowHint(program::Session& s, ComparisonForm& f, const Hint& hint)
{
    // While a value list is open the label and the flags both stay as they are.
    if (f.List1.visible || f.List2.visible) {
        return;
    }
    ProgramState& p = s.state.program;
    // Mouse moves arrive in streams, so a hint already in the label is not written again.
    if (p.*hint.shown == 1) {
        return;
    }
    f.lblText1.foreColor = forms::kGrey;
    f.lblText1.caption = s.msg.*(f.kind == engine::SystemKind::Fan ? hint.fan : hint.pump);
    // The clearing must come first, since it also zeroes this hint's own flag. After a move from
    // Picture1 to Picture2 only HintShownPicture2 is 1.
    ClearHoverFlags(p);
    p.*hint.shown = 1;
}

} // namespace

void MouseMoveOver(program::Session& s, ComparisonForm& f, HoverControl control)
{
    for (const Hint& hint : kHints) {
        if (hint.control == control) {
            // A hint control that is hidden or disabled ends the search without restoring the
            // instruction.
            if (hint.takesMouse(f)) {
                ShowHint(s, f, hint);
            }
            return;
        }
    }
    // The surface, the status line, the logo, the panel and its lists.
    RestoreStatusLine(s, f);
}

void RestoreStatusLine(program::Session& s, ComparisonForm& f)
{
    // Blue stands for "the instruction is showing". A StatusText changed while the label is blue
    // therefore does not reach the screen through this function.
    if (f.lblText1.foreColor == forms::kBlue) {
        return;
    }
    f.lblText1.foreColor = forms::kBlue;
    f.lblText1.caption = s.state.program.StatusText;
    ClearHoverFlags(s.state.program);
}

void ClearHoverFlags(ProgramState& p)
{
    for (const Hint& hint : kHints) {
        p.*hint.shown = 0;
    }
}

} // namespace screens
