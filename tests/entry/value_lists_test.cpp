#include <ostream>
#include <utility>
#include <vector>

#include "entry/steps.h"
#include "entry/value_lists.h"
#include "entry_fixture.h"
#include "program/comparison_form.h"

namespace {

using engine::SystemKind;
using entry_testing::EntryFixture;
using entry_testing::Units;

using Begin = void (*)(program::Session&, program::ComparisonForm&);

// The expected items are literal texts, so a row also pins how numbers are written: ".5" has no
// leading zero, and "1." keeps its point.
struct ListCase {
    const char* name;
    SystemKind kind;
    Units units;
    // A plain function pointer: entry functions that take just the session, such as
    // BeginMaxFlowEntry, go into the table directly, and those that also need a number go in
    // through a wrapper such as Drive.
    Begin begin;
    int step;
    const char* status;
    std::size_t count;
    const char* first;
    const char* second;
    const char* last;
    // Pairs of zero-based index and text for items that first, second and last do not cover. When
    // empty, the loop over it checks nothing.
    std::vector<std::pair<std::size_t, const char*>> irregular;
    bool followsAnotherStep = false; // such a begin leaves the savings alone
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase. Without it, a row's parameter would be printed as raw bytes.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

void Drive(program::Session& s, program::ComparisonForm& f)
{
    entry::ClickPicture(s, f, 1);
}
void Motor(program::Session& s, program::ComparisonForm& f)
{
    entry::ClickPicture(s, f, 2);
}
void Cost(program::Session& s, program::ComparisonForm& f)
{
    entry::ClickPicture(s, f, 5);
}
void Hours(program::Session& s, program::ComparisonForm& f)
{
    entry::ClickPicture(s, f, 8);
}
void Density(program::Session& s, program::ComparisonForm& f)
{
    entry::ClickText(s, f, 7);
}
void StaticHead(program::Session& s, program::ComparisonForm& f)
{
    entry::ClickText(s, f, 10);
}
void Flow1(program::Session& s, program::ComparisonForm& f)
{
    entry::BeginFlowEntry(s, f, 1);
}

const char* const kCents =
    "Select a value of cost per kilowatt hours in cents from the list by clicking on that value.";
const char* const kStaticHead = "Select a value for static head in percent of maximum system "
                                "pressure from the list by clicking on that value.";
const char* const kMotorKw =
    "Select a value of motor kW rating from the list by clicking on that value.";
const char* const kPumpPressureMetric =
    "Select a value of maximum pressure in 'metres' from the list by clicking on that value.";

// In an evenly spaced list the count follows from the ends: drive runs from 100 down to 85 by 0.5,
// so it has (100 - 85) / 0.5 + 1 = 31 items, and index 29 is 100 - 14.5 = 85.5. The motor ratings
// follow no single step. Each row needs at least two items, since the test reads items[1].
const ListCase kListCases[] = {
    {"drive",
     SystemKind::Fan,
     Units::US,
     Drive,
     2,
     "Select a value of drive efficiency from the list by clicking on that value.",
     31,
     "100",
     "99.5",
     "85",
     {{2, "99"}, {29, "85.5"}}},
    {"motor kW, Metric",
     SystemKind::Fan,
     Units::Metric,
     Motor,
     3,
     kMotorKw,
     28,
     ".37",
     ".55",
     "7500",
     {{12, "22"}, {13, "37.5"}, {15, "75"}, {16, "110"}, {19, "220"}, {20, "375"}}},
    {"motor kW, UK", SystemKind::Pump, Units::UK, Motor, 3, kMotorKw, 28, ".37", ".55", "7500", {}},
    {"motor HP, US",
     SystemKind::Pump,
     Units::US,
     Motor,
     3,
     "Select a value of motor HP rating from the list by clicking on that value.",
     34,
     "1",
     "2",
     "5000",
     {{3, "5"}, {4, "7.5"}, {23, "800"}, {24, "1000"}, {25, "1250"}}},
    {"motor efficiency",
     SystemKind::Fan,
     Units::US,
     entry::BeginMotorEfficiencyEntry,
     4,
     "Select a value of motor efficiency from the list by clicking on that value.",
     39,
     "99",
     "98.5",
     "80",
     {{37, "80.5"}},
     true},
    {"hours",
     SystemKind::Fan,
     Units::US,
     Hours,
     8,
     "Select a value of annual operating hours from the list by clicking on a number from the "
     "list.",
     365,
     "8760",
     "8736",
     "24",
     {{363, "48"}}},
    {"cost, US",
     SystemKind::Fan,
     Units::US,
     Cost,
     9,
     kCents,
     200,
     "1.5",
     "2.",
     "101.",
     {{17, "10."}, {18, "10.5"}}},
    {"cost, Metric",
     SystemKind::Pump,
     Units::Metric,
     Cost,
     9,
     kCents,
     200,
     "1.5",
     "2.",
     "101.",
     {}},
    {"cost, UK",
     SystemKind::Fan,
     Units::UK,
     Cost,
     9,
     "Select a value of cost per kilowatt hours in pence from the list by clicking on that value.",
     200,
     "1.5",
     "2.",
     "101.",
     {}},
    {"fan flow, Metric",
     SystemKind::Fan,
     Units::Metric,
     entry::BeginMaxFlowEntry,
     5,
     "Select a value of maximum flow in CMM from the list by clicking on that value.",
     2000,
     "3",
     "6",
     "6000",
     {{1109, "3330"}}},
    {"fan flow, US",
     SystemKind::Fan,
     Units::US,
     entry::BeginMaxFlowEntry,
     5,
     "Select a value of maximum flow in CFM from the list by clicking on that value.",
     1000,
     "500",
     "1000",
     "500000",
     {}},
    {"pump flow, UK",
     SystemKind::Pump,
     Units::UK,
     entry::BeginMaxFlowEntry,
     5,
     "Select a value of maximum flow in LPM from the list by clicking on that value.",
     4000,
     "10",
     "20",
     "40000",
     {}},
    {"pump flow, US",
     SystemKind::Pump,
     Units::US,
     entry::BeginMaxFlowEntry,
     5,
     "Select a value of maximum flow in GPM from the list by clicking on that value.",
     1000,
     "50",
     "100",
     "50000",
     {}},
    {"fan pressure, Metric",
     SystemKind::Fan,
     Units::Metric,
     entry::BeginMaxPressureEntry,
     6,
     "Select a value of maximum pressure in 'bars' from the list by clicking on that value.",
     400,
     ".002",
     ".004",
     ".8",
     {{2, ".006"}, {99, ".2"}, {249, ".5"}, {398, ".798"}}},
    {"fan pressure, US",
     SystemKind::Fan,
     Units::US,
     entry::BeginMaxPressureEntry,
     6,
     "Select a value of maximum pressure in INCHES(water) from the list by clicking on that "
     "value.",
     800,
     ".5",
     "1.",
     "400.",
     {{2, "1.5"}, {798, "399.5"}}},
    {"pump pressure, Metric",
     SystemKind::Pump,
     Units::Metric,
     entry::BeginMaxPressureEntry,
     6,
     kPumpPressureMetric,
     1000,
     ".5",
     "1.",
     "500.",
     {}},
    {"pump pressure, UK",
     SystemKind::Pump,
     Units::UK,
     entry::BeginMaxPressureEntry,
     6,
     kPumpPressureMetric,
     1000,
     ".5",
     "1.",
     "500.",
     {}},
    {"pump head, US",
     SystemKind::Pump,
     Units::US,
     entry::BeginMaxPressureEntry,
     6,
     "Select a value of maximum head in FEET from the list by clicking on that value. (1Ft = "
     "0.433PSI)",
     800,
     ".5",
     "1.",
     "400.",
     {}},
    {"static head, fan",
     SystemKind::Fan,
     Units::US,
     StaticHead,
     22,
     kStaticHead,
     91,
     "0",
     "1",
     "90",
     {}},
    {"static head, pump",
     SystemKind::Pump,
     Units::Metric,
     StaticHead,
     22,
     kStaticHead,
     91,
     "0",
     "1",
     "90",
     {}},
    {"fan efficiency",
     SystemKind::Fan,
     Units::US,
     entry::BeginSystemEfficiencyEntry,
     7,
     "Select a value of fan efficiency from the list by clicking on that value.",
     51,
     "90",
     "89",
     "40",
     {}},
    {"pump efficiency",
     SystemKind::Pump,
     Units::UK,
     entry::BeginSystemEfficiencyEntry,
     7,
     "Select a value of pump efficiency from the list by clicking on that value.",
     51,
     "90",
     "89",
     "40",
     {}},
    {"density",
     SystemKind::Fan,
     Units::Metric,
     Density,
     20,
     "Select a value for specific gravity from the list by clicking on that value.",
     100,
     ".1",
     ".2",
     "10.",
     {{2, ".3"}, {9, "1."}, {10, "1.1"}, {29, "3."}, {98, "9.9"}}},
    {"profile flow 1",
     SystemKind::Pump,
     Units::US,
     Flow1,
     10,
     "Select a value for flow1 in percent of maximum flow from the list by clicking on that "
     "value.",
     101,
     "100",
     "99",
     "0",
     {},
     true},
};

// WithParamInterface adds only the parameter; the test base comes through EntryFixture. GoogleTest
// builds a new fixture object for each row.
class ValueListContents : public EntryFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ValueListContents, OffersTheItemsOfItsFieldAndUnits)
{
    const ListCase& c = GetParam();
    open(c.kind, c.units);
    f->Text[23].text = "1,234.";
    f->List1.selected = 3;
    c.begin(s, *f);

