#include "engine/motor_rating.h"
#include "entry/entry.h"
#include "entry/steps.h"
#include "entry/value_lists.h"
#include "screens/comparison_form.h"
#include "screens/stages.h"

namespace entry {

namespace {

using C = catalogue::MessageCatalogue;
using Entry = std::string C::*;

struct ListAndPrompt {
    ValueList list;
    Entry prompt;
};

// Indexed by [pump][Metric or UK].
constexpr ListAndPrompt kFlowLists[2][2] = {
    {{ValueList::FanFlowUs, &C::MsgListMaxFlowCFM},
     {ValueList::FanFlowMetric, &C::MsgListMaxFlowCMM}},
    {{ValueList::PumpFlowUs, &C::MsgListMaxFlowGPM},
     {ValueList::PumpFlowMetric, &C::MsgListMaxFlowLPM}},
};

constexpr ListAndPrompt kPressureLists[2][2] = {
    {{ValueList::FanPressureUs, &C::MsgListMaxPressureInches},
     {ValueList::FanPressureMetric, &C::MsgListMaxPressureBars}},
    {{ValueList::PumpPressureUs, &C::MsgListMaxHeadFeet},
     {ValueList::PumpPressureMetric, &C::MsgListMaxPressureMetres}},
};

const ListAndPrompt& ForScreen(engine::Session& s, const ListAndPrompt (&table)[2][2])
{
    return table[s.isFan() ? 0 : 1][MetricOrUkSelected(s) ? 1 : 0];
}

// With usListChecksUnits, the US list is offered only once a unit system is
// chosen (the units check of the density entry); the instruction still shows.
void BeginFromTable(engine::Session& s, int step, const ListAndPrompt (&table)[2][2],
                    bool usListChecksUnits = false)
{
    s.state.program.CurrentEntryStep = step;
    ClearValueList(s);
    ClearSavingsAndCloseLists(s);
    const ListAndPrompt& row = ForScreen(s, table);
    if (usListChecksUnits && !MetricOrUkSelected(s) && s.state.program.UnitsChosen == 0) {
        EnsureUnitsChosen(s);
    } else {
        FillList1(s, row.list);
    }
    ShowInstruction(s, s.msg.*row.prompt);
}

} // namespace

void BeginMaxFlowEntry(engine::Session& s)
{
    BeginFromTable(s, engine::StepMaxFlow, kFlowLists);
}

void BeginMaxPressureEntry(engine::Session& s)
{
    BeginFromTable(s, engine::StepMaxPressure, kPressureLists, true);
}

void BeginStaticHeadEntry(engine::Session& s)
{
    s.state.program.CurrentEntryStep = engine::StepStaticHead;
    ClearValueList(s);
    ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::StaticHead);
    const bool fan = s.isFan();
    ShowInstruction(s, fan ? s.msg.MsgListStaticHeadFan : s.msg.MsgListStaticHead);
    s.dialogs.messageBox(fan ? s.msg.MsgStaticHeadHelpFan : s.msg.MsgStaticHeadHelpPump,
                         "Help screen", forms::BoxStyle::Information);
}

void BeginStaticHeadReentry(engine::Session& s)
{
    ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::StaticHead);
    s.state.program.CurrentEntryStep = engine::StepStaticHeadOnly;
    ShowInstruction(s, s.msg.MsgListStaticHead);
}

void BeginSystemEfficiencyEntry(engine::Session& s)
{
    s.state.program.CurrentEntryStep = engine::StepFanPumpEfficiency;
    ClearValueList(s);
    ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::SystemEfficiency);
    ShowInstruction(s, s.isFan() ? s.msg.MsgListEfficiencyFan : s.msg.MsgListEfficiencyPump);
}

void BeginDensityEntry(engine::Session& s)
{
    if (s.state.program.UnitsChosen == 0) {
        EnsureUnitsChosen(s);
        return;
    }
    ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::Density);
    s.state.program.CurrentEntryStep = engine::StepDensity;
    ShowInstruction(s, s.msg.MsgListSpecificGravity);
}

bool StoreMaxFlow(engine::Session& s)
{
    if (!StorePick(s, s.state.inputs.MaxFlow, 8)) {
        return false;
    }
    s.screen()->List1.visible = false;
    return true;
}

bool StoreMaxPressure(engine::Session& s)
{
    if (!StorePick(s, s.state.inputs.MaxPressure, 9)) {
        return false;
    }
    s.screen()->List1.visible = false;
    return true;
}

bool StoreStaticHead(engine::Session& s)
{
    if (!StorePick(s, s.state.inputs.StaticHeadPct, 10)) {
        return false;
    }
    ClearSavingsAndCloseLists(s);
    // The re-entry ends here, so the label leaves the list's instruction.
    if (s.state.program.CurrentEntryStep == engine::StepStaticHeadOnly) {
        ShowStatusText(s);
    }
    return true;
}

bool StoreSystemEfficiency(engine::Session& s)
{
    if (!StorePick(s, s.state.inputs.FanPumpEfficiencyPct, 2)) {
        return false;
    }
    EndEntry(s);
    engine::CalcMotorRatingForUnits(s);
    screens::StageHandOff(s, engine::StageSystem);
    return true;
}

bool StoreDensity(engine::Session& s)
{
    if (!StorePick(s, s.state.inputs.DensityRatio, 7)) {
        return false;
    }
    ClearSavingsAndCloseLists(s);
    ShowStatusText(s);
    engine::RecalcMotorRatingWithDensity(s);
    return true;
}

} // namespace entry
