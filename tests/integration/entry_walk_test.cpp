// A whole entry made by picks, then Calculate, gives the same results as the
// same values typed into the boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/comparison_screen.h"
#include "support/harness.h"

namespace {

using engine::SystemKind;
using forms::Answer;
using testing_support::Harness;

// Finds the first item that equals the text exactly, so "10." and "10" are different items. A miss
// records a test failure but still returns -1, because ASSERT macros cannot be used in a function
// that returns a value.
int RowOf(const forms::ListBox& list, const std::string& item)
{
    const auto it = std::find(list.items.begin(), list.items.end(), item);
    EXPECT_NE(it, list.items.end()) << "no item " << item;
    return it == list.items.end() ? -1 : static_cast<int>(it - list.items.begin());
}

// Picks by text instead of by row, so a walk reads as a user's choices. A closed list ends only
// this helper: the failure is recorded and the caller goes on with its next step.
void Pick(screens::ComparisonScreen& screen, const std::string& item)
{
    ASSERT_TRUE(screen.form().List1.visible) << "no list open for " << item;
    screen.pickList1(RowOf(screen.form().List1, item));
}

// One entry to make both ways. The profile's points are picked in the order given here.
struct Walk {
    SystemKind kind;
    int unitOption; // 1 Metric, 2 UK, 3 US
    std::string motorRating;
    std::vector<std::pair<std::string, std::string>> profile; // flow, time
};

// What the two ways are compared by. The boxes hold Text[2] to Text[22], so box n sits at index n
// - 2; the savings in Text[23] and Text[24] stay apart because they are results and are not typed
// back.
struct Outcome {
    std::array<double, engine::kMethods> kwh{};
    std::array<double, engine::kMethods> cost{};
    std::string savingA;
    std::string savingB;
    std::vector<std::string> boxes;
};

// Copies everything out, since the harness and screen are locals of the caller and end with it.
// Call it after Calculate.
Outcome Results(Harness& h, screens::ComparisonScreen& screen)
{
    Outcome o;
    o.kwh = h.state.results.AnnualKwh;
    o.cost = h.state.results.AnnualCost;
    o.savingA = screen.form().Text[23].text;
    o.savingB = screen.form().Text[24].text;
    for (int n = 2; n <= 22; ++n) {
        o.boxes.push_back(screen.form().Text[n].text);
    }
    return o;
}

// Calculate without demand charges and without the payback.
void Calculate(Harness& h, screens::ComparisonScreen& screen)
{
    h.dialogs.expectMessage(Answer::No);
    h.dialogs.expectInput("");
    screen.clickCommand5();
}

// Makes the entry through the pictures and their lists on a fresh harness, so nothing carries over
// from another walk.
Outcome ByPicks(const Walk& w)
{
    Harness h;
    screens::ComparisonScreen screen(h.session, w.kind);
    screen.load();
    screen.clickOption(w.unitOption);

    screen.clickPicture(1);
    Pick(screen, "98");
    screen.clickPicture(2);
    Pick(screen, w.motorRating);
    Pick(screen, "90");
    // The default curve, then the fan or pump efficiency alone.
    h.dialogs.expectMessage(Answer::No);
    h.dialogs.expectMessage(Answer::No);
    screen.clickPicture(3);
    Pick(screen, "80");
    screen.clickPicture(4);
    screen.pickList2(RowOf(screen.form().List2, std::to_string(w.profile.size())));
    for (const auto& [flow, time] : w.profile) {
        Pick(screen, flow);
        // A profile of one point gets no time pick, so the "100" in the pump walk's {"70", "100"}
        // is not used here.
        if (w.profile.size() > 1) {
            Pick(screen, time);
        }
    }
    screen.clickPicture(8);
    Pick(screen, "1992");
    screen.clickPicture(5);
    Pick(screen, "10.");
    EXPECT_FALSE(screen.form().Picture6.visible);
    Calculate(h, screen);
    return Results(h, screen);
}

// Types the boxes that ByPicks left, in ascending order and without opening a picture. The unit
// option is still clicked, as it is not among the boxes.
Outcome ByTyping(const Walk& w, const std::vector<std::string>& boxes)
{
    Harness h;
    screens::ComparisonScreen screen(h.session, w.kind);
    screen.load();
    screen.clickOption(w.unitOption);
    for (int n = 2; n <= 22; ++n) {
        screen.editText(n, boxes[static_cast<std::size_t>(n - 2)]);
    }
    Calculate(h, screen);
    return Results(h, screen);
}

TEST(EntryWalk, PicksAndTypingGiveTheSameResults)
{
    // The flows are deliberately out of order, and the times add up to 100.
    const std::vector<std::pair<std::string, std::string>> fivePoints = {
        {"100", "5"}, {"60", "25"}, {"80", "20"}, {"90", "10"}, {"70", "40"}};
    const Walk walks[] = {
        {SystemKind::Fan, 3, "100", fivePoints},
        {SystemKind::Pump, 3, "100", fivePoints},
        {SystemKind::Fan, 1, "75", fivePoints},
        {SystemKind::Pump, 2, "75", {{"70", "100"}}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(std::string(w.kind == SystemKind::Fan ? "fan" : "pump") + " option " +
                     std::to_string(w.unitOption));
        const Outcome picked = ByPicks(w);
        // Without these checks, two runs that both calculated nothing would agree and pass.
        EXPECT_GT(picked.kwh[engine::MethodA], picked.kwh[engine::Drive]);
        EXPECT_NE(picked.savingA, "");
        EXPECT_NE(picked.savingA, "No Savings");
        const Outcome typed = ByTyping(w, picked.boxes);
        // Compared exactly, with no tolerance: both runs should calculate from the same box texts.
        EXPECT_EQ(typed.kwh, picked.kwh);
        EXPECT_EQ(typed.cost, picked.cost);
        EXPECT_EQ(typed.savingA, picked.savingA);
        EXPECT_EQ(typed.savingB, picked.savingB);
    }
}

// Checks against fixed energies, which the comparison of picks with typing cannot do: an error
// common to both ways would pass there.
TEST(EntryWalk, SampleValuesByPicksGiveTheKnownFanEnergies)
{
    Harness h;
    screens::ComparisonScreen screen(h.session, SystemKind::Fan);
    screen.load();
    screen.clickOption(3);
    screen.clickPicture(1);
    Pick(screen, "98");
    screen.clickPicture(2);
    Pick(screen, "100");
    Pick(screen, "90");
    h.dialogs.expectMessage(Answer::No);
    h.dialogs.expectMessage(Answer::No);
    screen.clickPicture(3);
    Pick(screen, "80");
    EXPECT_EQ(screen.form().Text[6].text, "100.");
    screen.clickPicture(4);
    screen.pickList2(RowOf(screen.form().List2, "5"));
    for (const auto& [flow, time] : std::vector<std::pair<std::string, std::string>>{
             {"100", "5"}, {"90", "10"}, {"80", "20"}, {"70", "40"}, {"60", "25"}}) {
        Pick(screen, flow);
        Pick(screen, time);
    }
    screen.clickPicture(5);
    Pick(screen, "10.");
    // 2000 hours is no list value; typed, it is read like a pick.
    screen.editText(11, "2000");
    Calculate(h, screen);
    // The tolerance is half a unit of the fourth decimal, the last one given in the expected
    // values.
    EXPECT_NEAR(h.state.results.AnnualKwh[engine::MethodA], 141892.3201, 5e-5);
    EXPECT_NEAR(h.state.results.AnnualKwh[engine::MethodB], 105749.5824, 5e-5);
    EXPECT_NEAR(h.state.results.AnnualKwh[engine::Drive], 68632.3201, 5e-5);
}

} // namespace
