/*
 * Runs the flow, pressure, static head, efficiency and density entries. A begin function sets
 * CurrentEntryStep, fills List1 with the values on offer and shows the matching instruction. The
 * store function with the same subject later takes the selected item through StorePick into the
 * inputs and its box, then closes the list. The two halves share nothing but the session, so the
 * begin must have filled List1 before its store can find a pick. Efficiency and density also lead
 * to a new motor rating, and efficiency ends the System stage.
 */
#include "calculate/motor_rating.h"
#include "entry/entry.h"
#include "entry/steps.h"
#include "entry/value_lists.h"
#include "program/comparison_form.h"
#include "program/stages.h"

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

// Whatever MetricOrUkSelected does not accept falls to the US column. A pump with Metric selected
// reads table[1][1].
const ListAndPrompt& ForScreen(program::Session& s, const ListAndPrompt (&table)[2][2])
{
    return table[s.isFan() ? 0 : 1][program::MetricOrUkSelected(s) ? 1 : 0];
}

// With usListChecksUnits, the US list is offered only once a unit system is
// chosen (the units check of the density entry); the instruction still shows.
void BeginFromTable(program::Session& s, int step, const ListAndPrompt (&table)[2][2],
                    bool usListChecksUnits = false)
{
    s.state.program.CurrentEntryStep = step;
    program::ClearValueList(s);
    program::ClearSavingsAndCloseLists(s);
    const ListAndPrompt& row = ForScreen(s, table);
    // Only the US column can stop here: with Metric or UK selected the list is filled without a
    // look at UnitsChosen.
    if (usListChecksUnits && !program::MetricOrUkSelected(s) && s.state.program.UnitsChosen == 0) {
        program::EnsureUnitsChosen(s);
    } else {
        FillList1(s, row.list);
    }
    ShowInstruction(s, s.msg.*row.prompt);
}

} // namespace

void BeginMaxFlowEntry(program::Session& s)
{
    BeginFromTable(s, program::StepMaxFlow, kFlowLists);
}

void BeginMaxPressureEntry(program::Session& s)
{
    BeginFromTable(s, program::StepMaxPressure, kPressureLists, true);
}

void BeginStaticHeadEntry(program::Session& s)
{
    s.state.program.CurrentEntryStep = program::StepStaticHead;
    program::ClearValueList(s);
    program::ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::StaticHead);
    const bool fan = s.isFan();
    ShowInstruction(s, fan ? s.msg.MsgListStaticHeadFan : s.msg.MsgListStaticHead);
    // The box is modal, so the list and the instruction are set up first and already stand behind
    // the help text.
    s.dialogs.messageBox(fan ? s.msg.MsgStaticHeadHelpFan : s.msg.MsgStaticHeadHelpPump,
                         "Help screen", forms::BoxStyle::Information);
}

// The short form of the static head entry, without the help box. Its own step value,
// StepStaticHeadOnly, keeps this pick distinguishable from one made in the full sequence.
void BeginStaticHeadReentry(program::Session& s)
{
    program::ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::StaticHead);
    s.state.program.CurrentEntryStep = program::StepStaticHeadOnly;
    ShowInstruction(s, s.msg.MsgListStaticHead);
}

void BeginSystemEfficiencyEntry(program::Session& s)
{
    s.state.program.CurrentEntryStep = program::StepFanPumpEfficiency;
    program::ClearValueList(s);
    program::ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::SystemEfficiency);
    ShowInstruction(s, s.isFan() ? s.msg.MsgListEfficiencyFan : s.msg.MsgListEfficiencyPump);
}

void BeginDensityEntry(program::Session& s)
{
    // The check comes before any change: when it ends the click, this function has not touched the
    // current step or the list.
    if (s.state.program.UnitsChosen == 0) {
        program::EnsureUnitsChosen(s);
        return;
    }
    program::ClearSavingsAndCloseLists(s);
    FillList1(s, ValueList::Density);
    s.state.program.CurrentEntryStep = program::StepDensity;
    ShowInstruction(s, s.msg.MsgListSpecificGravity);
}

bool StoreMaxFlow(program::Session& s)
{
    // Box 8 shows the flow. A failed pick returns before the list is hidden, so the user can still
    // choose.
    if (!StorePick(s, s.state.inputs.MaxFlow, 8)) {
        return false;
    }
    s.screen()->List1.visible = false;
    return true;
}

bool StoreMaxPressure(program::Session& s)
{
    if (!StorePick(s, s.state.inputs.MaxPressure, 9)) {
        return false;
    }
    s.screen()->List1.visible = false;
    return true;
}

bool StoreStaticHead(program::Session& s)
{
    if (!StorePick(s, s.state.inputs.StaticHeadPct, 10)) {
        return false;
    }
    program::ClearSavingsAndCloseLists(s);
    return true;
}

bool StoreSystemEfficiency(program::Session& s)
{
    if (!StorePick(s, s.state.inputs.FanPumpEfficiencyPct, 2)) {
        return false;
    }
    // Reached only with the efficiency already in the inputs. The entry is closed first, then the
    // rating is calculated, and the stage is handed off last.
    EndEntry(s);
    calculate::CalcMotorRatingForUnits(s);
    program::StageHandOff(s, program::StageSystem);
    return true;
}

bool StoreDensity(program::Session& s)
{
    if (!StorePick(s, s.state.inputs.DensityRatio, 7)) {
        return false;
    }
    program::ClearSavingsAndCloseLists(s);
    // Must follow StorePick, which puts the new ratio into the inputs.
    calculate::RecalcMotorRatingWithDensity(s);
    return true;
}

} // namespace entry
