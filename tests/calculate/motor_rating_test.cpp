/*
 * Checks how the motor rating is worked out from flow, pressure and efficiency for fans and pumps,
 * in US and metric units. Tests fill the numbered text boxes, queue dialog answers where a box is
 * expected, run a calculation and read the boxes and stored inputs back. Depending on the boxes,
 * the calculation fills in assumed values, asks whether to use a lower calculated rating, refuses
 * one beyond the limit, or leaves the form alone. A separate recalculation brings in density and
 * follows rules of its own. Many tests put marker values in place first, to show what a run leaves
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculate/motor_rating.h"
#include "calculate_fixture.h"

namespace {

using calculate_tests::ExpectBox;
using engine::NumberText;
using engine::SystemKind;
using forms::Answer;
using forms::BoxStyle;

// Call open first: text and calc both dereference the form it sets. Box 5 holds the selected
// rating, 6 the rating in use, 7 the density, 8 the flow, 9 the pressure and 2 the efficiency.
struct MotorRating : ::testing::Test {
    testing_support::Harness h;
    program::ComparisonForm* form = nullptr;

    // Boxes as the entry steps leave them: the selected rating also in Text6.
    void open(SystemKind kind, bool metric, const char* selected, const char* flow,
              const char* pressure, const char* efficiency)
    {
        form = &h.useBareForm(kind);
        // Option1 is enough to make the calculation metric, and Option2 works as well. Tests that
        // need Option2 set it themselves after open.
        form->Option1.value = metric;
        text(5) = selected;
        text(6) = selected;
        text(8) = flow;
        text(9) = pressure;
        text(2) = efficiency;
    }
    // Returns a reference, so tests both fill and read a box through it.
    std::string& text(int box) { return form->Text[box].text; }
    // Goes through the entry that picks the US or metric calculation from the option buttons.
    // Tests that want one of them regardless of the buttons call it directly.
    void calc() { calculate::CalcMotorRatingForUnits(h.session, *form); }
};

// Pressure and flow are the texts expected after the fill, not inputs; the test starts with both
// boxes empty.
struct FillCase {
    SystemKind kind;
    bool metric;
    const char* selected;
    std::string pressure;
    std::string flow;
};

class PreliminaryFill : public MotorRating, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PreliminaryFill, AssumesPressureAndEfficiencyAndWorksTheFlowBack)
{
    const FillCase& c = GetParam();
    open(c.kind, c.metric, c.selected, "", "", "85");
    // Differs from the assumed 80 on purpose: the fill changes the efficiency box but must leave
    // the stored input at 85.
    h.state.inputs.FanPumpEfficiencyPct = "85";
    calc();
    EXPECT_EQ(text(9), c.pressure);
    EXPECT_EQ(text(2), "80");
    EXPECT_EQ(text(8), c.flow);
    EXPECT_EQ(text(6), c.selected);
    // The filled-in flow is a suggestion on the form only, so no maximum flow is stored yet.
    EXPECT_TRUE(h.state.inputs.MaxFlow.isNothing());
    EXPECT_EQ(h.state.inputs.FanPumpEfficiencyPct, engine::Value("85"));
    EXPECT_TRUE(h.dialogs.shown.empty());
}

// Each pair of system and units occurs once in the list, which keeps these names unique as gtest
// requires.
std::string FillName(const ::testing::TestParamInfo<FillCase>& info)
{
    return std::string(info.param.kind == SystemKind::Fan ? "Fan" : "Pump") +
           (info.param.metric ? "Metric" : "Us");
}

// The flow is the rating times the constant times 0.8 over the pressure. For the US fan that is
// 100 x 6356 x 0.8 / 30 = 16949.33, and for the US pump 100 x 3960 x 0.8 / 30 = 10560. Unlike the
// flow worked back after a No, these are not rounded to whole numbers. The metric pump's 9.144 is
// 30 x 0.3048.
INSTANTIATE_TEST_SUITE_P(EveryVariant, PreliminaryFill,
                         ::testing::Values(FillCase{SystemKind::Fan, false, "100", "30",
                                                    "16949.3333333333"},
                                           FillCase{SystemKind::Pump, false, "100", "30", "10560"},
                                           FillCase{SystemKind::Fan, true, "75", "0.075", "480"},
                                           FillCase{SystemKind::Pump, true, "75", "9.144",
                                                    NumberText(75 * 1.34 * 3.785 * 3960 * 80 *
                                                               0.01 / (9.144 / 0.3048))}),
                         FillName);

TEST_F(MotorRating, EitherEmptyBoxGivesTheFillAndMetricFanAlsoAZero)
{
    // One empty box is enough for all three to be replaced. The expected flow comes from pressure
    // 30 and efficiency 80; the 25 and 70 entered here would give 17796.8.
    for (int emptied : {8, 9}) {
        open(SystemKind::Fan, false, "100", "15000", "25", "70");
        text(emptied).clear();
        calc();
        EXPECT_EQ(text(8), "16949.3333333333");
    }
    // For the metric fan, a pressure of 0 or one that is no number counts as empty. The US fan
    // does not do this: there "abc" leaves the boxes as they are.
    for (const char* zero : {"0", "abc"}) {
        open(SystemKind::Fan, true, "75", "400", zero, "70");
        // Swaps the buttons so that the metric calculation is reached through Option2 alone.
        form->Option1.value = false;
        form->Option2.value = true;
        calc();
        EXPECT_EQ(text(9), "0.075");
        EXPECT_EQ(text(8), "480");
    }
}

// 15000 x 25 / (0.7 x 6356) = 84.285, quoted as 84.3. No keeps the selected 100 and works the flow
// back from it: 100 x 0.7 x 6356 / 25 = 17796.8, rounded to 17797.
TEST_F(MotorRating, WorkedExampleAsksAndNoWorksTheFlowBack)
{
    open(SystemKind::Fan, false, "100", "15000", "25", "70");
    h.dialogs.expectMessage(Answer::No);
    calc();
    ExpectBox(h.dialogs.last(),
              "The Calculated motor rating of 84.3 HP is less than the Selected motor rating of "
              "100.0 HP.\n\nDo you want to use Calculated motor rating?\n\n[Y] for Calculated "
              "motor rating, [N] for Selected motor rating.",
              "Use Calculated Motor Rating?", BoxStyle::YesNo);
    EXPECT_EQ(text(8), "17797");
    // Only the No answer stores the flow, since it has just replaced the one that was entered.
    EXPECT_EQ(h.state.inputs.MaxFlow, engine::Value(17797));
    EXPECT_EQ(h.state.inputs.MaxPressure, engine::Value(25));
    EXPECT_EQ(text(6), "100");
    EXPECT_EQ(h.state.inputs.MotorRatingUsed, engine::Value(100));
}

TEST_F(MotorRating, YesKeepsTheCalculatedRating)
{
    open(SystemKind::Fan, false, "100", "15000", "25", "70");
    h.dialogs.expectMessage(Answer::Yes);
    calc();
    EXPECT_EQ(text(6), "84.3");
    EXPECT_EQ(text(8), "15000");
    EXPECT_EQ(h.state.inputs.MotorRatingUsed, engine::Value(84.3));
    // With the calculated rating accepted, the entered flow stands and no maximum flow is stored.
    EXPECT_TRUE(h.state.inputs.MaxFlow.isNothing());
}

TEST_F(MotorRating, MetricQuestionSpeaksOfKilowatts)
{
    // (400 / 0.02832) x (0.05 x 401.76) / (0.7 x 6356 x 1.34) = 47.59 kW.
    open(SystemKind::Fan, true, "75", "400", "0.05", "70");
    h.dialogs.expectMessage(Answer::Yes);
    calc();
    EXPECT_EQ(text(6), "47.6");
    ExpectBox(h.dialogs.last(),
              "The Calculated motor rating of 47.6 kW is less than the Selected motor rating of "
              "75.0 kW.\n\nDo you want to use Calculated motor rating?\n\n[Y] for Calculated "
              "motor rating, [N] for Selected motor rating.",
              "Use Calculated Motor Rating?", BoxStyle::YesNo);
}

TEST_F(MotorRating, NoQuestionWhenTheSelectedRatingIsNotGreater)
{
    // Unrounded, the rating is 84.285, which is below 84.3. That no question comes up shows that
    // the rounded rating is the one compared. With 50 selected, the higher calculated rating is
    // taken without asking.
    for (const char* selected : {"84.3", "50"}) {
        open(SystemKind::Fan, false, selected, "15000", "25", "70");
        calc();
        EXPECT_TRUE(h.dialogs.shown.empty());
        EXPECT_EQ(text(6), "84.3");
        EXPECT_EQ(h.state.inputs.MotorRatingUsed, engine::Value(84.3));
    }
}

TEST_F(MotorRating, TheWorkedBackFlowGivesTheSelectedRatingAgain)
{
    struct Case {
        SystemKind kind;
        bool metric;
        const char* flow;
        const char* pressure;
    };
    // Each of these gives a rating below 100, from about 7 for the metric pump to 84.3 for the US
    // fan, so the question comes up each time.
    for (const Case& c :
         {Case{SystemKind::Fan, false, "15000", "25"}, Case{SystemKind::Pump, false, "1500", "25"},
          Case{SystemKind::Fan, true, "300", "0.05"}, Case{SystemKind::Pump, true, "3000", "10"}}) {
        open(c.kind, c.metric, "100", c.flow, c.pressure, "70");
        h.dialogs.expectMessage(Answer::No);
        calc();
        EXPECT_EQ(text(6), "100");
        // The flow is rounded to a whole number, the rating follows it linearly.
        EXPECT_NEAR(h.state.ratingWork.RatingCalcResult, 100, 100 * 0.5 / std::stod(text(8)));
        // After working back, the work flow is in the units of the box, for metric systems too.
        // The density recalculation leaves it converted to US units instead.
        EXPECT_EQ(h.state.ratingWork.RatingCalcFlow, std::stod(text(8)));
        h.dialogs.shown.clear();
    }
}

TEST_F(MotorRating, OverTheLimitShowsTheCapabilityBoxesAndEmptiesTheRating)
{
    struct Case {
        SystemKind kind;
        bool metric;
        std::string flow;
        const char* pressure;
        bool refused;
    };
    // Efficiency 100 %: US rating = flow x pressure / K.
    const double metricPumpFlowPerKw = 3.785 * (1 * 3960 * 1.34) / (10 / 0.3048);
    // US ratings pass at 99999 and are refused from 99999.5, before reaching 100000. The metric
    // limit lies between 74599.2 and 74599.3 kW. The last case overflows to infinity and must be
    // refused like any other rating that is too high.
    const Case cases[] = {
        {SystemKind::Fan, false, "99999", "6356", false},
        {SystemKind::Fan, false, "100000", "6356", true},
        {SystemKind::Pump, false, "99999", "3960", false},
        {SystemKind::Pump, false, "99999.5", "3960", true},
        {SystemKind::Pump, true, NumberText(74599.2 * metricPumpFlowPerKw), "10", false},
        {SystemKind::Pump, true, NumberText(74599.3 * metricPumpFlowPerKw), "10", true},
        {SystemKind::Fan, false, "1e300", "1e300", true},
    };
    for (const Case& c : cases) {
        open(c.kind, c.metric, "100", c.flow.c_str(), c.pressure, "100");
        // A marker: a refused calculation must not change the rating already in use.
        h.state.inputs.MotorRatingUsed = 100;
        if (c.refused) {
            h.dialogs.expectMessage(Answer::Ok);
            h.dialogs.expectMessage(Answer::Ok);
        }
        // Clears the record of shown boxes, not the answers queued just above.
        h.dialogs.shown.clear();
        calc();
        if (!c.refused) {
            EXPECT_TRUE(h.dialogs.shown.empty()) << c.flow;
            EXPECT_NE(text(6), "") << c.flow;
            continue;
        }
        // Has to be an ASSERT, since the lines below index both boxes.
        ASSERT_EQ(h.dialogs.shown.size(), 2u) << c.flow;
        ExpectBox(h.dialogs.shown[0],
                  "Calculated Motor Rating exceeds program capability. Calculation terminated.",
                  "Exceeded Program Capability Error", BoxStyle::Exclamation);
        ExpectBox(h.dialogs.shown[1],
                  "Select lower values for system pressure or maximum flow or higher value of "
                  "efficiency.",
                  "Exceeded Program Capability Error", BoxStyle::Exclamation);
        EXPECT_EQ(text(6), "");
        // Only the rating box is emptied. The entered flow stays, so the user can lower it.
        EXPECT_EQ(text(8), c.flow);
        EXPECT_EQ(h.state.inputs.MotorRatingUsed, engine::Value(100));
    }
    open(SystemKind::Fan, false, "100", "99999", "6356", "100");
    calc();
    EXPECT_EQ(text(6), "99999.");
}

// A typed selected rating can be too large for any flow to be worked back.
TEST_F(MotorRating, ASelectedRatingTooLargeForAFlowLeavesTheFlowEmpty)
{
    // 1e308 times the constant overflows, so no flow can be given. The assumed pressure and
    // efficiency are still filled in.
    for (bool metric : {false, true}) {
        open(SystemKind::Fan, metric, "1e308", "", "", "70");
        calc();
        EXPECT_EQ(text(9), metric ? "0.075" : "30");
        EXPECT_EQ(text(2), "80");
        EXPECT_EQ(text(8), "");

        open(SystemKind::Pump, metric, "1e308", "1500", "25", "70");
        // Emptied so that the later check proves that the No answer writes the selected rating
        // into this box.
        text(6) = "";
        h.dialogs.expectMessage(Answer::No);
        calc();
        EXPECT_EQ(text(8), "");
        // With no flow to store, the maximum flow becomes 0 and is not left unset.
        EXPECT_EQ(h.state.inputs.MaxFlow, engine::Value(0));
        EXPECT_EQ(text(6), "1e308");
        h.dialogs.shown.clear();
    }
    // Large but still a flow.
    open(SystemKind::Fan, false, "1e200", "", "", "");
    calc();
    EXPECT_EQ(text(8), NumberText(1e200 * 6356 * 80 * 0.01 / 30));
}

// Answers OK and keeps what Text6 showed while each box was up.
class Text6WhileShown : public forms::Dialogs {
  public:
    explicit Text6WhileShown(const program::ComparisonForm& form) : form_(form) {}
    std::vector<std::string> shown;
    forms::Answer messageBox(const std::string&, const std::string&, forms::BoxStyle) override
    {
        shown.push_back(form_.Text[6].text);
        return forms::Answer::Ok;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&, int,
                         int) override
    {
        // An empty text is what a cancelled input box returns.
        return {};
    }
    void showOneValueDialog(forms::OneValueDialog& dialog) override { dialog.closeBox(); }

  private:
    const program::ComparisonForm& form_;
};

TEST_F(MotorRating, TheRatingOverTheLimitStandsInItsBoxWhileTheCapabilityBoxesAreUp)
{
    struct Case {
        const char* flow;
        const char* pressure;
        std::string whileShown;
    };
    // 100000 x 6356 / 6356 is a number that can be displayed, so it stays visible behind both
    // boxes. The second case is infinite and leaves the box empty. Either way the box is empty
    // once both have been answered.
    for (const Case& c : {Case{"100000", "6356", "100000."}, Case{"1e300", "1e300", ""}}) {
        open(SystemKind::Fan, false, "100", c.flow, c.pressure, "100");
        Text6WhileShown dialogs(*form);
        program::Session session(h.msg, h.state, dialogs, h.platform);
        // The new session is built on the harness state but has its own dialogs, so FanPrg has to
        // be copied from the harness session.
        session.FanPrg = h.session.FanPrg;
        calculate::CalcMotorRatingUS(session, *form);
        EXPECT_EQ(dialogs.shown, (std::vector<std::string>{c.whileShown, c.whileShown}));
        EXPECT_EQ(text(6), "");
    }
}

// Minus infinity, or any rating not above 0, passes no limit test.
TEST_F(MotorRating, ARatingThatIsNotAPositiveNumberIsNeitherQuotedNorWorkedBack)
{
    // 15000 x -1e308 overflows to minus infinity, and -25 gives about -84.3. Both are below the
    // selected 100, so without a check for ratings above 0 the user would be asked to accept a
    // negative one.
    for (const char* pressure : {"-1e308", "-25"}) {
        open(SystemKind::Fan, false, "100", "15000", pressure, "70");
        h.state.inputs.MotorRatingUsed = 100;
        calc();
        EXPECT_TRUE(h.dialogs.shown.empty()) << pressure;
        EXPECT_EQ(text(6), "100") << pressure;
        EXPECT_EQ(text(8), "15000") << pressure;
        EXPECT_EQ(h.state.inputs.MotorRatingUsed, engine::Value(100)) << pressure;
    }
}

// The efficiency times 0.01 underflows to 0: no division, a rating beyond
// capability.
TEST_F(MotorRating, AnEfficiencyTooSmallToDivideByIsBeyondCapability)
{
    for (bool metric : {false, true}) {
        // 5e-324 is the smallest double above 0, so it is not a zero entry although its hundredth
        // is 0. An efficiency entered as 0 is treated differently: it leaves the form as it is and
        // shows no box.
        open(SystemKind::Pump, metric, "100", "1500", "25", "5e-324");
        h.dialogs.expectMessage(Answer::Ok);
        h.dialogs.expectMessage(Answer::Ok);
        calc();
        ASSERT_EQ(h.dialogs.shown.size(), 2u);
        ExpectBox(h.dialogs.shown[0],
                  "Calculated Motor Rating exceeds program capability. Calculation terminated.",
                  "Exceeded Program Capability Error", BoxStyle::Exclamation);
        EXPECT_EQ(text(6), "");
        EXPECT_EQ(text(8), "1500");
        h.dialogs.shown.clear();
    }
}

TEST_F(MotorRating, ADensityRatingWhoseTextWouldNotReadBackGoesLikeOneOverTheLimit)
{
    struct Case {
        const char* efficiency;
        const char* flow;
        const char* pressure;
        std::string rating; // empty: the capability boxes
    };
    // An efficiency of 0 is settled before any overflow, so the old 92.5 stays. 1e-322 is not 0,
    // but its hundredth is, which counts as beyond capability. The last case gives 1e302 and is
    // accepted: the 99999 limit of the ordinary calculation does not apply here.
    const Case cases[] = {
        // Just under the largest double: 15 digits of it are above it.
        {"0.015733165512901198", "1.7976931348623157e308", "1", ""},
        {"70", "1e308", "1e308", ""},
        {"0", "1e308", "1e308", "92.5"},
        {"1e-322", "15000", "25", ""},
        {"100", "1e302", "6356", NumberText(1e302)},
    };
    for (const Case& c : cases) {
        open(SystemKind::Fan, false, "100", c.flow, c.pressure, c.efficiency);
        // A marker that tells a box left alone from one that was emptied or rewritten.
        text(6) = "92.5";
        text(7) = "1";
        if (c.rating.empty()) {
            h.dialogs.expectMessage(Answer::Ok);
            h.dialogs.expectMessage(Answer::Ok);
        }
        h.dialogs.shown.clear();
        calculate::RecalcMotorRatingWithDensity(h.session, *form);
        EXPECT_EQ(text(6), c.rating) << c.flow;
        if (c.rating.empty()) {
            ASSERT_EQ(h.dialogs.shown.size(), 2u) << c.flow;
            ExpectBox(h.dialogs.shown[1],
                      "Select lower values for system pressure or maximum flow or higher value "
                      "of efficiency.",
                      "Exceeded Program Capability Error", BoxStyle::Exclamation);
        } else {
            EXPECT_TRUE(h.dialogs.shown.empty()) << c.flow;
        }
    }
}

// F x 35.31 x P x 401.76 x D / (E x 0.01 x 6356 x 1.34), in that order.
TEST_F(MotorRating, MetricFanDensityRatingIsWorkedAsWritten)
{
    open(SystemKind::Fan, true, "37.5", "240", "0.075", "80");
    text(3) = "80";
    text(7) = "7.1";
    calculate::RecalcMotorRatingWithDensity(h.session, *form);
    // Compared as text with all its digits, so multiplying or dividing in another order can fail
    // here through rounding alone.
    EXPECT_EQ(text(6), "266.082671867221");
}

TEST_F(MotorRating, AZeroDivisorLeavesRatingAndFlowAsTheyAre)
{
    struct Case {
        SystemKind kind;
        bool metric;
        const char* flow;
        const char* pressure;
        const char* efficiency;
    };
    // Texts such as "abc" and "." act as 0. A zero flow or pressure is left alone just like a zero
    // efficiency, since the flow or pressure worked back from it would have no meaning.
    for (const Case& c : {Case{SystemKind::Fan, false, "15000", "25", "0"},
                          Case{SystemKind::Fan, false, "15000", "abc", "70"},
                          Case{SystemKind::Pump, false, "0", "25", "70"},
                          Case{SystemKind::Pump, true, "3000", "10", "."}}) {
        open(c.kind, c.metric, "100", c.flow, c.pressure, c.efficiency);
        // Differs from the selected 100, so writing either the selected or a new rating would be
        // noticed. Both calculations run on the same boxes and neither may change them.
        text(6) = "92.5";
        text(7) = "1.2";
        calc();
        calculate::RecalcMotorRatingWithDensity(h.session, *form);
        EXPECT_EQ(text(6), "92.5");
        EXPECT_EQ(text(8), c.flow);
        EXPECT_TRUE(h.dialogs.shown.empty());
    }
}

TEST_F(MotorRating, DensityRecalculationWritesTheUnroundedRating)
{
    struct Case {
        SystemKind kind;
        bool metric;
        const char* flow;
        const char* pressure;
        double rating;
        double workFlow;
        double workPressure;
    };
    // Density multiplies the rating: the US fan's 84.285 becomes 101.14 at 1.2. The metric cases
    // expect work values in US units, flow 300 x 35.31 and pressure 0.05 x 401.76 for the fan.
    const Case cases[] = {
        {SystemKind::Fan, false, "15000", "25", 15000 * 25 * 1.2 / (70 * 0.01 * 6356), 15000, 25},
        {SystemKind::Pump, false, "1500", "25", 1500 * 25 * 1.2 / (70 * 0.01 * 3960), 1500, 25},
        {SystemKind::Fan, true, "300", "0.05",
         300 * 35.31 * 0.05 * 401.76 * 1.2 / (70 * 0.01 * 6356 * 1.34), 300 * 35.31, 0.05 * 401.76},
        {SystemKind::Pump, true, "3000", "10",
         (3000 / 3.785) * (10 / 0.3048) * 1.2 / (70 * 0.01 * 3960 * 1.34), 3000 / 3.785,
         10 / 0.3048},
    };
    for (const Case& c : cases) {
        open(c.kind, c.metric, "100", c.flow, c.pressure, "70");
        text(7) = "1.2";
        h.state.inputs.MotorRatingUsed = 100;
        calculate::RecalcMotorRatingWithDensity(h.session, *form);
        // The tolerance is relative because the expected products may be formed in another order
        // and differ in the last digits.
        EXPECT_NEAR(std::stod(text(6)), c.rating, c.rating * 1e-13);
        EXPECT_NEAR(h.state.ratingWork.RatingCalcFlow, c.workFlow, 1e-9);
        EXPECT_NEAR(h.state.ratingWork.RatingCalcPressure, c.workPressure, 1e-9);
        EXPECT_EQ(h.state.ratingWork.RatingCalcDensity, 1.2);
        // The recalculation changes the rating box and the work values but not the stored rating
        // in use, and it asks nothing even where the selected 100 is higher.
        EXPECT_EQ(h.state.inputs.MotorRatingUsed, engine::Value(100));
        EXPECT_TRUE(h.dialogs.shown.empty());
    }
    // Density 1 gives the forward rating unrounded.
    open(SystemKind::Fan, false, "100", "15000", "25", "70");
    calculate::RecalcMotorRatingWithDensity(h.session, *form);
    // The ordinary calculation would write 84.3 for the same boxes.
    EXPECT_EQ(text(6), NumberText(15000.0 * 25 / (70 * 0.01 * 6356)));
}

TEST_F(MotorRating, UnitsChooseTheForm)
{
    open(SystemKind::Fan, false, "100", "", "", "");
    // Called directly, the metric calculation runs although neither button asks for it, so the
    // choice of units lies in the caller.
    calculate::CalcMotorRatingMetric(h.session, *form);
    EXPECT_EQ(text(9), "0.075");
    // An empty flow is what triggers the fill. With all boxes filled by the first call, the next
    // would work out a rating and leave the pressure as it is.
    text(8).clear();
    calculate::CalcMotorRatingUS(h.session, *form);
    EXPECT_EQ(text(9), "30");
    form->Option2.value = true;
    text(8).clear();
    calc();
    EXPECT_EQ(text(9), "0.075");
}

} // namespace
