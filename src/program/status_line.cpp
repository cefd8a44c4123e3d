/*
 * Handles the status label, the value lists and the unit flags of a comparison screen. StatusText
 * is only a stored text: it reaches the label through ShowStatusText, so a step that changes it
 * must call that to have it seen.
 */
#include "program/status_line.h"

#include "engine/value.h"
#include "program/comparison_form.h"

namespace program {

bool MetricOrUkSelected(const ComparisonForm& f)
{
    // False for US as well as for no choice at all.
    return f.Option1.value || f.Option2.value;
}

void ShowStatusText(const ProgramState& p, ComparisonForm& f)
{
    f.lblText1.foreColor = forms::kBlue;
    f.lblText1.caption = p.StatusText;
}

void ShowValueList(ComparisonForm& f)
{
    // Emptied before it is shown, so the entries must be added after this call.
    f.List1.clear();
    f.Picture6.rect.height = 2700;
    f.List1.visible = true;
    f.Picture6.visible = true;
}

void ClearValueList(ComparisonForm& f)
{
    f.List1.clear();
}

void CloseValueLists(Session& s, ComparisonForm& f)
{
    // The label keeps what it shows until the next ShowStatusText.
    s.state.program.StatusText = s.msg.MsgHintIdle;
    f.List1.visible = false;
    f.List1.clear();
    f.List2.visible = false;
    f.List2.clear();
    f.Picture6.visible = false;
}

void ClearSavingsAndCloseLists(Session& s, ComparisonForm& f)
{
    f.Text[kSavingsVsMethodABox].text.clear();
    f.Text[kSavingsVsMethodBBox].text.clear();
    CloseValueLists(s, f);
}

void EnsureUnitsChosen(Session& s, const ComparisonForm& f)
{
    ProgramState& p = s.state.program;
    if (f.Option1.value || f.Option2.value || f.Option3.value) {
        // Written only when an option is set; the warning below leaves UnitsChosen as it was.
        p.UnitsChosen = 1;
        return;
    }
    std::string first;
    // The two wordings alternate: the first warning shows MsgNoUnitsText1, the second the Alt
    // text, the third MsgNoUnitsText1 again.
    if (p.UnitsWarningRepeat == 1) {
        first = s.msg.MsgNoUnitsText1Alt;
        p.UnitsWarningRepeat = 0;
    } else {
        first = s.msg.MsgNoUnitsText1;
        p.UnitsWarningRepeat = 1;
    }
    s.dialogs.messageBox(forms::Paragraphs({first, s.msg.MsgNoUnitsText2, s.msg.MsgNoUnitsText3}),
                         s.msg.MsgNoUnitsTitle, forms::BoxStyle::Exclamation);
}

void ClearUnitChoice(ProgramState& p)
{
    p.UnitsMetric = 0;
    p.UnitsUK = 0;
    p.UnitsUS = 0;
    p.UnitCode.clear();
    p.UnitsChosen = 0;
    // The next warning starts with the first wording again.
    p.UnitsWarningRepeat = 0;
}

std::string TimeTotalText(Session& s, double total, const std::string& verdict)
{
    return forms::Paragraphs(
        {s.msg.MsgTimePercentEquals + engine::NumberText(total) + s.msg.MsgTimePercentSign,
         verdict});
}

} // namespace program
