// The begins and stores of the entry steps, for the dispatcher and the tests.
// A store returns false when no list item is selected: it then changed
// nothing and no follow-on step may run.
#pragma once

#include "engine/session.h"

namespace entry {

// The text of the selected item of List1 (List2 for the point count), or
// nothing selected.
const std::string* SelectedList1Item(engine::Session& s);
const std::string* SelectedList2Item(engine::Session& s);

// A picture's begin may go on: its stage is open and a unit system is chosen
// (otherwise the units check runs and the click ends there).
bool PictureClickMayBegin(engine::Session& s, engine::TutorialStage stage);

// Writes the selected List1 item into the field and, whole, into the box, and
// enables the box; false when nothing is selected.
bool StorePick(engine::Session& s, engine::Value& field, int box);
// StatusText := text, shown in the status line.
void ShowInstruction(engine::Session& s, const std::string& text);
// The end of a sequence: panel and list hidden, the idle hint shown.
void EndEntry(engine::Session& s);

// Drive, motor, hours and cost.
void ClickDrivePicture(engine::Session& s);
void ClickMotorPicture(engine::Session& s);
void BeginMotorEfficiencyEntry(engine::Session& s);
void ClickClockPicture(engine::Session& s);
void ClickCostPicture(engine::Session& s);
void ShowDriveEfficiencyAdvice(engine::Session& s);
void ShowMotorRatingAdvice(engine::Session& s);
bool StoreDriveEfficiency(engine::Session& s);
bool StoreMotorRating(engine::Session& s);
bool StoreMotorEfficiency(engine::Session& s);
bool StoreOperatingHours(engine::Session& s);
bool StoreKwhCost(engine::Session& s);

// Fan or pump system.
void BeginMaxFlowEntry(engine::Session& s);
void BeginMaxPressureEntry(engine::Session& s);
void BeginStaticHeadEntry(engine::Session& s);
void BeginStaticHeadReentry(engine::Session& s);
void BeginSystemEfficiencyEntry(engine::Session& s);
void BeginDensityEntry(engine::Session& s);
bool StoreMaxFlow(engine::Session& s);
bool StoreMaxPressure(engine::Session& s);
bool StoreStaticHead(engine::Session& s);
bool StoreSystemEfficiency(engine::Session& s);
bool StoreDensity(engine::Session& s);

// Curve selection (the system picture).
void ClickSystemPicture(engine::Session& s);

// Operating profile; points are numbered 1 to 5.
void ClickProfilePicture(engine::Session& s);
bool StoreProfilePointCount(engine::Session& s);
void BeginFlowEntry(engine::Session& s, int point);
void BeginTimeEntry(engine::Session& s, int point);
bool StoreFlow(engine::Session& s, int point);
bool StoreTime(engine::Session& s, int point);

} // namespace entry
