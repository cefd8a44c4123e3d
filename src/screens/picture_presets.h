// The picture-button presets that the tutorial steps apply to their screen.
#pragma once

#include "screens/comparison_form.h"

namespace screens {

void ShowAllPictures(ComparisonForm& f);
void HideAllPictures(ComparisonForm& f);
// Each hides the five other buttons and leaves the named one as it is.
void ShowOnlyDrivePicture(ComparisonForm& f);
void ShowOnlyMotorPicture(ComparisonForm& f);
void ShowOnlySystemPicture(ComparisonForm& f);
void ShowOnlyProfilePicture(ComparisonForm& f);
void ShowOnlyClockPicture(ComparisonForm& f);
void ShowOnlyCostPicture(ComparisonForm& f);

} // namespace screens
