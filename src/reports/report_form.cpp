#include "reports/report_form.h"

namespace reports {

using forms::Align;
using forms::Color;
using forms::Rect;

namespace {

constexpr Color kMethodA{200, 0, 0};
constexpr Color kMethodB{0, 0, 220};
constexpr Color kDriveFan{0, 150, 0};
constexpr Color kDrivePump{0, 100, 0};
constexpr Color kValue = forms::kNavy;

constexpr int kFanWidth = 12870;
constexpr int kPumpWidth = 12195;
constexpr int kHeight = 9000;
constexpr int kRow = 240;
// Two lines of the program's text, for captions that wrap.
constexpr int kTwoRows = 450;

// The pump window has the fan's arrangement with each block a little higher;
// controls keep their lefts, apart from the right-hand columns, which move
// left by the amount given with them.
enum Block { Heading, Methods, SystemHeads, SystemValues, Body, Foot };
constexpr int kPumpRaise[] = {120, 120, 360, 480, 360, 240};
// The right-hand columns of the body and the foot keep their distance from
// the window's right edge.
constexpr int kPumpRight = kFanWidth - kPumpWidth;

class Places {
  public:
    explicit Places(engine::SystemKind kind) : pump_(kind == engine::SystemKind::Pump) {}

    // A place given for the fan window, as it stands on this window.
    Rect at(Block block, Rect fan, int pumpLeftward = 0) const
    {
        if (!pump_) {
            return fan;
        }
        return {fan.left - pumpLeftward, fan.top - kPumpRaise[block], fan.width, fan.height};
    }
    // The same, but as wide as the window's inside less the margins.
    Rect across(Block block, int left, int top, int height) const
    {
        const int width = (pump_ ? kPumpWidth : kFanWidth) - 2 * left - 120;
        return {left, top - (pump_ ? kPumpRaise[block] : 0), width, height};
    }
    bool pump() const { return pump_; }

