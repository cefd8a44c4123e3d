// The calculated motor rating (Text6) of the current screen.
#pragma once

#include "program/session.h"

namespace calculate {

using namespace engine;
using namespace program;

void CalcMotorRatingUS(Session& s);
void CalcMotorRatingMetric(Session& s);
// Runs the Metric/UK form when Option1 or Option2 of the screen is selected.
void CalcMotorRatingForUnits(Session& s);
void RecalcMotorRatingWithDensity(Session& s);

} // namespace calculate
