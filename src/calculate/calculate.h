// The Calculate command and the steps of its chain over the records. Every
// step acts on the screen that CurrentSystemKind names.
#pragma once

#include "engine/calculation.h"
#include "program/session.h"

namespace calculate {

using namespace engine;
using namespace program;

// Calculate, from Command5 or mnucalculate of either screen.
void RunCalculation(Session& s);

// The chain's steps one at a time, on the records as the snapshot leaves
// them (and Text6 and Text12 of the screen, which the steps read).
void LookupPartLoadEfficiencies(Session& s);
void ComputeAverageEfficiencies(Session& s);
void ComputeShaftPower(Session& s, Method method);
void SumEnergy(Session& s, Method method, bool metricOrUk);

void AskDemandCharges(Session& s);
void ComputeDemandSavings(Session& s);
void ComputeCostsAndPayback(Session& s);

} // namespace calculate
