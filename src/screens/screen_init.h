// The screen initialisation that gives the records and the data table their
// defaults, and the button pictures taken from the picture store.
#pragma once

#include "forms/controls.h"
#include "program/comparison_form.h"
#include "program/session.h"

namespace screens {

// The picture store BMPSTORE: a window that is never shown and holds the one
// copy of the button artwork that both screens share. Only the pictures the
// screens take are listed.
struct PictureStore {
    forms::Artwork Picture1_0 = forms::Artwork::AcDrive;
    forms::Artwork Picture2_0 = forms::Artwork::Motor;
    forms::Artwork Picture3_0 = forms::Artwork::PumpSystem;
    forms::Artwork Picture4_0 = forms::Artwork::ProfileGraph;
    forms::Artwork Picture5_0 = forms::Artwork::Money;
    forms::Artwork Picture6_0 = forms::Artwork::Clock;
    forms::Artwork Picture7_2 = forms::Artwork::FanSystem;
};
inline constexpr PictureStore BMPSTORE{};

// LoadFanPictures and LoadPumpPictures in one: the variant follows the form.
void LoadComparisonPictures(program::ComparisonForm& f);

// The record values that the initialisation and Reset both clear: the data
// table's fields, the results, and the per-point work of point 1.
void ZeroComparisonRecords(program::AppState& a);

// The box texts of an empty data table, every profile box shown, and the
// three unit options free again.
void ResetDataTableAndUnits(program::ComparisonForm& f);

// InitFanScreen and InitPumpScreen in one: the records and the screen f.
void InitComparisonScreen(program::Session& s, program::ComparisonForm& f);

} // namespace screens
