// The picture-button presets that the tutorial steps apply to their screen.
#pragma once

#include "program/comparison_form.h"

namespace screens {

void ShowAllPictures(program::ComparisonForm& f);
void HideAllPictures(program::ComparisonForm& f);
// Each hides the five other buttons and leaves the named one as it is.
void ShowOnlyDrivePicture(program::ComparisonForm& f);
void ShowOnlyMotorPicture(program::ComparisonForm& f);
void ShowOnlySystemPicture(program::ComparisonForm& f);
void ShowOnlyProfilePicture(program::ComparisonForm& f);
void ShowOnlyClockPicture(program::ComparisonForm& f);
void ShowOnlyCostPicture(program::ComparisonForm& f);

} // namespace screens
