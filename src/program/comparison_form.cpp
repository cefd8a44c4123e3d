#include "program/comparison_form.h"

namespace program {

using forms::Align;
using forms::Rect;

namespace {

// Places in twips: on the window's client area, or inside Frame1 for the
// data table, or inside Picture6 for the lists.
struct Placement {
    Rect fan;
    Rect pump;
};

// Each entry gives the fan's place first and the pump's second, as left, top, width and height.
struct WindowPlaces {
    Placement lblText1{{120, 90, 4500, 990}, {120, 90, 4500, 990}};
    Placement Picture6{{120, 1200, 1155, 2700}, {120, 1200, 1150, 2700}};
    Placement Picture1{{1380, 1200, 1560, 3840}, {1380, 1200, 1560, 3840}};
    Placement Picture2{{4830, 150, 3000, 1905}, {4710, 150, 3000, 1905}};
    Placement Picture3{{8280, 120, 4350, 2670}, {8040, 120, 4350, 2670}};
    Placement Picture4{{9630, 2850, 3000, 2250}, {9390, 2940, 3000, 2250}};
    // Money above the clock on the fan screen, below it on the pump screen.
    Placement Picture5{{5160, 2220, 1980, 1320}, {5295, 3780, 1980, 1320}};
    // Picture5 and Picture8 swap their order between the screens but stay centred on one vertical
    // line: on the fan 5160 + 1980 / 2 and 5460 + 1380 / 2 are both 6150, on the pump both are
    // 6285. Move them together.
    Placement Picture8{{5460, 3660, 1380, 1380}, {5595, 2250, 1380, 1380}};
    Placement Frame1{{120, 5190, 9750, 2700}, {120, 5430, 9750, 2700}};
    Placement Label5{{10080, 5250, 2550, 240}, {10020, 5490, 2400, 240}};
    Placement unitsRule{{10080, 5520, 2550, 15}, {10020, 5760, 2400, 15}};
    Placement Option3{{10080, 5610, 720, 300}, {10020, 5850, 720, 300}};
    Placement Option2{{10860, 5610, 720, 300}, {10800, 5850, 720, 300}};
    Placement Option1{{11640, 5610, 990, 300}, {11580, 5850, 900, 300}};
    Placement Command5{{10530, 6030, 1650, 420}, {10410, 6270, 1650, 420}};
    Placement Picture7{{10080, 6900, 2550, 900}, {10020, 7140, 2400, 900}};
};

// The data table, column by column; each box has its caption beneath it.
struct BoxPlace {
    // Box indexes Text and caption indexes Label. The two do not run in step: box 3 has caption 4
    // but box 4 has caption 6, because Label 5 stands outside the table beside the units options.
    int box;
    int caption;
    Rect rect;
};

constexpr int kCaptionGap = 30;
constexpr int kCaptionHeight = 225;
constexpr int kCaptionOverhang = 60;
constexpr int kBoxHeight = 300;

// Rows are 720 apart. A box, the gap and its caption take 300 + 30 + 225 = 555 of that, which
// leaves 165 before the next box.
constexpr BoxPlace kColumnBoxes[] = {
    {2, 3, {135, 540, 840, kBoxHeight}},      {3, 4, {135, 1260, 840, kBoxHeight}},
    {4, 6, {135, 1980, 840, kBoxHeight}},     {5, 7, {1095, 540, 1425, kBoxHeight}},
    {6, 8, {1095, 1260, 1425, kBoxHeight}},   {7, 9, {1095, 1980, 1425, kBoxHeight}},
    {8, 10, {2640, 540, 1500, kBoxHeight}},   {9, 11, {2640, 1260, 1500, kBoxHeight}},
    {10, 12, {2640, 1980, 1500, kBoxHeight}}, {11, 13, {4260, 540, 1140, kBoxHeight}},
    {12, 14, {4260, 1260, 1140, kBoxHeight}},
};

// Clear of the frame's edge, a little right of its column's centre.
constexpr Rect kEfficiencyHeading{75, 255, 1020, 225};

// The profile grid: row captions at the left, points 1 to 5 in columns.
constexpr int kGridLeft = 6300;
constexpr int kGridStep = 660;
constexpr int kGridBoxWidth = 570;
// From the left edge of point 1 to the right edge of point 5: 4 * 660 + 570 = 3210. The heading
// and the rule use it to span exactly the five columns.
constexpr int kGridWidth = 4 * kGridStep + kGridBoxWidth;
constexpr int kFlowRowTop = 780;
constexpr int kTimeRowTop = 1140;
constexpr Rect kProfileHeading{kGridLeft, 255, kGridWidth, 225};
constexpr Rect kProfileRule{kGridLeft, 495, kGridWidth, 15};
// The numbers end at 525 + 225 = 750, 30 above the flow row.
constexpr int kPointNumberTop = 525;
// Ends at 5520 + 750 = 6270, just short of the grid at 6300.
constexpr Rect kFlowCaption{5520, kFlowRowTop, 750, kBoxHeight};
constexpr Rect kTimeCaption{5520, kTimeRowTop, 750, kBoxHeight};

// The savings row under its heading and rule.
constexpr Rect kSavingsHeading{5520, 1560, 4110, 225};
constexpr Rect kSavingsRule{5520, 1800, 4110, 15};
constexpr Rect kSavingBoxA{5640, 1890, 1740, kBoxHeight};
constexpr Rect kSavingBoxB{7620, 1890, 1860, kBoxHeight};
constexpr int kMethodCaptionTop = 1890 + kBoxHeight + kCaptionGap;
constexpr int kTableInnerRight = 9690;
// The pump's method options stand just before the method names; each is as
// wide as its mark and the room that an option's own caption leaves after it.
constexpr Rect kOption4{5520, kMethodCaptionTop, 300, kCaptionHeight};
constexpr Rect kOption5{7320, kMethodCaptionTop, 300, kCaptionHeight};

// The caption is wider than its box by the overhang on both sides. A box at {135, 540, 840, 300}
// gets {75, 870, 960, 225}.
Rect CaptionUnder(const Rect& box)
{
    return {box.left - kCaptionOverhang, box.top + box.height + kCaptionGap,
            box.width + 2 * kCaptionOverhang, kCaptionHeight};
}

// Fills the space from the option's right edge up to the given right limit. For kOption4 and a
// limit of 7380 the result is {5760, 2220, 1620, 225}. The limit must lie beyond the option, or
// the width turns negative.
Rect RightOf(const Rect& option, int right)
{
    const int left = option.left + option.width;
    return {left, option.top, right - left, option.height};
}

void PlaceDataTable(ComparisonForm& f, bool fan)
{
    for (const BoxPlace& place : kColumnBoxes) {
        f.Text[place.box].rect = place.rect;
        f.Label[place.caption].rect = CaptionUnder(place.rect);
        f.Label[place.caption].align = Align::Center;
    }
    f.Label[2].rect = kEfficiencyHeading;
    f.Label[2].align = Align::Center;

    f.Label[25].rect = kProfileHeading;
    f.Label[25].align = Align::Center;
    f.profileRule.rect = kProfileRule;
    // The index counts from 0, so point 3 has index 2 and stands at 6300 + 2 * 660 = 7620. Number,
    // flow box and time box share that left edge.
    for (int point = 0; point < 5; ++point) {
        const int left = kGridLeft + point * kGridStep;
        f.Label[20 + point].rect = {left, kPointNumberTop, kGridBoxWidth, kCaptionHeight};
        f.Label[20 + point].align = Align::Center;
        f.Text[kFirstFlowBox + point].rect = {left, kFlowRowTop, kGridBoxWidth, kBoxHeight};
        f.Text[kFirstTimeBox + point].rect = {left, kTimeRowTop, kGridBoxWidth, kBoxHeight};
    }
    f.Label[15].rect = kFlowCaption;
    f.Label[16].rect = kTimeCaption;

    f.Label[19].rect = kSavingsHeading;
    f.savingsRule.rect = kSavingsRule;
    f.Text[kSavingsVsMethodABox].rect = kSavingBoxA;
    f.Text[kSavingsVsMethodBBox].rect = kSavingBoxB;
    // The options get their places on the fan screen too, where MakeComparisonForm hides them.
    f.Option4.rect = kOption4;
    f.Option5.rect = kOption5;
    // The fan centres the method names under their boxes. On the pump the option buttons take the
    // left end of each caption, so the names start beside them and their alignment is not changed
    // here.
    if (fan) {
        f.Label[17].rect = CaptionUnder(kSavingBoxA);
        f.Label[18].rect = CaptionUnder(kSavingBoxB);
        f.Label[17].align = Align::Center;
        f.Label[18].align = Align::Center;
    } else {
        f.Label[17].rect = RightOf(kOption4, kOption5.left);
        f.Label[18].rect = RightOf(kOption5, kTableInnerRight);
    }
}

void PlaceWindow(ComparisonForm& f, bool fan)
{
    const WindowPlaces places;
    const auto at = [fan](const Placement& placement) {
        return fan ? placement.fan : placement.pump;
    };
    f.lblText1.rect = at(places.lblText1);
    f.Picture6.rect = at(places.Picture6);
    f.Picture1.rect = at(places.Picture1);
    f.Picture2.rect = at(places.Picture2);
    f.Picture3.rect = at(places.Picture3);
    f.Picture4.rect = at(places.Picture4);
    f.Picture5.rect = at(places.Picture5);
    f.Picture7.rect = at(places.Picture7);
    f.Picture8.rect = at(places.Picture8);
    f.Frame1.rect = at(places.Frame1);
    f.Label[5].rect = at(places.Label5);
    f.unitsRule.rect = at(places.unitsRule);
    f.Option1.rect = at(places.Option1);
    f.Option2.rect = at(places.Option2);
    f.Option3.rect = at(places.Option3);
    f.Command5.rect = at(places.Command5);
}

} // namespace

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