  private:
    bool pump_;
};

void Caption(forms::Label& label, Rect rect, Align align = Align::Left, bool bold = false,
             Color colour = forms::kBlack)
{
    label.rect = rect;
    label.align = align;
    label.bold = bold;
    label.foreColor = colour;
}

// Every value stands in a borderless, read-only box.
void Value(forms::TextBox& box, Rect rect, Align align, Color colour = kValue)
{
    box.rect = rect;
    box.align = align;
    box.foreColor = colour;
    box.enabled = false;
    box.border = false;
}

} // namespace

ReportForm MakeReportForm(engine::SystemKind kind)
{
    ReportForm f;
    f.kind = kind;
    const bool fan = kind == engine::SystemKind::Fan;
    const Places at(kind);
    const Color drive = fan ? kDriveFan : kDrivePump;
    const Color methods[] = {kMethodA, kMethodB, drive};

    // Its designed place; it centres itself only during the tutorial.
    f.window.rect = {1200, 900, fan ? kFanWidth : kPumpWidth, kHeight};
    f.window.backColor = forms::kWhite;

    // Heading
    Caption(f.Label2, at.across(Heading, 120, 480, 285), Align::Center, true, forms::kRed);
    Caption(f.Label7, at.across(Heading, 120, 840, kRow), Align::Center, true, kValue);
    Caption(f.Label3, at.across(Heading, 120, 240, kRow));
    f.Label3.visible = false;

    // Method row: the names and "vs" from their given lefts. The pump's
    // longest name starts a little further left, and the drive's name moves
    // left with the window's right edge.
    const struct {
        forms::Label* label;
        int left;
        int width;
        bool bold;
        Color colour;
        int pumpLeftward;
    } methodRow[] = {
        {&f.Label4[0], 2280, 2280, true, kMethodA, 0},
        {&f.Label5[0], 4680, 600, false, forms::kBlack, 0},
        {&f.Label6[0], 5760, 2100, true, kMethodB, 240},
        {&f.Label5[1], 7920, 600, false, forms::kBlack, 0},
        {&f.Label8[0], 9360, 2280, true, drive, 480},
    };
    for (const auto& name : methodRow) {
        Caption(*name.label, at.at(Methods, {name.left, 1200, name.width, kRow}, name.pumpLeftward),
                Align::Left, name.bold, name.colour);
    }

    // System data: a caption over each value. A caption that needs two lines
    // starts a line higher, so every caption ends just above its value.
    const struct {
        forms::Label* label;
        forms::TextBox* box;
        int left;
        int width;
        bool twoLines;
        int pumpLeftward;
        int pumpWidth;
    } columns[] = {
        {&f.Label9[0], &f.Text1[0], 360, 1560, true, 0, 1560},
        {&f.Label9[1], &f.Text1[1], 2040, 1800, false, 0, 1800},
        {&f.Label13, &f.Text1[2], 3960, 1080, false, 0, 1080},
        {&f.Label10, &f.Text2, 5160, 1260, false, 0, 1260},
        {&f.Label11, &f.Text3, 6480, 1380, false, 0, 1260},
        {&f.Label12, &f.Text4, 7920, 1260, false, 120, 1200},
        {&f.Label14, &f.Text6, 9240, 1500, false, 180, 1320},
        {&f.Label15, &f.Text7, 10800, 1560, false, 360, 1500},
    };
    for (const auto& column : columns) {
        const int width = at.pump() ? column.pumpWidth : column.width;
        const Rect head = column.twoLines ? Rect{column.left, 2040, width, kTwoRows}
                                          : Rect{column.left, 2160, width, kRow};
        Caption(*column.label,
                at.at(column.twoLines ? SystemValues : SystemHeads, head, column.pumpLeftward),
                Align::Center);
        column.label->wordWrap = column.twoLines;
        Value(*column.box,
              at.at(SystemValues, {column.left, 2520, width, kRow}, column.pumpLeftward),
              Align::Center);
    }
    f.systemRule.rect = at.across(SystemValues, 120, 2880, 15);
    f.systemRule.color = kValue;

    // Energy and cost: each method's name, its kWh row under it, and its
    // cost in the column to the right, a row lower.
    forms::Label* names[] = {&f.Label4[1], &f.Label6[1], &f.Label8[1]};
    forms::TextBox* kwh[] = {&f.Text8, &f.Text10, &f.Text12};
    forms::TextBox* cost[] = {&f.Text9, &f.Text11, &f.Text13};
    for (int m = 0; m < 3; ++m) {
        const int top = 3120 + 480 * m;
        Caption(*names[m], at.at(Body, {360, top, 2400, kRow}), Align::Left, true, methods[m]);
        Caption(f.Label17[static_cast<std::size_t>(m)], at.at(Body, {360, top + kRow, 1860, kRow}));
        Value(*kwh[m], at.at(Body, {2280, top + kRow, 1740, kRow}), Align::Right, methods[m]);
        Value(*cost[m], at.at(Body, {4800, top + 2 * kRow, 1680, kRow}), Align::Right, methods[m]);
    }
    // Two lines, broken after "OPERATION", so it stays clear of the
    // average efficiency to its right.
    Caption(f.Label1[0], at.at(Body, {4080, 3120, 2640, kTwoRows}), Align::Left, true);
    f.Label1[0].wordWrap = true;

    // Average efficiency
    Caption(f.Label27[0], at.at(Body, {7920, 3360, 3120, kRow}, kPumpRight), Align::Left, true);
    forms::Label* averageNames[] = {&f.Label4[2], &f.Label6[2], &f.Label8[2]};
    forms::TextBox* averages[] = {&f.Text22, &f.Text23, &f.Text24};
    for (int m = 0; m < 3; ++m) {
        const int top = 3600 + kRow * m;
        Caption(*averageNames[m], at.at(Body, {8040, top, 2400, kRow}, kPumpRight), Align::Left,
                false, methods[m]);
        Value(*averages[m], at.at(Body, {10560, top, 1140, kRow}, kPumpRight), Align::Right,
              methods[m]);
    }

    // Savings
    Caption(f.Label16, at.at(Body, {360, 5040, 3600, kRow}), Align::Left, true);
    forms::Label* savingNames[] = {&f.Label18[0], &f.Label18[1]};
    forms::TextBox* savings[] = {&f.Text14, &f.Text15};
    for (int m = 0; m < 2; ++m) {
        const int top = 5520 + 360 * m;
        Caption(*savingNames[m], at.at(Body, {480, top, 2985, kRow}));
        Value(*savings[m], at.at(Body, {3480, top, 1680, kRow}), Align::Left, methods[m]);
    }

    // Motor
    const struct {
        forms::Label* label;
        forms::TextBox* box;
        int top;
    } motor[] = {{&f.Label23, &f.Text16, 5280},
                 {&f.Label24, &f.Text17, 5520},
                 {&f.Label25, &f.Text19, 5880}};
    for (const auto& row : motor) {
        Caption(*row.label, at.at(Body, {7320, row.top, 2760, kRow}, kPumpRight));
        Value(*row.box, at.at(Body, {10200, row.top, 1500, kRow}, kPumpRight), Align::Right);
    }

    // Totals
    Caption(f.Label21, at.at(Body, {360, 6480, 3600, kRow}));
    Value(f.Text20, at.at(Body, {4080, 6480, 1500, kRow}), Align::Left);
    Caption(f.Label22, at.at(Body, {5640, 6480, 2700, kRow}));
    Value(f.Text21, at.at(Body, {8400, 6480, 1200, kRow}), Align::Left);

    // Profile: each column's two values centred under its number.
    Caption(f.Label19[0], at.at(Body, {480, 6840, 2280, kRow}), Align::Left, true);
    Caption(f.Label20[0], at.at(Body, {480, 7080, 2280, kRow}));
    Caption(f.Label20[1], at.at(Body, {480, 7320, 2280, kRow}));
    constexpr int kNumberWidth = 240;
    constexpr int kPointWidth = 1500;
    constexpr int kNumberLefts[] = {3435, 5115, 6915, 8475, 10275};
    for (std::size_t i = 0; i < engine::kPoints; ++i) {
        const int left = kNumberLefts[i];
        const int boxLeft = left + kNumberWidth / 2 - kPointWidth / 2;
        Caption(f.Label19[i + 1], at.at(Body, {left, 6840, kNumberWidth, kRow}), Align::Center,
                true);
        Value(f.Text25[i], at.at(Body, {boxLeft, 7080, kPointWidth, kRow}), Align::Center);
        Value(f.Text18[i], at.at(Body, {boxLeft, 7320, kPointWidth, kRow}), Align::Center);
    }

    // Foot
    f.footRule.rect = at.across(Foot, 120, 7800, 45);
    f.footRule.color = forms::kBlack;
    f.Picture1.picture = fan ? forms::Artwork::ReportFan : forms::Artwork::ReportPump;
    f.Picture1.handCursor = false;
    f.Picture1.rect = at.at(Foot, {240, 7920, 3600, 600});
    const struct {
        forms::CommandButton* button;
        int left;
        int width;
    } buttons[] = {
        {&f.Command2, 8400, 1560}, {&f.Command3, 10080, 1320}, {&f.Command1, 11520, 1080}};
    for (const auto& button : buttons) {
        button.button->rect = at.at(Foot, {button.left, 7920, button.width, 420}, kPumpRight);
        button.button->bold = true;
        button.button->italic = true;
    }
    f.Command3.caption = "Print";
    return f;
}

} // namespace reports
