// Where the report's controls stand, in twips from the window's top left: the
// fan window at its designed places (a range where the design names one),
// the pump window higher and its right-hand columns further left.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/report_form.h"

namespace {

using engine::SystemKind;
using forms::Rect;

// Every shown control of a report under its name (the note never shows).
std::map<std::string, Rect> PlacesOf(const reports::ReportForm& f)
{
    // These five are entered by hand under the names the table uses; the visitor below supplies
    // the labels and text boxes.
    std::map<std::string, Rect> all{
        {"footRule", f.footRule.rect}, {"Picture1", f.Picture1.rect}, {"Command1", f.Command1.rect},
        {"Command2", f.Command2.rect}, {"Command3", f.Command3.rect},
    };
    // The parameter is generic because labels and boxes are different types that share a rect.
    // Indexed controls arrive under names such as Text1(0), which the table must spell the same
    // way.
    reports::ForEachLabelAndBox(f, [&](const std::string& name, const auto& control) {
        if (name != "Label3") {
            all[name] = control.rect;
        }
    });
    return all;
}

// Both ends are inclusive, so a span with equal ends demands one exact position.
struct Span {
    int low;
    int high;
};
// A negative marker cannot be mistaken for a real place, since the last test requires every left
// to be at least 0.
constexpr int kFree = -1; // the design leaves it open

// The design's place of a control on the fan window (a left or top of kFree
// is not given), and where it stands on the pump window.
struct Place {
    // Must match a key of PlacesOf exactly, because the tests look it up with at(), which throws
    // on an unknown name.
    const char* name;
    Span left;
    // Compared without a look for kFree, so each row has to give a real top.
    Span top;
    // One exact value, not a range; kFree leaves out the exact comparison, but the pump's left is
    // still held against the fan's.
    int pumpLeft;
    int pumpTop;
};

constexpr Span At(int twips)
{
    return {twips, twips};
}

// Rows are independent, so their order only serves the reader. In the efficiency, motor and button
// rows the pump's left is 675 twips less than the fan's, as in 7920 to 7245 or 11520 to 10845;
// where the fan has a range, as for Text16, the step is counted from its low end, 10200 to 9525.
const Place kPlaces[] = {
    // Heading
    {"Label2", {kFree, kFree}, At(480), kFree, 360},
    {"Label7", {kFree, kFree}, At(840), kFree, 720},
    // Method row
    {"Label4(0)", At(2280), At(1200), 2280, 1080},
    {"Label5(0)", At(4680), At(1200), 4680, 1080},
    {"Label6(0)", At(5760), At(1200), 5520, 1080},
    {"Label5(1)", At(7920), At(1200), 7920, 1080},
    {"Label8(0)", At(9360), At(1200), 8880, 1080},
    // System data: captions at 2040 to 2160 (pump 1560 to 1800), values at 2520
    {"Label9(0)", {360, 480}, {2040, 2160}, 360, 1560},
    {"Text1(0)", {360, 480}, At(2520), 360, 2040},
    {"Label9(1)", {2040, 2160}, {2040, 2160}, 2040, 1800},
    {"Text1(1)", {2040, 2160}, At(2520), 2040, 2040},
    {"Label13", At(3960), {2040, 2160}, 3960, 1800},
    {"Text1(2)", At(3960), At(2520), 3960, 2040},
    {"Label10", {5160, 5280}, {2040, 2160}, 5160, 1800},
    {"Text2", {5160, 5280}, At(2520), 5160, 2040},
    {"Label11", {6480, 6720}, {2040, 2160}, 6480, 1800},
    {"Text3", {6480, 6720}, At(2520), 6480, 2040},
    {"Label12", {7920, 8160}, {2040, 2160}, 7800, 1800},
    {"Text4", {7920, 8160}, At(2520), 7800, 2040},
    {"Label14", {9240, 9360}, {2040, 2160}, 9060, 1800},
    {"Text6", {9240, 9360}, At(2520), 9060, 2040},
    {"Label15", At(10800), {2040, 2160}, 10440, 1800},
    {"Text7", At(10800), At(2520), 10440, 2040},
    // Energy and cost
    {"Label4(1)", At(360), At(3120), 360, 2760},
    {"Label6(1)", At(360), At(3600), 360, 3240},
    {"Label8(1)", At(360), At(4080), 360, 3720},
    {"Label17(0)", At(360), At(3360), 360, 3000},
    {"Label17(1)", At(360), At(3840), 360, 3480},
    {"Label17(2)", At(360), At(4320), 360, 3960},
    {"Text8", At(2280), At(3360), 2280, 3000},
    {"Text10", At(2280), At(3840), 2280, 3480},
    {"Text12", At(2280), At(4320), 2280, 3960},
    {"Label1(0)", At(4080), At(3120), 4080, 2760},
    {"Text9", At(4800), At(3600), 4800, 3240},
    {"Text11", At(4800), At(4080), 4800, 3720},
    {"Text13", At(4800), At(4560), 4800, 4200},
    // Average efficiency
    {"Label27(0)", At(7920), At(3360), 7245, 3000},
    {"Label4(2)", At(8040), At(3600), 7365, 3240},
    {"Label6(2)", At(8040), At(3840), 7365, 3480},
    {"Label8(2)", At(8040), At(4080), 7365, 3720},
    {"Text22", At(10560), At(3600), 9885, 3240},
    {"Text23", At(10560), At(3840), 9885, 3480},
    {"Text24", At(10560), At(4080), 9885, 3720},
    // Savings
    {"Label16", At(360), At(5040), 360, 4680},
    {"Label18(0)", {kFree, kFree}, At(5520), 480, 5160},
    {"Text14", At(3480), At(5520), 3480, 5160},
    {"Label18(1)", {kFree, kFree}, At(5880), 480, 5520},
    {"Text15", At(3480), At(5880), 3480, 5520},
    // Motor
    {"Label23", At(7320), At(5280), 6645, 4920},
    {"Label24", At(7320), At(5520), 6645, 5160},
    {"Label25", At(7320), At(5880), 6645, 5520},
    {"Text16", {10200, 10680}, At(5280), 9525, 4920},
    {"Text17", {10200, 10680}, At(5520), 9525, 5160},
    {"Text19", {10200, 10680}, At(5880), 9525, 5520},
    // Totals
    {"Label21", At(360), At(6480), 360, 6120},
    {"Text20", At(4080), At(6480), 4080, 6120},
    {"Label22", At(5640), At(6480), 5640, 6120},
    {"Text21", At(8400), At(6480), 8400, 6120},
    // Profile
    {"Label19(0)", At(480), At(6840), 480, 6480},
    {"Label19(1)", At(3435), At(6840), 3435, 6480},
    {"Label19(2)", At(5115), At(6840), 5115, 6480},
    {"Label19(3)", At(6915), At(6840), 6915, 6480},
    {"Label19(4)", At(8475), At(6840), 8475, 6480},
    {"Label19(5)", At(10275), At(6840), 10275, 6480},
    {"Label20(0)", {kFree, kFree}, At(7080), 480, 6720},
    {"Text25(0)", {kFree, kFree}, At(7080), 2805, 6720},
    {"Text25(4)", {kFree, kFree}, At(7080), 9645, 6720},
    {"Label20(1)", {kFree, kFree}, At(7320), 480, 6960},
    {"Text18(0)", {kFree, kFree}, At(7320), 2805, 6960},
    {"Text18(4)", {kFree, kFree}, At(7320), 9645, 6960},
    // Foot
    {"footRule", {kFree, kFree}, At(7800), kFree, 7560},
    {"Picture1", At(240), At(7920), 240, 7680},
    {"Command2", At(8400), At(7920), 7725, 7680},
    {"Command3", At(10080), At(7920), 9405, 7680},
    {"Command1", At(11520), At(7920), 10845, 7680},
};

TEST(ReportLayout, FanControlsStandAtTheirDesignedPlaces)
{
    // PlacesOf copies the rectangles into the map, so the temporary form may end with this
    // statement.
    const std::map<std::string, Rect> fan = PlacesOf(reports::MakeReportForm(SystemKind::Fan));
    for (const Place& place : kPlaces) {
        // Adds the control's name to any failure in this pass, since the comparisons print only
        // numbers.
        SCOPED_TRACE(place.name);
        const Rect& rect = fan.at(place.name);
        // Without this test an open left would be compared with -1 and fail the upper bound.
        if (place.left.low != kFree) {
            EXPECT_GE(rect.left, place.left.low);
            EXPECT_LE(rect.left, place.left.high);
        }
        EXPECT_GE(rect.top, place.top.low);
        EXPECT_LE(rect.top, place.top.high);
    }
    // Within a range, each caption stands over its own value.
    for (const char* pair : {"Label9(0) Text1(0)", "Label9(1) Text1(1)", "Label10 Text2",
                             "Label11 Text3", "Label12 Text4", "Label14 Text6", "Label15 Text7"}) {
        // Names contain no blank, so the first one splits the pair: in "Label10 Text2" it is at
        // index 7, giving Label10 and Text2. The range checks above could not see a mismatch, as
        // they would accept a caption at 5160 over a value at 5280.
        const std::string names = pair;
        const std::size_t blank = names.find(' ');
        EXPECT_EQ(fan.at(names.substr(0, blank)).left, fan.at(names.substr(blank + 1)).left)
            << pair;
    }
}

TEST(ReportLayout, PumpBlocksStandHigherAndItsRightHandColumnsFurtherLeft)
{
    // Both windows are built because the pump is checked twice, against its own column in the
    // table and against the fan's actual places.
    const std::map<std::string, Rect> fan = PlacesOf(reports::MakeReportForm(SystemKind::Fan));
    const std::map<std::string, Rect> pump = PlacesOf(reports::MakeReportForm(SystemKind::Pump));
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        const Rect& rect = pump.at(place.name);
        if (place.pumpLeft != kFree) {
            EXPECT_EQ(rect.left, place.pumpLeft);
        }
        EXPECT_EQ(rect.top, place.pumpTop);
        // Positive when the pump's control is higher. The method row rises by 1200 - 1080 = 120,
        // the smallest step allowed, and Label9(0) reaches the largest, 600, if the fan places it
        // at 2160. The bounds therefore also tie the fan's free choice within a range to the
        // pump's fixed top.
        const int raise = fan.at(place.name).top - rect.top;
        EXPECT_GE(raise, 120);
        EXPECT_LE(raise, 600);
        // Equality is allowed because many left-hand controls share the same left in both windows,
        // such as 360 for Label16. Rows without a pump left are covered here too.
        EXPECT_LE(rect.left, fan.at(place.name).left);
    }
}

TEST(ReportLayout, EveryControlStaysInsideItsWindow)
{
    for (const SystemKind kind : {SystemKind::Fan, SystemKind::Pump}) {
        const reports::ReportForm form = reports::MakeReportForm(kind);
        // The window's inside: its outer size less a frame of 4 pixels each
        // side and a title bar of 24.
        const int insideWidth = form.window.rect.width - 2 * 60;
        // At 15 twips to the pixel, a 4 pixel frame is 60 twips and the 24 pixel title bar is 360.
        // The frame counts at top and bottom, the title bar once.
        const int insideHeight = form.window.rect.height - 2 * 60 - 360;
        // The map returned by PlacesOf lives for the whole loop. A control's right and bottom
        // edges may touch the inside edge but not pass it.
        for (const auto& [name, rect] : PlacesOf(form)) {
            EXPECT_GE(rect.left, 0) << name;
            EXPECT_LE(rect.left + rect.width, insideWidth) << name;
            EXPECT_LE(rect.top + rect.height, insideHeight) << name;
        }
    }
}

} // namespace