    expectOffered(c.step, c.status);
    const auto& items = f->List1.items;
    ASSERT_EQ(items.size(), c.count);
    EXPECT_EQ(items[0], c.first);
    EXPECT_EQ(items[1], c.second);
    EXPECT_EQ(items.back(), c.last);
    for (const auto& [index, text] : c.irregular) {
        EXPECT_EQ(items.at(index), text) << "item " << index;
    }
    EXPECT_EQ(f->List1.selected, -1);
    EXPECT_EQ(f->Picture6.rect.height, 2700);
    EXPECT_EQ(f->Text[23].text.empty(), !c.followsAnotherStep)
        << "starting an entry empties the savings";
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// Turns the row name into a test name, which may hold no blanks or punctuation: "fan flow, Metric"
// becomes "fan_flow__Metric". Names must still differ after this change, since GoogleTest rejects
// duplicates.
INSTANTIATE_TEST_SUITE_P(PerScreenAndUnits, ValueListContents, ::testing::ValuesIn(kListCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

struct TableCase {
    entry::ValueList list;
    std::size_t count;
    const char* first;
    const char* second;
    const char* last;
};

// The profile lists that only later steps offer.
const TableCase kProfileLists[] = {
    {entry::ValueList::PointCount, 5, "5", "4", "1"},
    {entry::ValueList::Flow99, 100, "99", "98", "0"},
    {entry::ValueList::Time100, 101, "0", "1", "100"},
    {entry::ValueList::Time99, 100, "0", "1", "99"},
};

TEST(ProfileLists, CountFirstSecondLast)
{
    // A wrong count ends the whole test, so the lists after it are not compared; a wrong item is
    // reported and the loop goes on.
    for (const TableCase& c : kProfileLists) {
        const auto items = entry::ValueListItems(c.list);
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items[0], c.first);
        EXPECT_EQ(items[1], c.second);
        EXPECT_EQ(items.back(), c.last);
    }
}

TEST(SeriesItems, AFractionalStepReachesItsLastValueWithEveryItem)
{
    // First value, step, count and pattern: the last item is 0.002 + 399 * 0.002 = 0.8, written as
    // ".8".
    const auto items = entry::SeriesItems({0.002, 0.002, 400, ".####"});
    ASSERT_EQ(items.size(), 400U);
    EXPECT_EQ(items.back(), ".8");
    // No item repeats or skips, as repeated addition of the step would make it.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comparison is exact, with no tolerance: item 99 reads ".2", and 0.2 * 1000 = 200 = 2
        // * (99 + 1).
        EXPECT_EQ(engine::ReadLeadingNumber(items[i]) * 1000, static_cast<double>(2 * (i + 1)))
            << "item " << i << " is " << items[i];
    }
}

// With nullptr for the pattern a whole value gets no trailing point, "100" and not "100.", and a
// negative step counts down.
TEST(SeriesItems, WithoutPatternWritesTheShortestForm)
{
    EXPECT_EQ(entry::SeriesItems({100, -0.5, 3, nullptr}),
              (std::vector<std::string>{"100", "99.5", "99"}));
}

} // namespace
