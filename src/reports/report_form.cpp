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

// The pump window is narrower: its columns move left in proportion, keeping
// their widths, and each block stands a little higher. So no control is wider
// than 94 % of the distance to the next one on its row.
enum Block { Heading, Methods, System, Body, Foot };
constexpr int kPumpRaise[] = {120, 120, 480, 360, 240};

class Places {
  public:
    explicit Places(engine::SystemKind kind) : pump_(kind == engine::SystemKind::Pump) {}

    // A place designed for the fan window, as it stands on this window.
    Rect at(Block block, Rect fan) const
    {
        if (!pump_) {
            return fan;
        }
        const auto scaled = [](int twips) {
            // Kept on whole pixels, as the designed places are.
            const int pixels = (twips * kPumpWidth / kFanWidth + 7) / 15;
            return pixels * 15;
        };
        return {scaled(fan.left), fan.top - kPumpRaise[block], fan.width, fan.height};
    }
    // A place given by its centre, which moves in proportion on the pump window.
    Rect centred(Block block, int centre, int top, int width, int height) const
    {
        const Rect middle = at(block, {centre, top, 0, height});
        return {middle.left - width / 2, middle.top, width, height};
    }
    // The same, but as wide as the window's inside less the margins.
    Rect across(Block block, int left, int top, int height) const
    {
        const int width = (pump_ ? kPumpWidth : kFanWidth) - 2 * left - 120;
        return {left, top - (pump_ ? kPumpRaise[block] : 0), width, height};
    }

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

    // Method row: names and "vs" evenly spaced.
    Caption(f.Label4[0], at.centred(Methods, 3420, 1200, 2520, kRow), Align::Center, true,
            kMethodA);
    Caption(f.Label5[0], at.centred(Methods, 5100, 1200, 600, kRow), Align::Center);
    Caption(f.Label6[0], at.centred(Methods, 6780, 1200, 2520, kRow), Align::Center, true,
            kMethodB);
    Caption(f.Label5[1], at.centred(Methods, 8460, 1200, 600, kRow), Align::Center);
    Caption(f.Label8[0], at.centred(Methods, 10140, 1200, 2520, kRow), Align::Center, true, drive);

    // System data: a caption of up to two lines over each value.
    const struct {
        forms::Label* label;
        forms::TextBox* box;
        int left;
        int width;
    } columns[] = {
        {&f.Label9[0], &f.Text1[0], 360, 1560}, {&f.Label9[1], &f.Text1[1], 2040, 1680},
        {&f.Label13, &f.Text1[2], 3840, 1200},  {&f.Label10, &f.Text2, 5160, 1200},
        {&f.Label11, &f.Text3, 6480, 1320},     {&f.Label12, &f.Text4, 7920, 1200},
        {&f.Label14, &f.Text6, 9240, 1320},     {&f.Label15, &f.Text7, 10800, 1320},
    };
    for (const auto& column : columns) {
        Caption(*column.label, at.at(System, {column.left, 2040, column.width, 450}),
                Align::Center);
        column.label->wordWrap = true;
        Value(*column.box, at.at(System, {column.left, 2520, column.width, kRow}), Align::Center);
    }
    f.systemRule.rect = at.across(System, 120, 2880, 15);
    f.systemRule.color = kValue;

    // Energy and cost: each method's name, its kWh row under it, and its
    // cost in the column to the right.
    forms::Label* names[] = {&f.Label4[1], &f.Label6[1], &f.Label8[1]};
    forms::TextBox* kwh[] = {&f.Text8, &f.Text10, &f.Text12};
    forms::TextBox* cost[] = {&f.Text9, &f.Text11, &f.Text13};
    for (int m = 0; m < 3; ++m) {
        const int top = 3120 + 480 * m;
        Caption(*names[m], at.at(Body, {360, top, 2400, kRow}), Align::Left, true, methods[m]);
        Caption(f.Label17[static_cast<std::size_t>(m)], at.at(Body, {360, top + kRow, 1920, kRow}));
        Value(*kwh[m], at.at(Body, {2400, top + kRow, 1440, kRow}), Align::Right, methods[m]);
        Value(*cost[m], at.at(Body, {4800, top + 2 * kRow, 1680, kRow}), Align::Right, methods[m]);
    }
    Caption(f.Label1[0], at.at(Body, {4080, 3120, 3480, 450}), Align::Left, true);
    f.Label1[0].wordWrap = true;

