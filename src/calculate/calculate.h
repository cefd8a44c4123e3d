// The Calculate command and the chain of steps it runs. Every step acts on
// the screen that CurrentSystemKind names.
#pragma once

#include <array>

#include "program/session.h"

namespace calculate {

using namespace engine;
using namespace program;

// Calculate, from Command5 or mnucalculate of either screen.
void RunCalculation(Session& s);

void SortProfilePoints(Session& s);
void LoadCalculationInputs(Session& s);
void ComputePointHours(Session& s);

// One row of the part-load step table: taken when the flow is more than the
// threshold (the last row takes every other flow).
struct PartLoadRow {
    double threshold;
    double MotorPartLoadFactor;
    double DrivePartLoadFactor;
};
extern const std::array<PartLoadRow, 28> PartLoadFactorTable;
const PartLoadRow& PartLoadRowFor(double flowPct);

void LookupPartLoadEfficiencies(Session& s);
void ComputeAverageEfficiencies(Session& s);

// The shaft power step of one method on the current screen (damper, vane or
// fan drive; valve, clutch or pump drive) and the yearly energy of one method
// in the Metric/UK or the US form.
void ComputeShaftPower(Session& s, Method method);
void SumEnergy(Session& s, Method method, bool metricOrUk);

void AskDemandCharges(Session& s);
void ComputeDemandSavings(Session& s);
void ComputeCostsAndPayback(Session& s);

} // namespace calculate
