// The calculated motor rating (Text6) of a comparison screen.
#pragma once

#include "program/comparison_form.h"
#include "program/session.h"

namespace calculate {

void CalcMotorRatingUS(program::Session& s, program::ComparisonForm& f);
void CalcMotorRatingMetric(program::Session& s, program::ComparisonForm& f);
// Runs the Metric/UK form when Option1 or Option2 of the screen is selected.
void CalcMotorRatingForUnits(program::Session& s, program::ComparisonForm& f);
void RecalcMotorRatingWithDensity(program::Session& s, program::ComparisonForm& f);

} // namespace calculate
