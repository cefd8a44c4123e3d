/*
 * Asks for the demand charges, works out the demand saving, shows the yearly savings and offers
 * the payback. The steps pass their values through the session's records: DemandChargesIncluded
 * first carries the answer about demand charges and later opens the payback, and DemandSavings
 * goes from the demand step into the payback totals. AskDemandCharges must therefore run before
 * ComputeDemandSavings, and both before WriteCostsAndOfferPayback. The arithmetic is left to the
 * engine; this code handles the questions, the wording and the cases where there is nothing to
 * show.
 */
#include <string>

#include "calculate/calculate.h"
#include "engine/money.h"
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
    // The texts go through the scratch record, which afterwards still holds the last question
    // asked.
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
    // The text is tested before it is moved into the record. An unusable answer is stored as well,
    // so the record shows what was typed and only the return value says whether it counts.
    std::string typed = AskInput(s, prompt, title, defaultText);
    const bool usable = ReadWholeNumber(typed).has_value();
    charge = std::move(typed);
    return usable;
}

void OfferPayback(Session& s)
{
    ComparisonResults& r = s.state.results;
    ComparisonInputs& in = s.state.inputs;
    // Cleared before the first return, so every way out of this step leaves the flag at 0.
    r.DemandChargesIncluded = 0;
    const PaybackTotals totals =
        ComputePaybackTotals(r.SavingsVsMethodA, r.SavingsVsMethodB, r.DemandSavings.number());
    r.TotalSavingsVsMethodA = totals.TotalSavingsVsMethodA;
    r.TotalSavingsVsMethodB = totals.TotalSavingsVsMethodB;
    // Without a total saving against either method there is nothing to pay the drive back, so both
    // results get the no-savings text and no cost is asked for.
    if (!totals.totalA && !totals.totalB) {
        r.PaybackYearsVsMethodA = s.msg.MsgNoSavings;
        r.PaybackYearsVsMethodB = s.msg.MsgNoSavings;
        return;
    }

    in.DriveUnitCost = AskInput(s, s.msg.MsgPaybackCostPrompt, s.msg.MsgPaybackCostTitle, "2000");
    // An empty answer ends the step. The total savings are already stored by then, but the payback
    // years are not written.
    if (in.DriveUnitCost.text().empty()) {
        return;
    }
    in.InstallationCost =
        AskInput(s, s.msg.MsgPaybackInstallPrompt, s.msg.MsgPaybackInstallTitle, "3000");
    if (in.InstallationCost.text().empty()) {
        return;
    }
    // The two answers are added as numbers, not joined as texts: with both defaults accepted, 2000
    // and 3000 give a cost of 5000.
    const double cost =
        ReadLeadingNumber(in.DriveUnitCost.text()) + ReadLeadingNumber(in.InstallationCost.text());
    // Costs too large to give a payback the program can show end the step like
    // an empty answer.
    const std::optional<PaybackYears> years = ComputePaybackYears(cost, totals);
    if (!years) {
        return;
    }
    // Each method is decided on its own, so one can show years while the other shows the
    // no-savings text.
    r.PaybackYearsVsMethodA = years->vsMethodA.value_or(s.msg.MsgNoSavings);
    r.PaybackYearsVsMethodB = years->vsMethodB.value_or(s.msg.MsgNoSavings);

    // Puts the lead-in before either the years or the no-savings text; a result of "2.5" ends the
    // paragraph in "2.5 years".
    const auto paragraph = [&s](const std::string& leadIn, const std::optional<std::string>& y) {
        return y ? leadIn + *y + " years" : leadIn + s.msg.MsgNoSavings;
    };
    // The kind of system changes only the lead-in texts; the years are the same figures that were
    // stored above.
    const bool fan = s.isFan();
    MessageScratch& m = s.state.scratch;
    m.InputTitle = s.msg.MsgPaybackTitle;
    m.InputPrompt =
        paragraph(fan ? s.msg.MsgPaybackVsOutletDamper : s.msg.MsgPaybackVsThrottlingValve,
                  years->vsMethodA) +
        "\r\n\r\n" +
        paragraph(fan ? s.msg.MsgPaybackVsInletVane : s.msg.MsgPaybackVsEddyCurrentClutch,
                  years->vsMethodB);
    s.dialogs.messageBox(m.InputPrompt, m.InputTitle, forms::BoxStyle::Information);
}

} // namespace

