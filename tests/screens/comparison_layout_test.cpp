// The arrangement of the fan and pump screens' controls.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "program/comparison_form.h"

namespace {

using engine::SystemKind;
using forms::Rect;
using program::ComparisonForm;
using program::MakeComparisonForm;

// Strict comparisons on both axes mean that rects which merely touch count as apart: with a at
// left 0, width 100 and b at left 100, the check b.left < a.left + a.width is 100 < 100, so the
// result is false. The pump's options rely on this, since they end exactly where their captions
// begin.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

int Bottom(const Rect& r)
{
    return r.top + r.height;
}

int Right(const Rect& r)
{
    return r.left + r.width;
}

using Named = std::vector<std::pair<std::string, Rect>>;

// Compares each unordered pair once. Starting j at i + 1 also keeps a control from meeting itself,
// which would count as an overlap. Sixteen window controls give 16 * 15 / 2 = 120 pairs. EXPECT
// rather than ASSERT lets one run name several collisions.
void ExpectApart(const Named& controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(Overlap(controls[i].second, controls[j].second))
                << controls[i].first << " overlaps " << controls[j].first;
        }
    }
}

// Each test gets its own form, built from the kind it is run for, so the tests share no state.
class ComparisonLayout : public testing::TestWithParam<SystemKind> {
  protected:
    program::ComparisonForm f = program::MakeComparisonForm(GetParam());
    bool fan = GetParam() == SystemKind::Fan;

    // The client area under a caption bar, a menu bar and the borders.
    Rect client() const
    {
        // Takes 120 off the width and 720 off the height. With the sizes pinned in
        // ListsKeepTheirDesignedSizes, the fan's 12885 x 8775 gives 12765 x 8055 and the pump's
        // 12630 x 9075 gives 12510 x 8355.
        return {0, 0, f.window.rect.width - 120, f.window.rect.height - 120 - 600};
    }

    Named onWindow() const
    {
        // These rects share the window's coordinates, so they may be compared with one another.
        // Picture6 stands for the two lists inside it, and Frame1 for the controls that inFrame()
        // gathers.
        return {{"lblText1", f.lblText1.rect}, {"Picture1", f.Picture1.rect},
                {"Picture2", f.Picture2.rect}, {"Picture3", f.Picture3.rect},
                {"Picture4", f.Picture4.rect}, {"Picture5", f.Picture5.rect},
                {"Picture6", f.Picture6.rect}, {"Picture7", f.Picture7.rect},
                {"Picture8", f.Picture8.rect}, {"Frame1", f.Frame1.rect},
                {"Label5", f.Label[5].rect},   {"unitsRule", f.unitsRule.rect},
                {"Option1", f.Option1.rect},   {"Option2", f.Option2.rect},
                {"Option3", f.Option3.rect},   {"Command5", f.Command5.rect}};
    }

    Named inFrame() const
    {
        Named controls;
        for (int n = 2; n <= 24; ++n) {
            controls.emplace_back("Text" + std::to_string(n), f.Text[n].rect);
        }
        for (int n = 2; n <= 25; ++n) {
            // Label5 is placed on the window and is checked by onWindow(). Its coordinates have a
            // different origin, so comparing it with the frame's controls would mean nothing.
            if (n != 5) {
                controls.emplace_back("Label" + std::to_string(n), f.Label[n].rect);
            }
        }
        controls.emplace_back("profileRule", f.profileRule.rect);
        controls.emplace_back("savingsRule", f.savingsRule.rect);
        // Option4 and Option5 are laid out only for the pump, so the fan's run leaves them out.
        if (!fan) {
            controls.emplace_back("Option4", f.Option4.rect);
            controls.emplace_back("Option5", f.Option5.rect);
        }
        return controls;
    }
};

TEST_P(ComparisonLayout, ControlsFitTheWindowAndDoNotOverlap)
{
    const Rect area = client();
    for (const auto& [name, rect] : onWindow()) {
        EXPECT_GT(rect.width, 0) << name;
        EXPECT_GT(rect.height, 0) << name;
        EXPECT_GE(rect.left, 0) << name;
        EXPECT_GE(rect.top, 0) << name;
        EXPECT_LE(Right(rect), area.width) << name;
        EXPECT_LE(Bottom(rect), area.height) << name;
    }
    ExpectApart(onWindow());
    // Positions here count from Frame1's own corner, so the limits are the frame's width and
    // height, not the client area's.
    for (const auto& [name, rect] : inFrame()) {
        EXPECT_GT(rect.width, 0) << name;
        EXPECT_GT(rect.height, 0) << name;
        EXPECT_LE(Right(rect), f.Frame1.rect.width) << name;
        EXPECT_LE(Bottom(rect), f.Frame1.rect.height) << name;
    }
    ExpectApart(inFrame());
    // The lists are held against Picture6 but not passed to ExpectApart, because both start at the
    // same corner and so overlap by design.
    for (const forms::ListBox* list : {&f.List1, &f.List2}) {
        EXPECT_LE(Right(list->rect), f.Picture6.rect.width);
        EXPECT_LE(Bottom(list->rect), f.Picture6.rect.height);
    }
}