    // Average efficiency
    Caption(f.Label27[0], at.at(Body, {7920, 3360, 4440, kRow}), Align::Left, true);
    forms::Label* averageNames[] = {&f.Label4[2], &f.Label6[2], &f.Label8[2]};
    forms::TextBox* averages[] = {&f.Text22, &f.Text23, &f.Text24};
    for (int m = 0; m < 3; ++m) {
        const int top = 3600 + kRow * m;
        Caption(*averageNames[m], at.at(Body, {8040, top, 2280, kRow}), Align::Left, false,
                methods[m]);
        Value(*averages[m], at.at(Body, {10560, top, 960, kRow}), Align::Right, methods[m]);
    }

    // Savings, at the same place on both windows: the pump's longer method
    // names push its boxes right.
    const int savingsBox = fan ? 3480 : 3840;
    Caption(f.Label16, at.at(Body, {360, 5040, 4800, kRow}), Align::Left, true);
    forms::Label* savingNames[] = {&f.Label18[0], &f.Label18[1]};
    forms::TextBox* savings[] = {&f.Text14, &f.Text15};
    for (int m = 0; m < 2; ++m) {
        const int top = at.at(Body, {0, 5520 + 360 * m, 0, 0}).top;
        Caption(*savingNames[m], {480, top, savingsBox - 540, kRow});
        Value(*savings[m], {savingsBox, top, 1680, kRow}, Align::Right, methods[m]);
    }

    // Motor
    Caption(f.Label23, at.at(Body, {7320, 5280, 3060, kRow}));
    Caption(f.Label24, at.at(Body, {7320, 5520, 3060, kRow}));
    Caption(f.Label25, at.at(Body, {7320, 5880, 3060, kRow}));
    Value(f.Text16, at.at(Body, {10560, 5280, 1020, kRow}), Align::Right);
    Value(f.Text17, at.at(Body, {10560, 5520, 1020, kRow}), Align::Right);
    Value(f.Text19, at.at(Body, {10560, 5880, 1020, kRow}), Align::Right);

    // Totals
    Caption(f.Label21, at.at(Body, {360, 6480, 3480, kRow}));
    Value(f.Text20, at.at(Body, {4080, 6480, 1380, kRow}), Align::Right);
    Caption(f.Label22, at.at(Body, {5640, 6480, 2820, kRow}));
    Value(f.Text21, at.at(Body, {8640, 6480, 1200, kRow}), Align::Right);

    // Profile: five evenly spaced columns under their numbers.
    Caption(f.Label19[0], at.at(Body, {480, 6840, 2520, kRow}), Align::Left, true);
    Caption(f.Label20[0], at.at(Body, {480, 7080, 2520, kRow}));
    Caption(f.Label20[1], at.at(Body, {480, 7320, 2520, kRow}));
    for (int i = 0; i < 5; ++i) {
        const int left = 3240 + 1740 * i;
        const auto n = static_cast<std::size_t>(i);
        Caption(f.Label19[n + 1], at.at(Body, {left, 6840, 1320, kRow}), Align::Center, true);
        Value(f.Text25[n], at.at(Body, {left, 7080, 1320, kRow}), Align::Center);
        Value(f.Text18[n], at.at(Body, {left, 7320, 1320, kRow}), Align::Center);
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
        button.button->rect = at.at(Foot, {button.left, 7980, button.width, 420});
        button.button->bold = true;
        button.button->italic = true;
    }
    f.Command3.caption = "Print";
    return f;
}

} // namespace reports
