// The money end of the calculation: yearly costs and savings, the demand
// charge saving and the payback.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/kinds.h"

namespace engine {

struct Costs {
    std::array<double, kMethods> AnnualCost{};
    double SavingsVsMethodA = 0; // never below 0
    double SavingsVsMethodB = 0;
};
Costs ComputeCosts(const std::array<double, kMethods>& annualKwh, double costPerKwhCents);

// The saving text shown in Text23 or Text24; none for a saving of 0.
std::optional<std::string> SavingText(double saving);

struct DemandSaving {
    double SummerDemandPart = 0;
    double WinterDemandPart = 0;
    double CrossDemandPart = 0;
    bool withinCapability = true;
    // Formatted "##0.##"; none when the saving shows as 0 or below.
    std::optional<std::string> saving;
};
DemandSaving ComputeDemandSaving(double annualKwhMethodA, double annualKwhDrive, double annualHours,
                                 double winterCharge, double summerCharge);

// The total savings of the payback, formatted "#0.##", and their numbers
// where they are above 0.
struct PaybackTotals {
    std::string TotalSavingsVsMethodA;
    std::string TotalSavingsVsMethodB;
    std::optional<double> totalA;
    std::optional<double> totalB;
};
PaybackTotals ComputePaybackTotals(double savingsVsMethodA, double savingsVsMethodB,
                                   double demandSavings);

// The payback years of each method formatted "#0.##" (none for a method
// without a total), or none at all when a payback is too large to show.
struct PaybackYears {
    std::optional<std::string> vsMethodA;
    std::optional<std::string> vsMethodB;
};
std::optional<PaybackYears> ComputePaybackYears(double cost, const PaybackTotals& totals);

} // namespace engine
