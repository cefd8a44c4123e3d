#include "entry/value_lists.h"

#include <array>
#include <span>

#include "engine/value.h"
#include "program/status_line.h"

namespace entry {

namespace {

// The array size must equal the number of texts. A larger size would pad the array with null
// pointers, from which ValueListItems would then build strings.
constexpr std::array<const char*, 28> kMotorKw = {
    ".37", ".55",  ".75", "1.1",  "1.5",  "2.2",  "3.7",  "5.5", "7.5", "11",
    "15",  "18.5", "22",  "37.5", "55",   "75",   "110",  "150", "185", "220",
    "375", "550",  "750", "1100", "2200", "3750", "5500", "7500"};

constexpr std::array<const char*, 34> kMotorHp = {
    "1",    "2",    "3",    "5",    "7.5",  "10",   "15",   "20",   "25",   "30",  "40",  "50",
    "60",   "75",   "100",  "125",  "150",  "200",  "250",  "300",  "400",  "500", "600", "800",
    "1000", "1250", "1500", "2000", "2500", "3000", "3500", "4000", "4500", "5000"};

constexpr std::array<const char*, 5> kPointCount = {"5", "4", "3", "2", "1"};

// The literal span only points at its texts, so they must outlive the table, as the constant
// arrays above do.
struct ListSource {
    ValueList list;
    NumberSeries series;
    std::span<const char* const> literal; // used instead of the series when set
};

// The count includes the start value: 31 items from 100 by -0.5 end at 100 - 30 * 0.5 = 85, and
// 365 items from 8760 by -24 end at 24. To move the end of a list, change its count by the number
// of steps.
constexpr ListSource kSources[] = {
    {ValueList::DriveEfficiency, {100, -0.5, 31, nullptr}, {}},
    {ValueList::MotorKw, {}, kMotorKw},
    {ValueList::MotorHp, {}, kMotorHp},
    {ValueList::MotorEfficiency, {99, -0.5, 39, nullptr}, {}},
    {ValueList::AnnualHours, {8760, -24, 365, nullptr}, {}},
    {ValueList::EnergyCost, {1.5, 0.5, 200, "###.#"}, {}},
    {ValueList::FanFlowMetric, {3, 3, 2000, "####"}, {}},
    {ValueList::FanFlowUs, {500, 500, 1000, "######"}, {}},
    {ValueList::PumpFlowMetric, {10, 10, 4000, "####"}, {}},
    {ValueList::PumpFlowUs, {50, 50, 1000, "#####"}, {}},
    {ValueList::FanPressureMetric, {0.002, 0.002, 400, ".####"}, {}},
    {ValueList::FanPressureUs, {0.5, 0.5, 800, ".####"}, {}},
    {ValueList::PumpPressureMetric, {0.5, 0.5, 1000, ".####"}, {}},
    {ValueList::PumpPressureUs, {0.5, 0.5, 800, ".####"}, {}},
    {ValueList::StaticHead, {0, 1, 91, nullptr}, {}},
    {ValueList::SystemEfficiency, {90, -1, 51, nullptr}, {}},
    {ValueList::Density, {0.1, 0.1, 100, "#.##"}, {}},
    {ValueList::PointCount, {}, kPointCount},
    {ValueList::Flow100, {100, -1, 101, nullptr}, {}},
    {ValueList::Flow99, {99, -1, 100, nullptr}, {}},
    {ValueList::Time100, {0, 1, 101, nullptr}, {}},
    {ValueList::Time99, {0, 1, 100, nullptr}, {}},
};

} // namespace

std::vector<std::string> SeriesItems(const NumberSeries& series)
{
    std::vector<std::string> items;
    // The count must not be negative, because the cast would turn it into an enormous size. Zero
    // gives an empty list.
    items.reserve(static_cast<std::size_t>(series.count));
    for (int i = 0; i < series.count; ++i) {
        const double value = series.start + i * series.step;
        items.push_back(series.pattern != nullptr ? engine::FormatNumber(value, series.pattern)
                                                  : engine::NumberText(value));
    }
    return items;
}

std::vector<std::string> ValueListItems(ValueList list)
{
    for (const ListSource& source : kSources) {
        if (source.list != list) {
            continue;
        }
        // An empty span marks a row that is a series, so a fixed list must have at least one text.
        if (!source.literal.empty()) {
            return {source.literal.begin(), source.literal.end()};
        }
        return SeriesItems(source.series);
    }
    // A list without a row in kSources gives no items rather than an error, so a new ValueList
    // also needs its row.
    return {};
}

void FillList1(program::ComparisonForm& f, ValueList list)
{
    program::ShowValueList(f);
    f.List1.items = ValueListItems(list);
}

} // namespace entry
