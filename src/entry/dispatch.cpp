#include "engine/motor_rating.h"
#include "entry/entry.h"
#include "entry/steps.h"
#include "entry/value_lists.h"
#include "screens/comparison_form.h"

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

void PickOn(engine::Session& s, forms::ListBox screens::ComparisonForm::*list, int row)
{
    screens::ComparisonForm* f = s.screen();
    if (f == nullptr || !SelectRow(f->*list, row)) {
        return;
    }
    if (s.state.program.CurrentEntryStep >= 2) {
        DispatchListPick(s);
    }
}

int FlowPoint(int step)
{
    return (step - engine::StepFlow1) / 2 + 1;
}

void DispatchProfilePick(engine::Session& s, int step)
{
    const int point = FlowPoint(step);
    const bool flowStep = (step - engine::StepFlow1) % 2 == 0;
    if (!flowStep) {
        if (StoreTime(s, point) && point < engine::kPoints) {
            BeginFlowEntry(s, point + 1);
        }
        return;
    }
    if (!StoreFlow(s, point)) {
        return;
    }
    engine::OperatingProfile& p = s.state.profile;
    if (point == 1) {
        if (p.ProfilePointsLeft.number() == 1) {
            StoreTime(s, 1);
        } else {
            BeginTimeEntry(s, 1);
        }
        return;
    }
    if (p.DuplicateFlowRejected == 1) {
        p.DuplicateFlowRejected = 0;
        ClearSavingsAndCloseLists(s);
        FillList1(s, ValueList::Flow100);
        return;
    }
    BeginTimeEntry(s, point);
}

} // namespace

void ClickPicture(engine::Session& s, int picture)
{
    switch (picture) {
    case 1:
        ClickDrivePicture(s);
        break;
    case 2:
        ClickMotorPicture(s);
        break;
    case 3:
        ClickSystemPicture(s);
        break;
    case 4:
        ClickProfilePicture(s);
        break;
    case 5:
        ClickCostPicture(s);
        break;
    case 8:
        ClickClockPicture(s);
        break;
    default:
        break;
    }
}

void ClickText(engine::Session& s, int box)
{
    screens::ComparisonForm* f = s.screen();
    if (f == nullptr || box < 2 || box > 24 || !f->Text[box].enabled) {
        return;
    }
    switch (box) {
    case 2:
        ClickPicture(s, 3);
        break;
    case 3:
    case 5:
        ClickPicture(s, 2);
        break;
    case 4:
        ClickPicture(s, 1);
        break;
    case 6:
    case 23:
    case 24:
        f->Text[box].enabled = false;
        break;
    case 7:
        BeginDensityEntry(s);
        break;
    case 8:
    case 9:
        if (!s.isFan()) {
            ClickPicture(s, 3);
        }
        break;
    case 10:
        BeginStaticHeadReentry(s);
        break;
    case 11:
        ClickPicture(s, 8);
        break;
    case 12:
        ClickPicture(s, 5);
        break;
    default: // the profile boxes 13 to 22
        ClickPicture(s, 4);
        break;
    }
}

void PickList1(engine::Session& s, int row)
{
    PickOn(s, &screens::ComparisonForm::List1, row);
}

void PickList2(engine::Session& s, int row)
{
    PickOn(s, &screens::ComparisonForm::List2, row);
}

void DispatchListPick(engine::Session& s)
{
    // The stores and begins write into the open screen's boxes.
    if (s.screen() == nullptr) {
        return;
    }
    const int step = s.state.program.CurrentEntryStep;
    switch (step) {
    case engine::StepDriveEfficiency:
        StoreDriveEfficiency(s);
        break;
    case engine::StepMotorRating:
        if (StoreMotorRating(s)) {
            BeginMotorEfficiencyEntry(s);
        }
        break;
    case engine::StepMotorEfficiency:
        if (StoreMotorEfficiency(s)) {
            engine::CalcMotorRatingForUnits(s);
        }
        break;
    case engine::StepMaxFlow:
        if (StoreMaxFlow(s)) {
            BeginMaxPressureEntry(s);
        }
        break;
    case engine::StepMaxPressure:
        if (StoreMaxPressure(s)) {
            BeginStaticHeadEntry(s);
        }
        break;
    case engine::StepStaticHead:
        if (StoreStaticHead(s)) {
            BeginSystemEfficiencyEntry(s);
        }
        break;
    case engine::StepFanPumpEfficiency:
        StoreSystemEfficiency(s);
        break;
    case engine::StepAnnualHours:
        StoreOperatingHours(s);
        break;
    case engine::StepCostPerKwh:
        StoreKwhCost(s);
        break;
    case engine::StepPointCount:
        if (StoreProfilePointCount(s)) {
            BeginFlowEntry(s, 1);
        }
        break;
    case engine::StepDensity:
        StoreDensity(s);
        break;
    case engine::StepStaticHeadOnly:
        StoreStaticHead(s);
        break;
    default:
        if (step >= engine::StepFlow1 && step <= engine::StepTime5) {
            DispatchProfilePick(s, step);
        }
        break;
    }
}

} // namespace entry
