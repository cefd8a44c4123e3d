// The records as the chain reads and writes them.
#pragma once

#include "engine/calculation.h"
#include "program/comparison_form.h"
#include "program/session.h"

namespace calculate {

// The chain's input from the records that the snapshot wrote.
engine::CalculationInput RecordsInput(program::Session& s, const program::ComparisonForm& f);

// Each stores its step's work and results.
void StorePartLoad(program::AppState& a, const engine::PartLoadEfficiencies& e);
void StorePower(program::AppState& a, engine::Method method, const engine::MethodPower& p);
void StoreEnergy(program::AppState& a, engine::Method method, const engine::MethodEnergy& e);

// The costs and savings, Text23 and Text24, then the payback when the
// demand step left DemandChargesIncluded set and both savings are above 0.
void WriteCostsAndOfferPayback(program::Session& s, program::ComparisonForm& f,
                               const engine::Costs& costs);

} // namespace calculate
