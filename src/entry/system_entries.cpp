#include "calculate/motor_rating.h"
#include "entry/steps.h"
#include "entry/value_lists.h"
#include "program/stages.h"
#include "program/status_line.h"

namespace entry {

namespace {

using C = catalogue::MessageCatalogue;

// Keeps a list and its instruction together, so that the units in the prompt match the items. The
// prompt is a pointer to a member and gets its text only when it is applied to s.msg.
struct ListAndPrompt {
    ValueList list;
    catalogue::CatalogueText prompt;
};

// Indexed by [pump][Metric or UK].
constexpr ListAndPrompt kFlowLists[2][2] = {
    {{ValueList::FanFlowUs, &C::MsgListMaxFlowCFM},
     {ValueList::FanFlowMetric, &C::MsgListMaxFlowCMM}},
    {{ValueList::PumpFlowUs, &C::MsgListMaxFlowGPM},
     {ValueList::PumpFlowMetric, &C::MsgListMaxFlowLPM}},
};

// Same index order as kFlowLists, since ForScreen reads both: row 0 is the fan, column 0 the US
// units.
constexpr ListAndPrompt kPressureLists[2][2] = {
    {{ValueList::FanPressureUs, &C::MsgListMaxPressureInches},
     {ValueList::FanPressureMetric, &C::MsgListMaxPressureBars}},
    {{ValueList::PumpPressureUs, &C::MsgListMaxHeadFeet},
     {ValueList::PumpPressureMetric, &C::MsgListMaxPressureMetres}},
};

const ListAndPrompt& ForScreen(program::Session& s, const program::ComparisonForm& f,
                               const ListAndPrompt (&table)[2][2])
{
    return table[s.isFan() ? 0 : 1][program::MetricOrUkSelected(f) ? 1 : 0];
}

// With usListChecksUnits, the US list is offered only once a unit system is
// chosen (the units check of the density entry); the instruction still shows.
void BeginFromTable(program::Session& s, program::ComparisonForm& f, int step,
                    const ListAndPrompt (&table)[2][2], bool usListChecksUnits = false)
{
    s.state.program.CurrentEntryStep = step;
    program::ClearValueList(f);
    program::ClearSavingsAndCloseLists(s, f);
    const ListAndPrompt& row = ForScreen(s, f, table);
    if (usListChecksUnits && !program::MetricOrUkSelected(f) && s.state.program.UnitsChosen == 0) {
        program::EnsureUnitsChosen(s, f);
    } else {
        FillList1(f, row.list);
    }
    ShowInstruction(s, f, s.msg.*row.prompt);
}

} // namespace

void BeginMaxFlowEntry(program::Session& s, program::ComparisonForm& f)
{
    BeginFromTable(s, f, program::StepMaxFlow, kFlowLists);
}

void BeginMaxPressureEntry(program::Session& s, program::ComparisonForm& f)
{
    BeginFromTable(s, f, program::StepMaxPressure, kPressureLists, true);
}

void BeginStaticHeadEntry(program::Session& s, program::ComparisonForm& f)
{
    s.state.program.CurrentEntryStep = program::StepStaticHead;
    program::ClearValueList(f);
    program::ClearSavingsAndCloseLists(s, f);
    FillList1(f, ValueList::StaticHead);
    const bool fan = s.isFan();
    ShowInstruction(s, f, fan ? s.msg.MsgListStaticHeadFan : s.msg.MsgListStaticHead);
    s.dialogs.messageBox(fan ? s.msg.MsgStaticHeadHelpFan : s.msg.MsgStaticHeadHelpPump,
                         "Help screen", forms::BoxStyle::Information);
}

void BeginStaticHeadReentry(program::Session& s, program::ComparisonForm& f)
{
    program::ClearSavingsAndCloseLists(s, f);
    FillList1(f, ValueList::StaticHead);
    s.state.program.CurrentEntryStep = program::StepStaticHeadOnly;
    ShowInstruction(s, f, s.msg.MsgListStaticHead);
}

void BeginSystemEfficiencyEntry(program::Session& s, program::ComparisonForm& f)
{
    s.state.program.CurrentEntryStep = program::StepFanPumpEfficiency;
    program::ClearValueList(f);
    program::ClearSavingsAndCloseLists(s, f);
    FillList1(f, ValueList::SystemEfficiency);
    ShowInstruction(s, f, s.isFan() ? s.msg.MsgListEfficiencyFan : s.msg.MsgListEfficiencyPump);
}

void BeginDensityEntry(program::Session& s, program::ComparisonForm& f)
{
    if (s.state.program.UnitsChosen == 0) {
        program::EnsureUnitsChosen(s, f);
        return;
    }
    program::ClearSavingsAndCloseLists(s, f);
    FillList1(f, ValueList::Density);
    s.state.program.CurrentEntryStep = program::StepDensity;
    ShowInstruction(s, f, s.msg.MsgListSpecificGravity);
}

bool StoreMaxFlow(program::Session& s, program::ComparisonForm& f)
{
    return StoreAndHideList(f, s.state.inputs.MaxFlow, program::kMaxFlowBox);
}

bool StoreMaxPressure(program::Session& s, program::ComparisonForm& f)
{
    return StoreAndHideList(f, s.state.inputs.MaxPressure, program::kMaxPressureBox);
}

bool StoreStaticHead(program::Session& s, program::ComparisonForm& f)
{
    if (!StorePick(f, s.state.inputs.StaticHeadPct, program::kStaticHeadBox)) {
        return false;
    }
    program::ClearSavingsAndCloseLists(s, f);
    // The re-entry ends here, so the label leaves the list's instruction.
    if (s.state.program.CurrentEntryStep == program::StepStaticHeadOnly) {
        program::ShowStatusText(s.state.program, f);
    }
    return true;
}

bool StoreSystemEfficiency(program::Session& s, program::ComparisonForm& f)
{
    if (!StorePick(f, s.state.inputs.FanPumpEfficiencyPct, program::kSystemEfficiencyBox)) {
        return false;
    }
    EndEntry(s, f);
    calculate::CalcMotorRatingForUnits(s, f);
    program::StageHandOff(s.state.tutorial, f, program::StageSystem);
    return true;
}

bool StoreDensity(program::Session& s, program::ComparisonForm& f)
{
    if (!StorePick(f, s.state.inputs.DensityRatio, program::kDensityBox)) {
        return false;
    }
    program::ClearSavingsAndCloseLists(s, f);
    program::ShowStatusText(s.state.program, f);
    calculate::RecalcMotorRatingWithDensity(s, f);
    return true;
}

} // namespace entry
