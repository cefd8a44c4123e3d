/*
 * Bodies that do no work: the functions neither read nor change the Session, the table holds 28
 * value-initialized rows, and PartLoadRowFor returns the last of them whatever its argument.
 */
#include "engine/calculate.h"

namespace engine {

// Placeholder bodies until the calculation chain lands.
void RunCalculation(Session&) {}
void SortProfilePoints(Session&) {}
void LoadCalculationInputs(Session&) {}
void ComputePointHours(Session&) {}
const std::array<PartLoadRow, 28> PartLoadFactorTable{};
const PartLoadRow& PartLoadRowFor(double) { return PartLoadFactorTable.back(); }
void LookupPartLoadEfficiencies(Session&) {}
void ComputeAverageEfficiencies(Session&) {}
void ComputeShaftPower(Session&, Method) {}
void SumEnergy(Session&, Method, bool) {}
void AskDemandCharges(Session&) {}
void ComputeDemandSavings(Session&) {}
void ComputeCostsAndPayback(Session&) {}

} // namespace engine
