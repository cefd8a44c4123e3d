#include "engine/motor_rating.h"

namespace engine {

// Placeholder bodies until the motor rating calculation lands.
void CalcMotorRatingUS(Session&) {}
void CalcMotorRatingMetric(Session&) {}
void CalcMotorRatingForUnits(Session&) {}
void RecalcMotorRatingWithDensity(Session&) {}

} // namespace engine
