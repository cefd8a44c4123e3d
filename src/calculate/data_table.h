// The data table of a screen as one Calculate reads it: each box
// looked at once, tested against the validation table, and taken as the
// chain's input after the sort.
#pragma once

#include <array>
#include <string>

#include "engine/calculation.h"
#include "engine/value.h"
#include "program/comparison_form.h"
#include "program/session.h"

namespace calculate {

struct BoxReading {
    bool empty = true;
    engine::BoxNumber number;
};

// Text2 to Text22 by their numbers, and the unit chain the options choose.
struct DataTableReading {
    std::array<BoxReading, program::kFirstTimeBox + engine::kPoints> box;
    bool metricOrUk = false;
};
DataTableReading ReadDataTable(const program::ComparisonForm& f);

// False after the refusal that names the first faulty entry.
bool DataTableAccepted(program::Session& s, const DataTableReading& r);

// The snapshot: the profile sorted, written as its boxes will show it and
// read back from those texts, and every other input from its box.
struct Snapshot {
    engine::CalculationInput input;
    std::array<std::string, engine::kPoints> flowTexts;
    std::array<std::string, engine::kPoints> timeTexts;
};
Snapshot LoadCalculationInputs(program::Session& s, const DataTableReading& r);

} // namespace calculate
