// The value lists of the entry steps: each one a table of texts or a series
// of numbers with the pattern that writes its items.
#pragma once

#include <string>
#include <vector>

#include "program/comparison_form.h"

namespace entry {

enum class ValueList {
    DriveEfficiency,
    MotorKw,
    MotorHp,
    MotorEfficiency,
    AnnualHours,
    EnergyCost,
    FanFlowMetric,
    FanFlowUs,
    PumpFlowMetric,
    PumpFlowUs,
    FanPressureMetric,
    FanPressureUs,
    PumpPressureMetric,
    PumpPressureUs,
    StaticHead,
    SystemEfficiency,
    Density,
    PointCount,
    Flow100,
    Flow99,
    Time100,
    Time99,
};

// Item i is start + i * step, so no item drifts from its value. A null
// pattern writes the number in its shortest form.
struct NumberSeries {
    double start = 0;
    double step = 0;
    int count = 0;
    const char* pattern = nullptr;
};

std::vector<std::string> SeriesItems(const NumberSeries& series);
std::vector<std::string> ValueListItems(ValueList list);

// Shows the panel with List1 holding the list's items.
void FillList1(program::ComparisonForm& f, ValueList list);

} // namespace entry
