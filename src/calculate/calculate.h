// The Calculate command and the steps of its chain over the records. Every
// step acts on the screen that CurrentSystemKind names.
#pragma once

#include "engine/calculation.h"
#include "program/comparison_form.h"
#include "program/session.h"

namespace calculate {

using namespace engine;
using namespace program;

// Calculate, from Command5 or mnucalculate of either screen.
void RunCalculation(Session& s);

// The chain's steps that ask questions, on the records as the snapshot and
// the energies leave them.
void AskDemandCharges(Session& s);
void ComputeDemandSavings(Session& s);
// The costs and savings, Text23 and Text24, then the payback when the
// demand step left DemandChargesIncluded set and both savings are above 0.
void WriteCostsAndOfferPayback(Session& s, program::ComparisonForm& f, const Costs& costs);

} // namespace calculate