    PlaceWindow(f, fan);
    PlaceDataTable(f, fan);

    f.Picture6.visible = false;
    f.Picture6.backColor = forms::kLightGrey;
    const int listLeft = fan ? 0 : 30;
    const int listTop = fan ? 0 : 50;
    f.List1.rect = {listLeft, listTop, 1095, 2565};
    f.List1.backColor = forms::kWhite;
    f.List1.foreColor = forms::kBlack;
    f.List2.rect = {listLeft, listTop, 855, 1005};
    f.List2.backColor = forms::kNavy;
    f.List2.foreColor = forms::kCyan;

    for (int n = 2; n <= 24; ++n) {
        f.Text[n].align = Align::Center;
    }
    for (int n : {2, 3, 4}) {
        f.Text[n].align = Align::Right;
    }
    for (int n = kFirstFlowBox; n < kFirstTimeBox + engine::kPoints; ++n) {
        f.Text[n].align = Align::Right;
    }
    f.Text[kDensityBox].maxTypedLength = 4;
    f.Text[kStaticHeadBox].maxTypedLength = 2;
    f.Text[kHoursBox].maxTypedLength = 4;
    f.Text[kCostBox].maxTypedLength = 3;
    // Point 1 takes 100; the later points two digits.
    for (int point = 0; point < engine::kPoints; ++point) {
        const int digits = point == 0 ? 3 : 2;
        f.Text[kFirstFlowBox + point].maxTypedLength = digits;
        f.Text[kFirstTimeBox + point].maxTypedLength = digits;
    }
    f.Text[kSavingsVsMethodABox].maxTypedLength = 10;
    f.Text[kSavingsVsMethodBBox].maxTypedLength = 10;

    f.Label[2].foreColor = forms::kRed;
    f.Label[2].underline = true;
    f.profileRule.color = forms::kRed;
    f.savingsRule.color = forms::kRed;
    f.unitsRule.color = forms::kBlack;

    f.Option4.visible = !fan;
    f.Option4.value = true;
    f.Option5.visible = !fan;

    f.Command5.caption = "Calculate";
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
    f.mnusystem.caption = fan ? "Fan &System" : "Pump &System";
    f.mnuprofile.caption = "&Profile";
    f.mnuophours.caption = "&Operating Hours";
    f.mnucosts.caption = "&Costs";
    return f;
}

} // namespace program
