#include <gtest/gtest.h>

#include <string>

#include "engine/motor_rating.h"
#include "engine/value.h"

namespace {

using engine::RatingFormulas;
using engine::SystemKind;

constexpr RatingFormulas kUsFan{SystemKind::Fan, false};
constexpr RatingFormulas kUsPump{SystemKind::Pump, false};
constexpr RatingFormulas kMetricFan{SystemKind::Fan, true};
constexpr RatingFormulas kMetricPump{SystemKind::Pump, true};

struct RatingCase {
    RatingFormulas formulas;
    double flow;
    double pressure;
    double rating; // at 70 %
};

// The worked example and one system per variant, by hand to 4 decimals.
const RatingCase kRatingCases[] = {
    {kUsFan, 15000, 25, 84.2848},
    {kUsPump, 1500, 25, 13.5281},
    {kMetricFan, 400, 0.05, 47.5901},
    {kMetricPump, 3000, 10, 7.0007},
};

TEST(RatingFormulas, ForwardRatingAndTheFlowThatGivesItBack)
{
    for (const RatingCase& c : kRatingCases) {
        const double rating = c.formulas.forwardRating(c.flow, c.pressure, 70).value();
        EXPECT_NEAR(rating, c.rating, 5e-5) << c.flow;
        EXPECT_NEAR(c.formulas.flowForRating(rating, c.pressure, 70).value(), c.flow,
                    c.flow * 1e-14);
    }
    EXPECT_NEAR(kUsFan.flowForRating(100, 25, 70).value(), 17796.8, 1e-9);
    EXPECT_EQ(engine::NumberText(kUsFan.assumedFlow(100, 30, 80).value()), "16949.3333333333");
}

TEST(RatingFormulas, DensityRecalculationInUsUnits)
{
    struct Case {
        RatingFormulas formulas;
        double flow, pressure, rating, flowUs, pressureUs;
    };
    const Case cases[] = {
        {kUsFan, 15000, 25, 101.1418, 15000, 25},
        {kUsPump, 1500, 25, 16.2338, 1500, 25},
        // 35.31 CFM per CMM here, not 1 / 0.02832.
        {kMetricFan, 300, 0.05, 42.8302, 10593, 20.088},
        {kMetricPump, 3000, 10, 8.4009, 792.6024, 32.8084},
    };
    for (const Case& c : cases) {
        const engine::DensityRating r =
            engine::RatingWithDensity(c.formulas, c.flow, c.pressure, 70, 1.2).value();
        EXPECT_NEAR(r.rating, c.rating, 5e-5) << c.flow;
        EXPECT_NEAR(r.flow, c.flowUs, 5e-5) << c.flow;
        EXPECT_NEAR(r.pressure, c.pressureUs, 5e-5) << c.flow;
    }
}

// Values where another order of the same factors gives another last bit.
TEST(RatingFormulas, EachFormulaIsWorkedLeftToRightAsWritten)
{
    // F x 35.31 x P x 401.76 x D / (E x 0.01 x 6356 x 1.34)
    const engine::DensityRating density =
        engine::RatingWithDensity(kMetricFan, 240, 0.075, 80, 7.1).value();
    EXPECT_EQ(density.rating, 266.08267186722145);
    EXPECT_EQ(engine::NumberText(density.rating), "266.082671867221");
    // R x 1.34 x 6356 x E x 0.01 x 0.02832 / (P x 401.76)
    EXPECT_EQ(kMetricFan.flowForRating(7.5, 0.025, 65).value(), 117.07114121863798);
    EXPECT_EQ(kMetricFan.assumedFlow(7.5, 0.075, 80).value(), 48.02918614097969);
    // R x 1.34 x 3.785 x 3960 x E x 0.01 x 0.3048 / P
    EXPECT_EQ(kMetricPump.flowForRating(7.5, 3, 60).value(), 9182.735812800003);
    // R x 1.34 x 3.785 x 3960 x E x 0.01 / (P / 0.3048)
    EXPECT_EQ(kMetricPump.assumedFlow(75, 9.144, 80).value(), 40169.448);
}

TEST(RatingFormulas, ADivisorThatUnderflowsTo0GivesNoRating)
{
    for (const RatingFormulas& f : {kUsFan, kUsPump, kMetricFan, kMetricPump}) {
        EXPECT_FALSE(f.forwardRating(15000, 25, 5e-324).has_value());
        EXPECT_FALSE(engine::RatingWithDensity(f, 15000, 25, 5e-324, 1).has_value());
        EXPECT_FALSE(f.flowForRating(100, 0, 70).has_value());
        EXPECT_TRUE(f.forwardRating(15000, 25, 1e-300).has_value());
    }
}

} // namespace
