/*
 * Sets the visibility of six picture buttons through one table of member pointers. HideAllBut does
 * the work for all the hiding presets. These do not turn the kept button on, so after
 * HideAllPictures a caller needs ShowAllPictures before a single button can be seen.
 */
#include "screens/picture_presets.h"

#include <array>

namespace screens {

namespace {

using Button = forms::PictureButton program::ComparisonForm::*;

// Picture6, the value-list panel, and Picture7, the logo, are left out, so no preset touches them.
constexpr std::array<Button, 6> kButtons{
    &program::ComparisonForm::Picture1, &program::ComparisonForm::Picture2,
    &program::ComparisonForm::Picture3, &program::ComparisonForm::Picture4,
    &program::ComparisonForm::Picture5, &program::ComparisonForm::Picture8};

void HideAllBut(program::ComparisonForm& f, Button kept)
{
    for (Button b : kButtons) {
        if (b != kept) {
            (f.*b).visible = false;
        }
    }
}

} // namespace

void ShowAllPictures(program::ComparisonForm& f)
{
    for (Button b : kButtons) {
        (f.*b).visible = true;
    }
}

void HideAllPictures(program::ComparisonForm& f)
{
    // A null member pointer equals no entry of kButtons, so all six are hidden.
    HideAllBut(f, nullptr);
}

void ShowOnlyDrivePicture(program::ComparisonForm& f)
{
    HideAllBut(f, &program::ComparisonForm::Picture1);
}

void ShowOnlyMotorPicture(program::ComparisonForm& f)
{
    HideAllBut(f, &program::ComparisonForm::Picture2);
}

void ShowOnlySystemPicture(program::ComparisonForm& f)
{
    HideAllBut(f, &program::ComparisonForm::Picture3);
}

void ShowOnlyProfilePicture(program::ComparisonForm& f)
{
    HideAllBut(f, &program::ComparisonForm::Picture4);
}

void ShowOnlyClockPicture(program::ComparisonForm& f)
{
    HideAllBut(f, &program::ComparisonForm::Picture8);
}

void ShowOnlyCostPicture(program::ComparisonForm& f)
{
    HideAllBut(f, &program::ComparisonForm::Picture5);
}

} // namespace screens
