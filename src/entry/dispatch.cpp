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
    // The row is checked against the current items before it is kept, so a stored selection was a
    // valid index when it was made.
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
    // Flow and time steps alternate from StepFlow1, so two neighbouring steps share a point. An
    // offset of 5 gives 5 / 2 + 1 = 3, and its odd remainder makes it the time of point 3.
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

using Step = void (*)(program::Session&, program::ComparisonForm&);
using Store = bool (*)(program::Session&, program::ComparisonForm&);

struct PictureClick {
    int picture;
    Step click;
};

constexpr PictureClick kPictureClicks[] = {
    {1, ClickDrivePicture},   {2, ClickMotorPicture}, {3, ClickSystemPicture},
    {4, ClickProfilePicture}, {5, ClickCostPicture},  {8, ClickClockPicture},
};

// The store of each step and what follows it; the profile points are
// dispatched on their own.
struct PickRow {
    int step;
    Store store;
    Step next; // null: nothing follows
};

constexpr PickRow kPickRows[] = {
    {program::StepDriveEfficiency, StoreDriveEfficiency, nullptr},
    {program::StepMotorRating, StoreMotorRating, BeginMotorEfficiencyEntry},
    {program::StepMotorEfficiency, StoreMotorEfficiency, calculate::CalcMotorRatingForUnits},
    {program::StepMaxFlow, StoreMaxFlow, BeginMaxPressureEntry},
    {program::StepMaxPressure, StoreMaxPressure, BeginStaticHeadEntry},
    {program::StepStaticHead, StoreStaticHead, BeginSystemEfficiencyEntry},
    {program::StepFanPumpEfficiency, StoreSystemEfficiency, nullptr},
    {program::StepAnnualHours, StoreOperatingHours, nullptr},
    {program::StepCostPerKwh, StoreKwhCost, nullptr},
    {program::StepPointCount, StoreProfilePointCount,
     [](program::Session& s, program::ComparisonForm& f) { BeginFlowEntry(s, f, 1); }},
    {program::StepDensity, StoreDensity, nullptr},
    {program::StepStaticHeadOnly, StoreStaticHead, nullptr},
};

} // namespace

void ClickPicture(program::Session& s, program::ComparisonForm& f, int picture)
{
    for (const PictureClick& row : kPictureClicks) {
        if (row.picture == picture) {
            row.click(s, f);
            return;
        }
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
    if (step >= program::StepFlow1 && step <= program::StepTime5) {
        DispatchProfilePick(s, f, step);
        return;
    }
    for (const PickRow& row : kPickRows) {
        if (row.step == step) {
            if (row.store(s, f) && row.next != nullptr) {
                row.next(s, f);
            }
            return;
        }
    }
}

} // namespace entry
