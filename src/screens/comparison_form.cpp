/*
 * Builds the starting state of a comparison form for one system kind: sizes, colours, artwork,
 * alignment, typing limits and menu captions. Fan and pump share the code and differ only where
 * `fan` picks a value. Nothing outside the returned form is changed, and a later load of the
 * screen replaces some of these values.
 */
#include "screens/comparison_form.h"

namespace screens {

using forms::Align;

ComparisonForm MakeComparisonForm(engine::SystemKind kind)
{
    ComparisonForm f;
    f.kind = kind;
    const bool fan = kind == engine::SystemKind::Fan;
    f.window.rect = fan ? forms::Rect{0, 0, 12885, 8775} : forms::Rect{0, 0, 12630, 9075};
    f.window.backColor = forms::kScreenGrey;

    f.lblText1.bold = true;
    f.lblText1.wordWrap = true;
    f.lblText1.foreColor = forms::kBlue;

    f.Picture4.handCursor = fan;
    f.Picture7.handCursor = false;
    f.Picture1.picture = forms::Artwork::AcDrive;
    f.Picture2.picture = forms::Artwork::Motor;
    f.Picture3.picture = fan ? forms::Artwork::FanSystem : forms::Artwork::PumpSystem;
    f.Picture4.picture = forms::Artwork::ProfileGraph;
    f.Picture5.picture = forms::Artwork::Money;
    f.Picture7.picture = forms::Artwork::Logo;
    f.Picture8.picture = forms::Artwork::Clock;

    f.Picture6.visible = false;
    f.Picture6.backColor = forms::kLightGrey;
    f.Picture6.rect.width = fan ? 1155 : 1150;
    f.Picture6.rect.height = 2700;
    // The pump's lists are inset by 30 and 50: List1 then ends at 1125 of the panel's width of
    // 1150 and at 2615 of its height of 2700.
    const int listLeft = fan ? 0 : 30;
    const int listTop = fan ? 0 : 50;
    f.List1.rect = {listLeft, listTop, 1095, 2565};
    f.List1.backColor = forms::kWhite;
    f.List1.foreColor = forms::kBlack;
    f.List2.rect = {listLeft, listTop, 855, 1005};
    f.List2.backColor = forms::kNavy;
    f.List2.foreColor = forms::kCyan;

    // Centred first, then overridden: boxes 2 to 4 and 13 to 22 turn right-aligned below, which
    // leaves 5 to 12, 23 and 24 centred. Run after them, this loop would undo both.
    for (int n = 2; n <= 24; ++n) {
        f.Text[n].align = Align::Center;
    }
    for (int n : {2, 3, 4}) {
        f.Text[n].align = Align::Right;
    }
    for (int n = 13; n <= 22; ++n) {
        f.Text[n].align = Align::Right;
    }
    f.Text[7].maxTypedLength = 4;
    f.Text[10].maxTypedLength = 2;
    f.Text[11].maxTypedLength = 4;
    f.Text[12].maxTypedLength = 3;
    // Boxes 13 and 18 take three characters, enough for 100; the boxes that follow each of them
    // take two, so 99 is their largest whole number.
    f.Text[13].maxTypedLength = 3;
    for (int n = 14; n <= 17; ++n) {
        f.Text[n].maxTypedLength = 2;
    }
    f.Text[18].maxTypedLength = 3;
    for (int n = 19; n <= 22; ++n) {
        f.Text[n].maxTypedLength = 2;
    }
    f.Text[23].maxTypedLength = 10;
    f.Text[24].maxTypedLength = 10;

    f.Label[2].foreColor = forms::kRed;
    f.Label[2].underline = true;
    f.profileRule.color = forms::kRed;
    f.savingsRule.color = forms::kRed;
    f.unitsRule.color = forms::kBlack;

    f.Option4.visible = !fan;
    // Selected for both kinds, although the fan form hides both Option4 and Option5.
    f.Option4.value = true;
    f.Option5.visible = !fan;

    f.Command5.caption = "Calculate";
    // The Calculate button starts hidden, and the Calculate, Report and Back menus start disabled;
    // other code has to turn them on.
    f.Command5.visible = false;
    f.Timer2.intervalMs = 500;

    f.mnufunctions.caption = "&Functions";
    f.mnudemofile.visible = false;
    f.mnucalculate.enabled = false;
    f.mnureport.caption = "&Report";
    f.mnureport.enabled = false;
    f.mnuback.caption = "&Back";
    f.mnuback.enabled = false;
    f.mnudrveff.caption = "&Drive Efficiency";
    f.mnumotor.caption = "&Motor Entry";
    // The ampersand marks the access key, here S for both kinds.
    f.mnusystem.caption = fan ? "Fan &System" : "Pump &System";
    f.mnuprofile.caption = "&Profile";
    f.mnuophours.caption = "&Operating Hours";
    f.mnucosts.caption = "&Costs";
    return f;
}

} // namespace screens
