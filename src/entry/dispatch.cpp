/*
 * Turns clicks into entry work. Clicks on pictures and table boxes start an entry, and a click on
 * a list row goes to the store that belongs to CurrentEntryStep. Many stores are followed by the
 * begin of the next entry, so that a chain such as rating, then efficiency advances by one pick at
 * a time. Operating profile steps take a separate path that alternates between flow and time for
 * each point.
 */
#include "calculate/motor_rating.h"
#include "entry/entry.h"
#include "entry/steps.h"
#include "entry/value_lists.h"
#include "program/comparison_form.h"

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

// The list is named by a pointer to member, so that one function serves List1 and List2 on
// whichever screen is open.
void PickOn(program::Session& s, forms::ListBox program::ComparisonForm::*list, int row)
{
    program::ComparisonForm* f = s.screen();
    if (f == nullptr || !SelectRow(f->*list, row)) {
        return;
    }
    // Below step 2 the row is still marked as selected, but no store runs.
    if (s.state.program.CurrentEntryStep >= 2) {
        DispatchListPick(s);
    }
}

int FlowPoint(int step)
{
    // Flow and time steps alternate from StepFlow1, so two neighbouring steps share a point. An
    // offset of 5 gives 5 / 2 + 1 = 3, and its odd remainder makes it the time of point 3.
    return (step - program::StepFlow1) / 2 + 1;
}

void DispatchProfilePick(program::Session& s, int step)
{
    const int point = FlowPoint(step);
    const bool flowStep = (step - program::StepFlow1) % 2 == 0;
    if (!flowStep) {
        // After point 5 no flow is left to ask for. Before that, BeginFlowEntry decides itself
        // whether the next point is still needed, because StoreTime also returns true for a
        // refused time.
        if (StoreTime(s, point) && point < engine::kPoints) {
            BeginFlowEntry(s, point + 1);
        }
        return;
    }
    if (!StoreFlow(s, point)) {
        return;
    }
    program::OperatingProfile& p = s.state.profile;
    if (point == 1) {
        // With a single point there is nothing to choose: StoreTime sets its time to 100 without
        // reading the list.
        if (p.ProfilePointsLeft.number() == 1) {
            StoreTime(s, 1);
        } else {
            BeginTimeEntry(s, 1);
        }
        return;
    }
    // StoreFlow returns true for a duplicate too and reports it by this flag. It is reset here,
    // and no time entry begins, so the next pick is again the flow of the same point.
    if (p.DuplicateFlowRejected == 1) {
        p.DuplicateFlowRejected = 0;
        program::ClearSavingsAndCloseLists(s);
        FillList1(s, ValueList::Flow100);
        return;
    }
    BeginTimeEntry(s, point);
}

} // namespace

void ClickPicture(program::Session& s, int picture)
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

void ClickText(program::Session& s, int box)
{
    program::ComparisonForm* f = s.screen();
    // The bounds are tested before the box is read, which keeps the index within the boxes handled
    // below.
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
    case program::kCalcRatingBox:
    case program::kSavingsVsMethodABox:
    case program::kSavingsVsMethodBBox:
        // These boxes lead to no entry. Once disabled, they fail the check above until other code
        // enables them again.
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

void PickList1(program::Session& s, int row)
{
    PickOn(s, &program::ComparisonForm::List1, row);
}

void PickList2(program::Session& s, int row)
{
    PickOn(s, &program::ComparisonForm::List2, row);
}

void DispatchListPick(program::Session& s)
{
    // The stores and begins write into the open screen's boxes.
    if (s.screen() == nullptr) {
        return;
    }
    // Taken as a copy, since the stores and begins below can move CurrentEntryStep on while this
    // pick is still being handled.
    const int step = s.state.program.CurrentEntryStep;
    switch (step) {
    case program::StepDriveEfficiency:
        StoreDriveEfficiency(s);
        break;
    case program::StepMotorRating:
        // A store that finds no selected row returns false, so the chain stops and the step stays
        // where it is.
        if (StoreMotorRating(s)) {
            BeginMotorEfficiencyEntry(s);
        }
        break;
    case program::StepMotorEfficiency:
        if (StoreMotorEfficiency(s)) {
            calculate::CalcMotorRatingForUnits(s);
        }
        break;
    case program::StepMaxFlow:
        if (StoreMaxFlow(s)) {
            BeginMaxPressureEntry(s);
        }
        break;
    case program::StepMaxPressure:
        if (StoreMaxPressure(s)) {
            BeginStaticHeadEntry(s);
        }
        break;
    case program::StepStaticHead:
        if (StoreStaticHead(s)) {
            BeginSystemEfficiencyEntry(s);
        }
        break;
    case program::StepFanPumpEfficiency:
        StoreSystemEfficiency(s);
        break;
    case program::StepAnnualHours:
        StoreOperatingHours(s);
        break;
    case program::StepCostPerKwh:
        StoreKwhCost(s);
        break;
    case program::StepPointCount:
        if (StoreProfilePointCount(s)) {
            BeginFlowEntry(s, 1);
        }
        break;
    case program::StepDensity:
        StoreDensity(s);
        break;
    // The same store as for StepStaticHead, but the efficiency entry does not follow.
    case program::StepStaticHeadOnly:
        StoreStaticHead(s);
        break;
    default:
        if (step >= program::StepFlow1 && step <= program::StepTime5) {
            DispatchProfilePick(s, step);
        }
        break;
    }
}

} // namespace entry