void AskDemandCharges(Session& s)
{
    ComparisonResults& r = s.state.results;
    ComparisonInputs& in = s.state.inputs;
    const forms::Answer answer =
        s.dialogs.messageBox("Do you want to include Demand Charges as part of the calculations?",
                             "Calculate Payback Period?", forms::BoxStyle::QuestionYesNoDefaultNo);
    // Cleared here and set only after both charges have proved usable. If the winter charge is
    // good and the summer charge is not, the new winter charge stays in the record but the flag
    // stays 0, and ComputeDemandSavings then gives 0.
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
    // Without charges the saving is set to 0 and not left alone, since a figure from an earlier
    // calculation would otherwise enter the payback totals.
    if (r.DemandChargesIncluded == 0) {
        r.DemandSavings = 0;
        return;
    }
    const ComparisonInputs& in = s.state.inputs;
    // Compares method A with the drive only; method B has no part in the demand saving.
    const DemandSaving d =
        ComputeDemandSaving(r.AnnualKwh[MethodA], r.AnnualKwh[Drive], in.AnnualHours.number(),
                            in.WinterDemandCharge.number(), in.SummerDemandCharge.number());
    CalculationWork& w = s.state.work;
    // The parts are stored before the size is tested, so they are in the records even when the
    // saving itself is refused.
    w.SummerDemandPart = d.SummerDemandPart;
    w.WinterDemandPart = d.WinterDemandPart;
    w.CrossDemandPart = d.CrossDemandPart;
    // Charges that give a saving too large to show are refused like an empty
    // answer.
    if (!d.withinCapability) {
        r.DemandSavings = 0;
        return;
    }
    std::string box;
    // No saving is still reported to the user, unlike the refusal above, which ends without a
    // message.
    if (!d.saving) {
        r.DemandSavings = 0;
        box = "There is no Demand Charge Savings";
    } else {
        box = "The estimated Demand Charge Savings when using this AFD is $" + *d.saving;
        r.DemandSavings = *d.saving;
    }
    MessageScratch& m = s.state.scratch;
    m.InputPrompt = std::move(box);
    m.InputTitle = "ESTIMATED DEMAND CHARGE SAVINGS";
    s.dialogs.messageBox(m.InputPrompt, m.InputTitle, forms::BoxStyle::Information);
}

void WriteCostsAndOfferPayback(Session& s, ComparisonForm& f, const Costs& costs)
{
    ComparisonResults& r = s.state.results;
    r.AnnualCost = costs.AnnualCost;
    r.SavingsVsMethodA = costs.SavingsVsMethodA;
    r.SavingsVsMethodB = costs.SavingsVsMethodB;
    forms::TextBox& savingA = f.Text[kSavingsVsMethodABox];
    forms::TextBox& savingB = f.Text[kSavingsVsMethodBBox];
    savingA.enabled = true;
    savingB.enabled = true;
    savingA.text = SavingText(r.SavingsVsMethodA).value_or(s.msg.MsgNoSavings);
    savingB.text = SavingText(r.SavingsVsMethodB).value_or(s.msg.MsgNoSavings);
    // In a Calculate the flag is 1 by now, so the two yearly savings decide. If either one is 0
    // the payback is not offered, even when the other is not.
    if (r.DemandChargesIncluded != 0 && r.SavingsVsMethodA != 0 && r.SavingsVsMethodB != 0) {
        OfferPayback(s);
    }
}

} // namespace calculate
