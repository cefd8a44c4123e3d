// The begins and stores of the entry steps, for the dispatcher and the tests.
// A store returns false when no list item is selected: it then changed
// nothing and no follow-on step may run.
#pragma once

#include <string>

#include "engine/value.h"
#include "program/comparison_form.h"
#include "program/session.h"
#include "program/state.h"

namespace entry {

// The text of the selected item of List1 (List2 for the point count), or
// nothing selected.
const std::string* SelectedList1Item(const program::ComparisonForm& f);
const std::string* SelectedList2Item(const program::ComparisonForm& f);

// A picture's begin may go on: its stage is open and a unit system is chosen
// (otherwise the units check runs and the click ends there).
bool PictureClickMayBegin(program::Session& s, const program::ComparisonForm& f,
                          program::TutorialStage stage);

// Writes the selected List1 item into the field and, whole, into the box, and
// enables the box; false when nothing is selected.
bool StorePick(program::ComparisonForm& f, engine::Value& field, int box);
// StorePick for a step that another follows: List1 closes, the panel stays.
bool StoreAndHideList(program::ComparisonForm& f, engine::Value& field, int box);
// StatusText := text, shown in the status line.
void ShowInstruction(program::Session& s, program::ComparisonForm& f, const std::string& text);
// The end of a sequence: panel and list hidden, the idle hint shown.
void EndEntry(program::Session& s, program::ComparisonForm& f);

// Drive, motor, hours and cost.
void ClickDrivePicture(program::Session& s, program::ComparisonForm& f);
void ClickMotorPicture(program::Session& s, program::ComparisonForm& f);
void BeginMotorEfficiencyEntry(program::Session& s, program::ComparisonForm& f);
void ClickClockPicture(program::Session& s, program::ComparisonForm& f);
void ClickCostPicture(program::Session& s, program::ComparisonForm& f);
void ShowDriveEfficiencyAdvice(program::Session& s);
void ShowMotorRatingAdvice(program::Session& s);
bool StoreDriveEfficiency(program::Session& s, program::ComparisonForm& f);
bool StoreMotorRating(program::Session& s, program::ComparisonForm& f);
bool StoreMotorEfficiency(program::Session& s, program::ComparisonForm& f);
bool StoreOperatingHours(program::Session& s, program::ComparisonForm& f);
bool StoreKwhCost(program::Session& s, program::ComparisonForm& f);

// Fan or pump system.
void BeginMaxFlowEntry(program::Session& s, program::ComparisonForm& f);
void BeginMaxPressureEntry(program::Session& s, program::ComparisonForm& f);
void BeginStaticHeadEntry(program::Session& s, program::ComparisonForm& f);
void BeginStaticHeadReentry(program::Session& s, program::ComparisonForm& f);
void BeginSystemEfficiencyEntry(program::Session& s, program::ComparisonForm& f);
void BeginDensityEntry(program::Session& s, program::ComparisonForm& f);
bool StoreMaxFlow(program::Session& s, program::ComparisonForm& f);
bool StoreMaxPressure(program::Session& s, program::ComparisonForm& f);
bool StoreStaticHead(program::Session& s, program::ComparisonForm& f);
bool StoreSystemEfficiency(program::Session& s, program::ComparisonForm& f);
bool StoreDensity(program::Session& s, program::ComparisonForm& f);

// Curve selection (the system picture).
void ClickSystemPicture(program::Session& s, program::ComparisonForm& f);

// Operating profile; points are numbered 1 to 5.
void ClickProfilePicture(program::Session& s, program::ComparisonForm& f);
bool StoreProfilePointCount(program::Session& s, program::ComparisonForm& f);
void BeginFlowEntry(program::Session& s, program::ComparisonForm& f, int point);
void BeginTimeEntry(program::Session& s, program::ComparisonForm& f, int point);
bool StoreFlow(program::Session& s, program::ComparisonForm& f, int point);
bool StoreTime(program::Session& s, program::ComparisonForm& f, int point);

} // namespace entry
