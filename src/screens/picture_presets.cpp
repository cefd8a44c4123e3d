#include "screens/picture_presets.h"

#include <array>

namespace screens {

namespace {

using Button = forms::PictureButton ComparisonForm::*;

constexpr std::array<Button, 6> kButtons{&ComparisonForm::Picture1, &ComparisonForm::Picture2,
                                         &ComparisonForm::Picture3, &ComparisonForm::Picture4,
                                         &ComparisonForm::Picture5, &ComparisonForm::Picture8};

void HideAllBut(ComparisonForm& f, Button kept)
{
    for (Button b : kButtons) {
        if (b != kept) {
            (f.*b).visible = false;
        }
    }
}

} // namespace

void ShowAllPictures(ComparisonForm& f)
{
    for (Button b : kButtons) {
        (f.*b).visible = true;
    }
}

void HideAllPictures(ComparisonForm& f)
{
    HideAllBut(f, nullptr);
}

void ShowOnlyDrivePicture(ComparisonForm& f)
{
    HideAllBut(f, &ComparisonForm::Picture1);
}

void ShowOnlyMotorPicture(ComparisonForm& f)
{
    HideAllBut(f, &ComparisonForm::Picture2);
}

void ShowOnlySystemPicture(ComparisonForm& f)
{
    HideAllBut(f, &ComparisonForm::Picture3);
}

void ShowOnlyProfilePicture(ComparisonForm& f)
{
    HideAllBut(f, &ComparisonForm::Picture4);
}

void ShowOnlyClockPicture(ComparisonForm& f)
{
    HideAllBut(f, &ComparisonForm::Picture8);
}

void ShowOnlyCostPicture(ComparisonForm& f)
{
    HideAllBut(f, &ComparisonForm::Picture5);
}

} // namespace screens
