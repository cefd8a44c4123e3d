#include "calculate/calculate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system_constants.h"
#include "program/comparison_form.h"
#include "program/stages.h"
#include "program/status_line.h"

namespace calculate {

using namespace engine;
using namespace program;

namespace {

using catalogue::MessageCatalogue;

constexpr int kFirstFlowBox = 13;
constexpr int kFirstTimeBox = 18;

enum class Check {
    Positive,          // empty, 0 or below is missing
    PositiveUpTo100,   // also read whole: not a number is missing, over 100 exceeds
    PositiveWhole,     // also read whole: not a number is missing
    NotNegative,       // empty or below 0 is missing
    WithinPercentRange // empty passes; below 0 is missing, over 100 exceeds
};

enum class Fault { Missing, Over100 };

struct ValidationRow {
    int box;
    Check check;
    std::string MessageCatalogue::*fanName;
    std::string MessageCatalogue::*pumpName; // null: pumpLiteral
    std::string_view pumpLiteral;
};

constexpr std::array<ValidationRow, 12> kValidationTable{{
    {2,
     Check::PositiveUpTo100,
     &MessageCatalogue::MsgFieldEfficiencyFan,
     &MessageCatalogue::MsgFieldEfficiencyPump,
     {}},
    {3,
     Check::PositiveUpTo100,
     &MessageCatalogue::MsgFieldMotorEfficiency,
     &MessageCatalogue::MsgFieldMotorEfficiency,
     {}},
    {4,
     Check::PositiveUpTo100,
     &MessageCatalogue::MsgFieldDriveEfficiency,
     &MessageCatalogue::MsgFieldDriveEfficiency,
     {}},
    {5,
     Check::Positive,
     &MessageCatalogue::MsgFieldMotorRating,
     &MessageCatalogue::MsgFieldMotorRating,
     {}},
    {7, Check::Positive, &MessageCatalogue::MsgFieldDensity, nullptr, "Specific Gravity"},
    {8,
     Check::Positive,
     &MessageCatalogue::MsgFieldMaxFlow,
     &MessageCatalogue::MsgFieldMaxFlow,
     {}},
    {9,
     Check::Positive,
     &MessageCatalogue::MsgFieldMaxPressure,
     &MessageCatalogue::MsgFieldMaxPressure,
     {}},
    {10,
     Check::NotNegative,
     &MessageCatalogue::MsgFieldStaticHead,
     &MessageCatalogue::MsgFieldStaticHead,
     {}},
    {11,
     Check::PositiveWhole,
     &MessageCatalogue::MsgFieldOperatingHours,
     &MessageCatalogue::MsgFieldOperatingHours,
     {}},
    {12,
     Check::Positive,
     &MessageCatalogue::MsgFieldCostPerKwh,
     &MessageCatalogue::MsgFieldCostPerKwh,
     {}},
    {13,
     Check::Positive,
     &MessageCatalogue::MsgFieldFlowPoint,
     &MessageCatalogue::MsgFieldFlowPoint,
     {}},
    {18,
     Check::Positive,
     &MessageCatalogue::MsgFieldTimePoint,
     &MessageCatalogue::MsgFieldTimePoint,
     {}},
}};

// One pass of the compare-exchange network, as pairs of point indexes.
constexpr std::array<std::pair<int, int>, 10> kSortPass{{
    {3, 4},
    {2, 4},
    {1, 4},
    {0, 4},
    {2, 3},
    {1, 3},
    {0, 3},
    {1, 2},
    {0, 2},
    {0, 1},
}};
constexpr int kSortPasses = 5;

std::optional<Fault> Test(const std::string& text, Check check)
{
    const double number = ReadLeadingNumber(text);
    if (check == Check::WithinPercentRange) {
        if (number < 0) {
            return Fault::Missing;
        }
        return number > 100 ? std::optional(Fault::Over100) : std::nullopt;
    }
    if (text.empty()) {
        return Fault::Missing;
    }
    if (check == Check::NotNegative) {
        return number < 0 ? std::optional(Fault::Missing) : std::nullopt;
    }
    if (number <= 0) {
        return Fault::Missing;
    }
    if (check == Check::Positive) {
        return std::nullopt;
    }
    const std::optional<double> whole = ReadWholeNumber(text);
    if (!whole) {
        return Fault::Missing;
    }
    if (check == Check::PositiveUpTo100 && *whole > 100) {
        return Fault::Over100;
    }
    return std::nullopt;
}

void ShowCalcError(Session& s, const std::string& text)
{
    s.dialogs.messageBox(text, s.msg.MsgCalcErrorTitle, forms::BoxStyle::Exclamation);
}

void RefuseEntry(Session& s, Fault fault, const std::string& name)
{
    MessageScratch& m = s.state.scratch;
    const bool missing = fault == Fault::Missing;
    m.MessageTitle = missing ? s.msg.MsgCalcIncomplete : s.msg.MsgCalcValueError;
    m.MessagePart[1] = s.msg.MsgCalcEntryFor;
    m.MissingEntryName = name;
    m.MessagePart[2] = missing ? s.msg.MsgCalcIsRequired : s.msg.MsgCalcExceeds100;
    ShowCalcError(s,
                  forms::Paragraphs({m.MessageTitle, m.MessagePart[1] + "\"" + m.MissingEntryName +
                                                         "\"" + m.MessagePart[2]}));
}

std::string FieldName(const Session& s, const ValidationRow& row)
{
    if (s.isFan()) {
        return s.msg.*row.fanName;
    }
    return row.pumpName != nullptr ? s.msg.*row.pumpName : std::string(row.pumpLiteral);
}

bool DataTableAccepted(Session& s, const program::ComparisonForm& f)
{
    for (const ValidationRow& row : kValidationTable) {
        if (const std::optional<Fault> fault = Test(f.Text[row.box].text, row.check)) {
            RefuseEntry(s, *fault, FieldName(s, row));
            return false;
        }
    }
    return true;
}

// Every profile box between 0 and 100, and the times of the points in use
// (flow above 0) adding up to 100.
bool ProfileAccepted(Session& s, const program::ComparisonForm& f)
{
    const std::array<std::pair<int, const std::string*>, 2> columns{{
        {kFirstFlowBox, &s.msg.MsgFieldFlowPoint},
        {kFirstTimeBox, &s.msg.MsgFieldTimePoint},
    }};
    for (const auto& [firstBox, name] : columns) {
        for (int i = 0; i < kPoints; ++i) {
            const std::string& text = f.Text[firstBox + i].text;
            if (const std::optional<Fault> fault = Test(text, Check::WithinPercentRange)) {
                RefuseEntry(s, *fault, *name + " " + std::to_string(i + 1));
                return false;
            }
        }
    }
    double total = 0;
    for (int i = 0; i < kPoints; ++i) {
        if (ReadLeadingNumber(f.Text[kFirstFlowBox + i].text) > 0) {
            total += ReadLeadingNumber(f.Text[kFirstTimeBox + i].text);
        }
    }
    // Tolerates the rounding of typed fractions such as 33.3 + 33.3 + 33.4.
    if (std::fabs(total - 100) > 1e-9) {
        ShowCalcError(s, program::TimeTotalText(s, total,
                                                total > 100 ? s.msg.MsgTimeTotalLimit
                                                            : s.msg.MsgTimeTotalBelow100));
        return false;
    }
    return true;
}

// The rating the shaft power steps will read, once an empty Text6 has taken
// the selected rating.
bool RatingAccepted(Session& s, const program::ComparisonForm& f)
{
    const std::string& rating = f.Text[6].text.empty() ? f.Text[5].text : f.Text[6].text;
    if (ReadLeadingNumber(rating) > 0) {
        return true;
    }
    RefuseEntry(s, Fault::Missing, s.msg.MsgCaptionCalcMotorRating);
    return false;
}

// The steps of the chain that ask nothing, from the snapshot to the energies.
void ComputeEnergies(Session& s, bool metricOrUk)
{
    LoadCalculationInputs(s);
    ComputeAverageEfficiencies(s);
    ComputePointHours(s);
    for (Method method : {MethodA, MethodB, Drive}) {
        ComputeShaftPower(s, method);
        SumEnergy(s, method, metricOrUk);
    }
}

void RunChain(Session& s, bool metricOrUk)
{
    AskDemandCharges(s);
    ComputeEnergies(s, metricOrUk);
    ComputeDemandSavings(s);
}

// Typed values can make the energies or costs too large for a number (or
// leave an efficiency that rounds to 0). The chain runs once on copies of the
// screen and the records, before any question, so that a refusal leaves both
// as they were.
bool ResultsWithinCapability(Session& s, const program::ComparisonForm& f)
{
    AppState state = s.state;
    program::ComparisonForm form = f;
    Session trial(s.msg, state, s.dialogs, s.platform);
    (trial.isFan() ? trial.FanPrg : trial.PumpPrg) = &form;
    SortProfilePoints(trial);
    if (form.Text[6].text.empty()) {
        form.Text[6].text = form.Text[5].text;
    }
    ComputeEnergies(trial, program::MetricOrUkSelected(trial));
    // Without demand charges the cost step asks nothing.
    state.results.DemandChargesIncluded = 0;
    ComputeCostsAndPayback(trial);
    const ComparisonResults& r = state.results;
    for (int m = 0; m < kMethods; ++m) {
        if (!WithinCapability(r.AnnualKwh[m]) || !WithinCapability(r.AnnualCost[m])) {
            s.dialogs.messageBox(
                "Calculated yearly energy or cost exceeds program capability. Calculation "
                "terminated.",
                s.msg.MsgCapabilityTitle, forms::BoxStyle::Exclamation);
            return false;
        }
    }
    return true;
}

} // namespace

void RunCalculation(Session& s)
{
    program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    if (s.state.tutorial.StageLocked[StageCalc] != 1) {
        program::ClearSavingsAndCloseLists(s);
        if (DataTableAccepted(s, *f) && ProfileAccepted(s, *f) && RatingAccepted(s, *f) &&
            ResultsWithinCapability(s, *f)) {
            SortProfilePoints(s);
            if (f->Text[6].text.empty()) {
                f->Text[6].text = f->Text[5].text;
            }
            RunChain(s, program::MetricOrUkSelected(s));
            s.state.results.DemandChargesIncluded = 1;
            ComputeCostsAndPayback(s);
            f->mnudemofile.caption = s.msg.MsgMenuReport;
        }
    }
    program::StageHandOff(s, StageCalc);
}

void SortProfilePoints(Session& s)
{
    program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    OperatingProfile& p = s.state.profile;
    for (int i = 0; i < kPoints; ++i) {
        p.SortedFlowPct[i] = ReadLeadingNumber(f->Text[kFirstFlowBox + i].text);
        p.SortedTimePct[i] = ReadLeadingNumber(f->Text[kFirstTimeBox + i].text);
    }
    for (int pass = 0; pass < kSortPasses; ++pass) {
        for (const auto& [i, j] : kSortPass) {
            if (p.SortedFlowPct[j] > p.SortedFlowPct[i]) {
                std::swap(p.SortedFlowPct[i], p.SortedFlowPct[j]);
                std::swap(p.SortedTimePct[i], p.SortedTimePct[j]);
            }
        }
    }
    for (int i = 0; i < kPoints; ++i) {
        forms::TextBox& flow = f->Text[kFirstFlowBox + i];
        flow.text = NumberText(p.SortedFlowPct[i]);
        p.FlowPct[i] = ReadLeadingNumber(flow.text);
    }
    for (int i = 0; i < kPoints; ++i) {
        forms::TextBox& time = f->Text[kFirstTimeBox + i];
        time.text = NumberText(p.SortedTimePct[i]);
        p.TimePct[i] = ReadLeadingNumber(time.text);
    }
}

void LoadCalculationInputs(Session& s)
{
    const program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    const auto box = [f](int n) { return ReadLeadingNumber(f->Text[n].text); };
    ComparisonInputs& in = s.state.inputs;
    OperatingProfile& p = s.state.profile;
    CalculationWork& w = s.state.work;
    in.MotorRatingSelected = box(5);
    in.MotorRatingUsed = box(6);
    in.FanPumpEfficiencyPct = box(2);
    in.MotorEfficiencyPct = box(3);
    in.DriveEfficiencyPct = box(4);
    in.CostPerKwhCents = box(12);
    in.AnnualHours = box(11);
    in.StaticHeadPct = box(10);
    in.DensityRatio = box(7);
    for (int i = 0; i < kPoints; ++i) {
        p.SortedFlowPct[i] = box(kFirstFlowBox + i);
        p.FlowPct[i] = p.SortedFlowPct[i];
        p.SortedTimePct[i] = box(kFirstTimeBox + i);
        p.TimePct[i] = p.SortedTimePct[i];
    }
    w.SnapshotMaxPressure = box(9);
    in.MaxPressure = w.SnapshotMaxPressure;
    w.SnapshotMaxFlow = box(8);
    in.MaxFlow = w.SnapshotMaxFlow;
}

void ComputePointHours(Session& s)
{
    const program::ComparisonForm* f = s.screen();
    if (f == nullptr) {
        return;
    }
    PerPoint& hours = s.state.work.PointHours;
    const double annualHours = ReadWholeNumber(f->Text[11].text).value_or(0);
    for (int i = 0; i < kPoints; ++i) {
        if (s.state.profile.SortedFlowPct[i] == 0) {
            std::fill(hours.begin() + i, hours.end(), 0.0);
            return;
        }
        const std::string& time = f->Text[kFirstTimeBox + i].text;
        hours[i] = ReadLeadingNumber(time) == 0
                       ? 0
                       : (ReadWholeNumber(time).value_or(0) * annualHours) * 0.01;
    }
}

} // namespace calculate