TEST_P(ComparisonLayout, FollowsTheScreenArrangement)
{
    const int width = client().width;
    // Status line upper left; the value-list panel at the left edge beside
    // the tall drive picture.
    EXPECT_LT(f.lblText1.rect.left, 300);
    EXPECT_LT(f.lblText1.rect.top, 300);
    EXPECT_LT(f.Picture6.rect.left, 300);
    EXPECT_EQ(Right(f.Picture6.rect) < f.Picture1.rect.left, true);
    EXPECT_GT(f.Picture1.rect.height, 2 * f.Picture1.rect.width);
    // Motor at the top centre, the system at the top right, the profile at
    // the right below it.
    EXPECT_LT(f.Picture2.rect.top, 300);
    // Compares centre lines, with a tolerance of a tenth of the width. For the fan the client
    // centre is 12765 / 2 = 6382, and the picture's centre must lie less than 1276 from it.
    EXPECT_LT(std::abs(f.Picture2.rect.left + f.Picture2.rect.width / 2 - width / 2), width / 10);
    EXPECT_LT(f.Picture3.rect.top, 300);
    // The right edge must come within 400 units of the client's right edge, past 12365 for the
    // fan.
    EXPECT_GT(Right(f.Picture3.rect), width - 400);
    EXPECT_GT(Right(f.Picture4.rect), width - 400);
    EXPECT_GE(f.Picture4.rect.top, Bottom(f.Picture3.rect));
    // Money and clock in the centre, in the screen's order.
    const Rect& upper = fan ? f.Picture5.rect : f.Picture8.rect;
    const Rect& lower = fan ? f.Picture8.rect : f.Picture5.rect;
    EXPECT_LE(Bottom(upper), lower.top);
    for (const Rect* centre : {&f.Picture5.rect, &f.Picture8.rect}) {
        EXPECT_GT(centre->left, Right(f.Picture1.rect));
        EXPECT_LT(Right(*centre), f.Picture4.rect.left);
        EXPECT_GE(centre->top, Bottom(f.Picture2.rect));
    }
    // The data table along the bottom, from the left edge to about three
    // quarters of the width, below the pictures.
    EXPECT_LT(f.Frame1.rect.left, 300);
    // Multiplying before dividing matters in integer arithmetic, as 70 / 100 alone would be 0. For
    // the fan the table's right edge must lie between 8935 and 10212.
    EXPECT_GT(Right(f.Frame1.rect), width * 70 / 100);
    EXPECT_LT(Right(f.Frame1.rect), width * 80 / 100);
    EXPECT_GT(Bottom(f.Frame1.rect), client().height - 600);
    // Picture2 and Picture3 need no entry: the checks above already put them over Picture5,
    // Picture8 and Picture4, which are listed.
    for (const Rect* picture :
         {&f.Picture1.rect, &f.Picture4.rect, &f.Picture5.rect, &f.Picture8.rect}) {
        EXPECT_LE(Bottom(*picture), f.Frame1.rect.top);
    }
    // Bottom right: the units label over its rule, then US, UK, Metric left
    // to right, the Calculate button below them and the logo in the corner.
    EXPECT_GT(f.Label[5].rect.left, Right(f.Frame1.rect));
    EXPECT_LE(Bottom(f.Label[5].rect), f.unitsRule.rect.top);
    EXPECT_LE(Bottom(f.unitsRule.rect), f.Option3.rect.top);
    // The option numbers run against the screen order, with Option3 leftmost and Option1
    // rightmost.
    EXPECT_LE(Right(f.Option3.rect), f.Option2.rect.left);
    EXPECT_LE(Right(f.Option2.rect), f.Option1.rect.left);
    EXPECT_EQ(f.Option1.rect.top, f.Option3.rect.top);
    EXPECT_LE(Bottom(f.Option1.rect), f.Command5.rect.top);
    EXPECT_LE(Bottom(f.Command5.rect), f.Picture7.rect.top);
    EXPECT_GT(Right(f.Picture7.rect), width - 400);
}

