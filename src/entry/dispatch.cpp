#include "calculate/motor_rating.h"
#include "entry/entry.h"
#include "entry/steps.h"
#include "entry/value_lists.h"
#include "program/status_line.h"

namespace entry {

namespace {

// A click that lands on no item of a shown list selects nothing.
bool SelectRow(forms::ListBox& list, int row)
{
    if (!list.visible || row < 0 || row >= static_cast<int>(list.items.size())) {
        return false;
    }
    list.selected = row;
    return true;
}

void PickOn(program::Session& s, program::ComparisonForm& f,
            forms::ListBox program::ComparisonForm::*list, int row)
{
    if (!SelectRow(f.*list, row)) {
        return;
    }
    if (s.state.program.CurrentEntryStep >= 2) {
        DispatchListPick(s, f);
    }
}

int FlowPoint(int step)
{
    return (step - program::StepFlow1) / 2 + 1;
}

void DispatchProfilePick(program::Session& s, program::ComparisonForm& f, int step)
{
    const int point = FlowPoint(step);
    const bool flowStep = (step - program::StepFlow1) % 2 == 0;
    if (!flowStep) {
        if (StoreTime(s, f, point) && point < engine::kPoints) {
            BeginFlowEntry(s, f, point + 1);
        }
        return;
    }
    if (!StoreFlow(s, f, point)) {
        return;
    }
    program::OperatingProfile& p = s.state.profile;
    if (point == 1) {
        if (p.ProfilePointsLeft.number() == 1) {
            StoreTime(s, f, 1);
        } else {
            BeginTimeEntry(s, f, 1);
        }
        return;
    }
    if (p.DuplicateFlowRejected == 1) {
        p.DuplicateFlowRejected = 0;
        program::ClearSavingsAndCloseLists(s, f);
        FillList1(f, ValueList::Flow100);
        return;
    }
    BeginTimeEntry(s, f, point);
}

} // namespace

void ClickPicture(program::Session& s, program::ComparisonForm& f, int picture)
{
    switch (picture) {
    case 1:
        ClickDrivePicture(s, f);
        break;
    case 2:
        ClickMotorPicture(s, f);
        break;
    case 3:
        ClickSystemPicture(s, f);
        break;
    case 4:
        ClickProfilePicture(s, f);
        break;
    case 5:
        ClickCostPicture(s, f);
        break;
    case 8:
        ClickClockPicture(s, f);
        break;
    default:
        break;
    }
}

void ClickText(program::Session& s, program::ComparisonForm& f, int box)
{
    if (box < 2 || box > 24 || !f.Text[box].enabled) {
        return;
    }
    switch (box) {
    case 2:
        ClickPicture(s, f, 3);
        break;
    case 3:
    case 5:
        ClickPicture(s, f, 2);
        break;
    case 4:
        ClickPicture(s, f, 1);
        break;
    case program::kCalcRatingBox:
    case program::kSavingsVsMethodABox:
    case program::kSavingsVsMethodBBox:
        f.Text[box].enabled = false;
        break;
    case 7:
        BeginDensityEntry(s, f);
        break;
    case 8:
    case 9:
        if (!s.isFan()) {
            ClickPicture(s, f, 3);
        }
        break;
    case 10:
        BeginStaticHeadReentry(s, f);
        break;
    case 11:
        ClickPicture(s, f, 8);
        break;
    case 12:
        ClickPicture(s, f, 5);
        break;
    default: // the profile boxes 13 to 22
        ClickPicture(s, f, 4);
        break;
    }
}

void PickList1(program::Session& s, program::ComparisonForm& f, int row)
{
    PickOn(s, f, &program::ComparisonForm::List1, row);
}

void PickList2(program::Session& s, program::ComparisonForm& f, int row)
{
    PickOn(s, f, &program::ComparisonForm::List2, row);
}

void DispatchListPick(program::Session& s, program::ComparisonForm& f)
{
    const int step = s.state.program.CurrentEntryStep;
    switch (step) {
    case program::StepDriveEfficiency:
        StoreDriveEfficiency(s, f);
        break;
    case program::StepMotorRating:
        if (StoreMotorRating(s, f)) {
            BeginMotorEfficiencyEntry(s, f);
        }
        break;
    case program::StepMotorEfficiency:
        if (StoreMotorEfficiency(s, f)) {
            calculate::CalcMotorRatingForUnits(s, f);
        }
        break;
    case program::StepMaxFlow:
        if (StoreMaxFlow(s, f)) {
            BeginMaxPressureEntry(s, f);
        }
        break;
    case program::StepMaxPressure:
        if (StoreMaxPressure(s, f)) {
            BeginStaticHeadEntry(s, f);
        }
        break;
    case program::StepStaticHead:
        if (StoreStaticHead(s, f)) {
            BeginSystemEfficiencyEntry(s, f);
        }
        break;
    case program::StepFanPumpEfficiency:
        StoreSystemEfficiency(s, f);
        break;
    case program::StepAnnualHours:
        StoreOperatingHours(s, f);
        break;
    case program::StepCostPerKwh:
        StoreKwhCost(s, f);
        break;
    case program::StepPointCount:
        if (StoreProfilePointCount(s, f)) {
            BeginFlowEntry(s, f, 1);
        }
        break;
    case program::StepDensity:
        StoreDensity(s, f);
        break;
    case program::StepStaticHeadOnly:
        StoreStaticHead(s, f);
        break;
    default:
        if (step >= program::StepFlow1 && step <= program::StepTime5) {
            DispatchProfilePick(s, f, step);
        }
        break;
    }
}

} // namespace entry
