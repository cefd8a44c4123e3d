// The Calculate command and the steps of its chain over the records. Every
// step acts on the comparison form it is handed.
#pragma once

#include "engine/money.h"
#include "program/comparison_form.h"
#include "program/session.h"

namespace calculate {

// Calculate, from Command5 or mnucalculate of either screen.
void RunCalculation(program::Session& s, program::ComparisonForm& f);

// The chain's steps that ask questions, on the records as the snapshot and
// the energies leave them.
void AskDemandCharges(program::Session& s);
void ComputeDemandSavings(program::Session& s);
// The costs and savings, Text23 and Text24, then the payback when the
// demand step left DemandChargesIncluded set and both savings are above 0.
void WriteCostsAndOfferPayback(program::Session& s, program::ComparisonForm& f,
                               const engine::Costs& costs);

} // namespace calculate
