// The begins and stores of the entry steps, for the dispatcher and the tests.
// A store returns false when no list item is selected: it then changed
// nothing and no follow-on step may run.
#pragma once

#include "program/session.h"

namespace entry {

// The text of the selected item of List1 (List2 for the point count), or
// nothing selected.
const std::string* SelectedList1Item(program::Session& s);
const std::string* SelectedList2Item(program::Session& s);

// A picture's begin may go on: its stage is open and a unit system is chosen
// (otherwise the units check runs and the click ends there).
bool PictureClickMayBegin(program::Session& s, program::TutorialStage stage);

// Writes the selected List1 item into the field and, whole, into the box, and
// enables the box; false when nothing is selected.
bool StorePick(program::Session& s, engine::Value& field, int box);
// StatusText := text, shown in the status line.
void ShowInstruction(program::Session& s, const std::string& text);
// The end of a sequence: panel and list hidden, the idle hint shown.
void EndEntry(program::Session& s);

// Drive, motor, hours and cost.
void ClickDrivePicture(program::Session& s);
void ClickMotorPicture(program::Session& s);
void BeginMotorEfficiencyEntry(program::Session& s);
void ClickClockPicture(program::Session& s);
void ClickCostPicture(program::Session& s);
void ShowDriveEfficiencyAdvice(program::Session& s);
void ShowMotorRatingAdvice(program::Session& s);
bool StoreDriveEfficiency(program::Session& s);
bool StoreMotorRating(program::Session& s);
bool StoreMotorEfficiency(program::Session& s);
bool StoreOperatingHours(program::Session& s);
bool StoreKwhCost(program::Session& s);

// Fan or pump system.
void BeginMaxFlowEntry(program::Session& s);
void BeginMaxPressureEntry(program::Session& s);
void BeginStaticHeadEntry(program::Session& s);
void BeginStaticHeadReentry(program::Session& s);
void BeginSystemEfficiencyEntry(program::Session& s);
void BeginDensityEntry(program::Session& s);
bool StoreMaxFlow(program::Session& s);
bool StoreMaxPressure(program::Session& s);
bool StoreStaticHead(program::Session& s);
bool StoreSystemEfficiency(program::Session& s);
bool StoreDensity(program::Session& s);

// Curve selection (the system picture).
void ClickSystemPicture(program::Session& s);

// Operating profile; points are numbered 1 to 5.
void ClickProfilePicture(program::Session& s);
bool StoreProfilePointCount(program::Session& s);
void BeginFlowEntry(program::Session& s, int point);
void BeginTimeEntry(program::Session& s, int point);
bool StoreFlow(program::Session& s, int point);
bool StoreTime(program::Session& s, int point);

} // namespace entry