TEST_P(ComparisonLayout, DataTableColumnsHaveTheirCaptionsBeneath)
{
    // Pairs of Text index and Label index. The offset grows from 1 to 2 at Text4 because Label5 is
    // not part of the table.
    const std::pair<int, int> boxCaptions[] = {{2, 3},   {3, 4},   {4, 6},  {5, 7},
                                               {6, 8},   {7, 9},   {8, 10}, {9, 11},
                                               {10, 12}, {11, 13}, {12, 14}};
    for (const auto& [box, caption] : boxCaptions) {
        const Rect& b = f.Text[box].rect;
        const Rect& c = f.Label[caption].rect;
        EXPECT_GE(c.top, Bottom(b)) << "Label" << caption;
        EXPECT_LT(c.top - Bottom(b), 120) << "Label" << caption;
        // Centres must match exactly, after each half-width is rounded down.
        EXPECT_EQ(c.left + c.width / 2, b.left + b.width / 2) << "Label" << caption;
        EXPECT_EQ(f.Label[caption].align, forms::Align::Center);
    }
    // Columns left to right: efficiency, motor, system, operation, then the
    // profile grid and the savings in the right part.
    EXPECT_LT(Right(f.Text[2].rect), f.Text[5].rect.left);
    EXPECT_LT(Right(f.Text[5].rect), f.Text[8].rect.left);
    EXPECT_LT(Right(f.Text[8].rect), f.Text[11].rect.left);
    EXPECT_LT(Right(f.Text[11].rect), f.Label[15].rect.left);
    EXPECT_LE(Bottom(f.Label[2].rect), f.Text[2].rect.top);

    // The profile grid under its red rule: numbered columns, flow row above
    // the time row, row captions at the left.
    EXPECT_LE(Bottom(f.Label[25].rect), f.profileRule.rect.top);
    // Point 0 uses Label20, Text13 and Text18; point 4 uses Label24, Text17 and Text22.
    for (int point = 0; point < 5; ++point) {
        const Rect& number = f.Label[20 + point].rect;
        const Rect& flow = f.Text[13 + point].rect;
        const Rect& time = f.Text[18 + point].rect;
        EXPECT_GE(number.top, Bottom(f.profileRule.rect));
        EXPECT_LE(Bottom(number), flow.top);
        EXPECT_EQ(number.left, flow.left);
        EXPECT_EQ(time.left, flow.left);
        EXPECT_LE(Bottom(flow), time.top);
        // The - 1 lets the first box touch the row caption without a gap.
        EXPECT_GT(flow.left, Right(f.Label[15].rect) - 1);
        if (point > 0) {
            // Text[12 + point] is the flow box one column to the left, so point 1 is compared with
            // Text13.
            EXPECT_GT(flow.left, Right(f.Text[12 + point].rect));
        }
    }
    EXPECT_EQ(f.Label[15].rect.top, f.Text[13].rect.top);
    EXPECT_EQ(f.Label[16].rect.top, f.Text[18].rect.top);

    // Savings under the second rule, each method caption under its box.
    EXPECT_GE(f.Label[19].rect.top, Bottom(f.Text[18].rect));
    EXPECT_LE(Bottom(f.Label[19].rect), f.savingsRule.rect.top);
    EXPECT_LE(Bottom(f.savingsRule.rect), f.Text[23].rect.top);
    EXPECT_LT(Right(f.Text[23].rect), f.Text[24].rect.left);
    for (const auto& [box, caption] : {std::pair{23, 17}, std::pair{24, 18}}) {
        EXPECT_GE(f.Label[caption].rect.top, Bottom(f.Text[box].rect));
        // Both rects are flattened to strips at top 0 and height 1, so only their horizontal spans
        // count. The caption has to share some width with its box but need not be centred on it.
        EXPECT_TRUE(Overlap({f.Text[box].rect.left, 0, f.Text[box].rect.width, 1},
                            {f.Label[caption].rect.left, 0, f.Label[caption].rect.width, 1}));
    }
    if (!fan) {
        // The pump's options stand just before the method names.
        EXPECT_EQ(Right(f.Option4.rect), f.Label[17].rect.left);
        EXPECT_EQ(Right(f.Option5.rect), f.Label[18].rect.left);
        EXPECT_EQ(f.Option4.rect.top, f.Label[17].rect.top);
    }
}

TEST_P(ComparisonLayout, ListsKeepTheirDesignedSizes)
{
    EXPECT_EQ(f.Picture6.rect.width, fan ? 1155 : 1150);
    // Together with Picture6's width this keeps the list inside its panel: 0 + 1095 is within 1155
    // for the fan, and 30 + 1095 = 1125 is within 1150 for the pump.
    EXPECT_EQ(f.List1.rect, (Rect{fan ? 0 : 30, fan ? 0 : 50, 1095, 2565}));
    EXPECT_EQ(f.List2.rect, (Rect{fan ? 0 : 30, fan ? 0 : 50, 855, 1005}));
    EXPECT_EQ(f.window.rect.width, fan ? 12885 : 12630);
    EXPECT_EQ(f.window.rect.height, fan ? 8775 : 9075);
}

INSTANTIATE_TEST_SUITE_P(Screens, ComparisonLayout,
                         testing::Values(SystemKind::Fan, SystemKind::Pump),
                         [](const testing::TestParamInfo<SystemKind>& info) {
                             return info.param == SystemKind::Fan ? std::string("Fan")
                                                                  : std::string("Pump");
                         });

} // namespace
