// A whole Calculate and the motor rating steps on a screen in free use, with
// random box texts, units, curve and dialog answers. Every box, caption,
// list item and message they show is checked.
#include <cstdint>
#include <string>
#include <vector>

#include "calculate/calculate.h"
#include "calculate/motor_rating.h"
#include "engine/curve_bands.h"
#include "fuzz_input.h"
#include "fuzz_program.h"
#include "screens/comparison_screen.h"

namespace {

using fuzz::FuzzInput;

// A data table that Calculate accepts, Text2 to Text12, and profiles of one
// to five points (flows Text13 to Text17, times Text18 to Text22).
constexpr std::string_view kTable[] = {"80",    "90", "98", "100",  "",  "1",
                                       "16949", "30", "0",  "2000", "10"};
constexpr std::string_view kProfiles[][10] = {
    {"100", "90", "80", "70", "60", "5", "10", "20", "40", "25"},
    {"100", "", "", "", "", "100", "", "", "", ""},
    {"50", "75", "", "", "", "33.3", "66.7", "", "", ""},
    {"20", "40", "60", "80", "100", "20", "20", "20", "20", "20"},
};

// What replaces a box: a value the lists offer or the edge of a range (or,
// through TypedText, pieces of numbers and the edges of a double).
constexpr std::string_view kBoxTexts[] = {
    "80",      "90",    "98",  "100",  "30",    "16949",  "10560",     "1",
    "0",       "2000",  "10",  "5",    "20",    "40",     "25",        "60",
    "70",      "0.075", "7.1", "240",  "37.5",  "266.1",  "1.5",       "8760",
    "99",      "0.5",   ".37", "5000", "7500",  "99999",  "74599.254", "0.002",
    "1000000", "101",   "-5",  "",     "1e308", "-1e308", "1e-308",    "4.9e-324"};

enum class Step { RatingForUnits, RatingWithDensity, Retype };

void Type(FuzzInput& in, program::ComparisonForm& f, std::vector<std::string>& typed,
          std::size_t box)
{
    f.Text[box].text = fuzz::TypedText(in, kBoxTexts, std::size(kBoxTexts));
    typed.push_back(f.Text[box].text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    fuzz::FuzzProgram p(in);
    screens::ComparisonScreen screen(p.session, fuzz::AnyKind(in));
    screen.load();
    program::ComparisonForm& f = screen.form();
    std::vector<std::string> typed;

    if (!in.oneIn(8)) {
        screen.clickOption(1 + static_cast<int>(in.below(3)));
    }
    // From an accepted table, each box changed with the same chance: none,
    // now and then, often or always.
    constexpr std::size_t kChanceOneIn[] = {0, 16, 4, 1};
    const std::size_t changeOneIn = in.pick(kChanceOneIn);
    const std::string_view(&profile)[10] = in.pick(kProfiles);
    for (std::size_t box = 2; box <= 22; ++box) {
        f.Text[box].text = box <= 12 ? kTable[box - 2] : profile[box - 13];
        if (changeOneIn != 0 && in.oneIn(changeOneIn)) {
            Type(in, f, typed, box);
        }
    }
    // The curve that the closed-position pressure picks.
    if (const engine::CurveBand* band = engine::FindCurveBand(100 + in.below(51)); !in.oneIn(3)) {
        const bool fan = f.kind == engine::SystemKind::Fan;
        p.state.inputs.CurveExponentMethodA = fan ? band->fanMethodA : band->pumpMethodA;
        p.state.inputs.CurveExponentMethodB = fan ? band->fanMethodB : band->pumpMethodB;
    }

    // Rating steps and retyped boxes around one Calculate.
    constexpr Step kSteps[] = {Step::RatingForUnits, Step::RatingWithDensity, Step::Retype};
    const std::size_t before = in.below(4);
    const std::size_t after = in.below(3);
    for (std::size_t i = 0; i < before + 1 + after; ++i) {
        if (i == before) {
            screen.clickCommand5();
        } else {
            switch (in.pick(kSteps)) {
            case Step::RatingForUnits:
                calculate::CalcMotorRatingForUnits(p.session, f);
                break;
            case Step::RatingWithDensity:
                calculate::RecalcMotorRatingWithDensity(p.session, f);
                break;
            case Step::Retype:
                Type(in, f, typed, 2 + in.below(21));
                break;
            }
        }
        fuzz::CheckScreen(f, typed);
    }
    return 0;
}
