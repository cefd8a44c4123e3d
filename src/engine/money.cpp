/*
 * Turns the yearly energy of the methods into costs and savings, then into a demand charge saving
 * and payback years. The functions share no state; ComputePaybackYears takes the totals that
 * ComputePaybackTotals makes. Whether a demand saving or a payback total counts as above 0 is
 * decided on its formatted text, so the rounded figure rules, not the exact one.
 */
#include "engine/money.h"

#include <algorithm>

#include "engine/system_constants.h"
#include "engine/value.h"

namespace engine {

namespace {

// A total's number as the payback divides by it; none when it shows as 0.
std::optional<double> TotalForPayback(const std::string& total)
{
    // A total of 0.004 is formatted "0." and reads as 0, so it gives no payback; one that passes
    // is at least 0.01, which keeps the later division away from 0.
    const double number = ReadWholeNumber(total).value_or(0);
    if (number > 0) {
        return number;
    }
    return std::nullopt;
}

} // namespace

Costs ComputeCosts(const std::array<double, kMethods>& annualKwh, double costPerKwhCents)
{
    const double cents = costPerKwhCents;
    Costs c;
    for (int m = 0; m < kMethods; ++m) {
        c.AnnualCost[m] = (cents * annualKwh[m]) * 0.01;
    }
    // Cents become whole currency units: 20000 kWh less at 10 cents saves 2000.
    c.SavingsVsMethodA = ((annualKwh[MethodA] - annualKwh[Drive]) * cents) / 100;
    c.SavingsVsMethodB = ((annualKwh[MethodB] - annualKwh[Drive]) * cents) / 100;
    // Written so that an undefined saving also becomes 0.
    for (double* saving : {&c.SavingsVsMethodA, &c.SavingsVsMethodB}) {
        if (!(*saving > 0)) {
            *saving = 0;
        }
    }
    return c;
}

std::optional<std::string> SavingText(double saving)
{
    // Only an exact 0 gives none. The thousands commas, as in "1,234.5", mean that ReadWholeNumber
    // can't read this text back.
    if (saving == 0) {
        return std::nullopt;
    }
    return FormatNumber(saving, "#,###,###,###.##");
}

DemandSaving ComputeDemandSaving(double annualKwhMethodA, double annualKwhDrive, double annualHours,
                                 double winterCharge, double summerCharge)
{
    DemandSaving d;
    // With 60000 kWh saved over 5000 hours the demand is 1; charges of 5 in winter and 10 in
    // summer give parts 5, 10 and 50, and a saving of 4 * 65 = 260.
    const double demand = (annualKwhMethodA - annualKwhDrive) / (12 * annualHours);
    d.SummerDemandPart = demand * summerCharge;
    d.WinterDemandPart = demand * winterCharge;
    // The cross term and the factor 4 are the model's own.
    d.CrossDemandPart = d.WinterDemandPart * summerCharge;
    const double saving = 4 * ((d.SummerDemandPart + d.WinterDemandPart) + d.CrossDemandPart);
    // A saving too far below 0 is simply none.
    if (!(saving <= kLargestFigure)) {
        d.withinCapability = false;
        return d;
    }
    std::string text = FormatNumber(std::max(saving, -kLargestFigure), "##0.##");
    if (ReadWholeNumber(text).value_or(0) > 0) {
        d.saving = std::move(text);
    }
    return d;
}

PaybackTotals ComputePaybackTotals(double savingsVsMethodA, double savingsVsMethodB,
                                   double demandSavings)
{
    PaybackTotals t;
    t.TotalSavingsVsMethodA = FormatNumber(savingsVsMethodA + demandSavings, "#0.##");
    t.TotalSavingsVsMethodB = FormatNumber(savingsVsMethodB + demandSavings, "#0.##");
    t.totalA = TotalForPayback(t.TotalSavingsVsMethodA);
    t.totalB = TotalForPayback(t.TotalSavingsVsMethodB);
    return t;
}

std::optional<PaybackYears> ComputePaybackYears(double cost, const PaybackTotals& totals)
{
    // Both paybacks are checked before either is formatted, because FormatNumber would write an
    // infinite one as 0. One payback out of range drops both.
    for (const std::optional<double>& total : {totals.totalA, totals.totalB}) {
        if (total && !WithinCapability(cost / *total)) {
            return std::nullopt;
        }
    }
    const auto years = [cost](const std::optional<double>& total) -> std::optional<std::string> {
        if (!total) {
            return std::nullopt;
        }
        return FormatNumber(cost / *total, "#0.##");
    };
    return PaybackYears{years(totals.totalA), years(totals.totalB)};
}

} // namespace engine
