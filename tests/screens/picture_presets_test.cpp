/*
 * Applies each picture preset to a freshly made form and compares the visibility of the six
 * picture buttons, as read by ShownOf, with the expected flags. One test starts with the pictures
 * shown, the other with them hidden, and together they tell the preset that shows pictures from
 * those that merely hide some.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "screens/picture_presets.h"
#include "support/pictures.h"

namespace {

using program::ComparisonForm;

using testing_support::Shown;
using testing_support::ShownOf;

struct PresetCase {
    std::string name;
    void (*preset)(program::ComparisonForm&);
    // The flags run drive, motor, system, profile, cost, clock, so the clock is the last one
    // although its preset is listed before the cost one.
    Shown fromAllShown;
};

const PresetCase kPresets[] = {
    {"ShowAllPictures", screens::ShowAllPictures, {true, true, true, true, true, true}},
    {"HideAllPictures", screens::HideAllPictures, {false, false, false, false, false, false}},
    {"ShowOnlyDrivePicture",
     screens::ShowOnlyDrivePicture,
     {true, false, false, false, false, false}},
    {"ShowOnlyMotorPicture",
     screens::ShowOnlyMotorPicture,
     {false, true, false, false, false, false}},
    {"ShowOnlySystemPicture",
     screens::ShowOnlySystemPicture,
     {false, false, true, false, false, false}},
    {"ShowOnlyProfilePicture",
     screens::ShowOnlyProfilePicture,
     {false, false, false, true, false, false}},
    {"ShowOnlyClockPicture",
     screens::ShowOnlyClockPicture,
     {false, false, false, false, false, true}},
    {"ShowOnlyCostPicture",
     screens::ShowOnlyCostPicture,
     {false, false, false, false, true, false}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the object's bytes.
void PrintTo(const PresetCase& c, std::ostream* os)
{
    *os << c.name;
}

class PicturePreset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PicturePreset, FromAllShown)
{
    program::ComparisonForm f = program::MakeComparisonForm(engine::SystemKind::Fan);
    GetParam().preset(f);
    EXPECT_EQ(ShownOf(f), GetParam().fromAllShown);
    EXPECT_TRUE(f.Picture7.visible) << "the logo is no button";
}

// A preset for a single picture hides the others without showing its own, so after HideAllPictures
// it leaves nothing visible.
TEST_P(PicturePreset, AfterHideAllOnlyShowAllShowsAnything)
{
    program::ComparisonForm f = program::MakeComparisonForm(engine::SystemKind::Pump);
    screens::HideAllPictures(f);
    GetParam().preset(f);
    const Shown expected = GetParam().preset == screens::ShowAllPictures
                               ? Shown{true, true, true, true, true, true}
                               : Shown{};
    EXPECT_EQ(ShownOf(f), expected);
}

INSTANTIATE_TEST_SUITE_P(Presets, PicturePreset, ::testing::ValuesIn(kPresets),
                         [](const auto& info) { return info.param.name; });

} // namespace
