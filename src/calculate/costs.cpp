#include <algorithm>
#include <optional>
#include <string>

#include "calculate/calculate.h"
#include "engine/system_constants.h"
#include "program/comparison_form.h"

namespace calculate {

using namespace engine;
using namespace program;

namespace {

constexpr int kInputLeft = 500;
constexpr int kInputTop = 500;

std::string AskInput(Session& s, const std::string& prompt, const std::string& title,
                     const std::string& defaultText)
{
    MessageScratch& m = s.state.scratch;
    m.InputPrompt = prompt;
    m.InputTitle = title;
    m.InputDefault = defaultText;
    return s.dialogs.inputBox(m.InputPrompt, m.InputTitle, m.InputDefault, kInputLeft, kInputTop);
}

// A charge is computed with as typed, so only a whole number takes part.
bool AskCharge(Session& s, Value& charge, const std::string& prompt, const std::string& title,
               const std::string& defaultText)
{
    std::string typed = AskInput(s, prompt, title, defaultText);
    const bool usable = ReadWholeNumber(typed).has_value();
    charge = std::move(typed);
    return usable;
}

// The payback of one method, or none when its total saving shows as 0.
std::optional<double> TotalForPayback(const Value& total)
{
    const double number = total.number();
    if (number > 0) {
        return number;
    }
    return std::nullopt;
}

} // namespace

void AskDemandCharges(Session& s)
{
    ComparisonResults& r = s.state.results;
    ComparisonInputs& in = s.state.inputs;
    const forms::Answer answer =
        s.dialogs.messageBox("Do you want to include Demand Charges as part of the calculations?",
                             "Calculate Payback Period?", forms::BoxStyle::QuestionYesNoDefaultNo);
    r.DemandChargesIncluded = 0;
    if (answer != forms::Answer::Yes) {
        return;
    }
    if (!AskCharge(s, in.WinterDemandCharge, "Enter the Demand Charges for Winter Peak in $ per kW",
                   "Winter Peak Demand Charges", "20")) {
        return;
    }
    if (!AskCharge(s, in.SummerDemandCharge, "Enter the Demand Charges for Summer Peak in $ per kW",
                   "Summer Peak Demand Charges", "5")) {
        return;
    }
    r.DemandChargesIncluded = 1;
}

void ComputeDemandSavings(Session& s)
{
    ComparisonResults& r = s.state.results;
    if (r.DemandChargesIncluded == 0) {
        r.DemandSavings = 0;
        return;
    }
    const ComparisonInputs& in = s.state.inputs;
    CalculationWork& w = s.state.work;
    const double d = (r.AnnualKwh[MethodA] - r.AnnualKwh[Drive]) / (12 * in.AnnualHours.number());
    w.SummerDemandPart = d * in.SummerDemandCharge.number();
    w.WinterDemandPart = d * in.WinterDemandCharge.number();
    // The cross term and the factor 4 are the model's own.
    w.CrossDemandPart = w.WinterDemandPart * in.SummerDemandCharge.number();
    const double saving = 4 * ((w.SummerDemandPart + w.WinterDemandPart) + w.CrossDemandPart);
    // Charges that give a saving too large to show are refused like an empty
    // answer; a saving too far below 0 is simply none.
    if (!(saving <= kLargestFigure)) {
        r.DemandSavings = 0;
        return;
    }
    std::string text = FormatNumber(std::max(saving, -kLargestFigure), "##0.##");
    std::string box;
    if (!(ReadWholeNumber(text).value_or(0) > 0)) {
        r.DemandSavings = 0;
        box = "There is no Demand Charge Savings";
    } else {
        box = "The estimated Demand Charge Savings when using this AFD is $" + text;
        r.DemandSavings = std::move(text);
    }
    MessageScratch& m = s.state.scratch;
    m.InputPrompt = std::move(box);
    m.InputTitle = "ESTIMATED DEMAND CHARGE SAVINGS";
    s.dialogs.messageBox(m.InputPrompt, m.InputTitle, forms::BoxStyle::Information);
}

void ComputeCostsAndPayback(Session& s)
{
    program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    ComparisonResults& r = s.state.results;
    ComparisonInputs& in = s.state.inputs;
    const double cents = ReadLeadingNumber(f->Text[12].text);
    for (int m = 0; m < kMethods; ++m) {
        r.AnnualCost[m] = (cents * r.AnnualKwh[m]) * 0.01;
    }
    r.SavingsVsMethodA = ((r.AnnualKwh[MethodA] - r.AnnualKwh[Drive]) * cents) / 100;
    r.SavingsVsMethodB = ((r.AnnualKwh[MethodB] - r.AnnualKwh[Drive]) * cents) / 100;
    // Written so that an undefined saving also becomes 0.
    for (double* saving : {&r.SavingsVsMethodA, &r.SavingsVsMethodB}) {
        if (!(*saving > 0)) {
            *saving = 0;
        }
    }
    f->Text[23].enabled = true;
    f->Text[24].enabled = true;
    const auto savingText = [&s](double saving) {
        return saving == 0 ? s.msg.MsgNoSavings : FormatNumber(saving, "#,###,###,###.##");
    };
    f->Text[23].text = savingText(r.SavingsVsMethodA);
    f->Text[24].text = savingText(r.SavingsVsMethodB);

    if (r.DemandChargesIncluded == 0 || r.SavingsVsMethodA == 0 || r.SavingsVsMethodB == 0) {
        return;
    }
    r.DemandChargesIncluded = 0;
    const double demand = r.DemandSavings.number();
    r.TotalSavingsVsMethodA = FormatNumber(r.SavingsVsMethodA + demand, "#0.##");
    r.TotalSavingsVsMethodB = FormatNumber(r.SavingsVsMethodB + demand, "#0.##");
    const std::optional<double> totalA = TotalForPayback(r.TotalSavingsVsMethodA);
    const std::optional<double> totalB = TotalForPayback(r.TotalSavingsVsMethodB);
    if (!totalA && !totalB) {
        r.PaybackYearsVsMethodA = s.msg.MsgNoSavings;
        r.PaybackYearsVsMethodB = s.msg.MsgNoSavings;
        return;
    }

    in.DriveUnitCost = AskInput(s, s.msg.MsgPaybackCostPrompt, s.msg.MsgPaybackCostTitle, "2000");
    if (in.DriveUnitCost.text().empty()) {
        return;
    }
    in.InstallationCost =
        AskInput(s, s.msg.MsgPaybackInstallPrompt, s.msg.MsgPaybackInstallTitle, "3000");
    if (in.InstallationCost.text().empty()) {
        return;
    }
    const double cost =
        ReadLeadingNumber(in.DriveUnitCost.text()) + ReadLeadingNumber(in.InstallationCost.text());
    // Costs too large to give a payback the program can show end the step like
    // an empty answer.
    for (const std::optional<double>& total : {totalA, totalB}) {
        if (total && !WithinCapability(cost / *total)) {
            return;
        }
    }
    const auto payback = [&s, cost](const std::optional<double>& total) -> Value {
        if (!total) {
            return s.msg.MsgNoSavings;
        }
        return FormatNumber(cost / *total, "#0.##");
    };
    r.PaybackYearsVsMethodA = payback(totalA);
    r.PaybackYearsVsMethodB = payback(totalB);

    const auto paragraph = [&s](const std::string& leadIn, const std::optional<double>& total,
                                const Value& years) {
        return total ? leadIn + years.text() + " years" : leadIn + s.msg.MsgNoSavings;
    };
    const bool fan = s.isFan();
    MessageScratch& m = s.state.scratch;
    m.InputTitle = s.msg.MsgPaybackTitle;
    m.InputPrompt =
        paragraph(fan ? s.msg.MsgPaybackVsOutletDamper : s.msg.MsgPaybackVsThrottlingValve, totalA,
                  r.PaybackYearsVsMethodA) +
        "\r\n\r\n" +
        paragraph(fan ? s.msg.MsgPaybackVsInletVane : s.msg.MsgPaybackVsEddyCurrentClutch, totalB,
                  r.PaybackYearsVsMethodB);
    s.dialogs.messageBox(m.InputPrompt, m.InputTitle, forms::BoxStyle::Information);
}

} // namespace calculate
