// The Report command: the report window once results exist, the sample
// application before.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"

namespace screens {

void ReportCommand(program::Session& s, program::ComparisonForm& f);
// The sample application into the records and the boxes of the screen f.
void LoadSampleData(program::Session& s, program::ComparisonForm& f);

} // namespace screens
