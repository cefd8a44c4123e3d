#include <gtest/gtest.h>

#include "engine/motor_rating.h"

namespace {

using engine::RatingFormulas;
using engine::SystemKind;

struct RatingCase {
    RatingFormulas formulas;
    double flow;
    double pressure;
    double rating; // at 70 %
};

// The worked example and one system per variant, by hand to 4 decimals.
const RatingCase kRatingCases[] = {
    {{SystemKind::Fan, false}, 15000, 25, 84.2848},
    {{SystemKind::Pump, false}, 1500, 25, 13.5281},
    {{SystemKind::Fan, true}, 400, 0.05, 47.5901},
    {{SystemKind::Pump, true}, 3000, 10, 7.0007},
};

TEST(RatingFormulas, ForwardRatingAndTheFlowThatGivesItBack)
{
    for (const RatingCase& c : kRatingCases) {
        const double rating = c.formulas.forwardRating(c.flow, c.pressure, 70);
        EXPECT_NEAR(rating, c.rating, 5e-5) << c.flow;
        EXPECT_NEAR(c.formulas.flowForRating(rating, c.pressure, 70), c.flow, c.flow * 1e-14);
    }
    const RatingFormulas usFan{SystemKind::Fan, false};
    EXPECT_NEAR(usFan.flowForRating(100, 25, 70), 17796.8, 1e-9);
}

TEST(RatingFormulas, DensityRecalculationInUsUnits)
{
    struct Case {
        RatingFormulas formulas;
        double flow, pressure, rating, flowUs, pressureUs;
    };
    const Case cases[] = {
        {{SystemKind::Fan, false}, 15000, 25, 101.1418, 15000, 25},
        {{SystemKind::Pump, false}, 1500, 25, 16.2338, 1500, 25},
        // 35.31 CFM per CMM here, not 1 / 0.02832.
        {{SystemKind::Fan, true}, 300, 0.05, 42.8302, 10593, 20.088},
        {{SystemKind::Pump, true}, 3000, 10, 8.4009, 792.6024, 32.8084},
    };
    for (const Case& c : cases) {
        const engine::DensityRating r =
            engine::RatingWithDensity(c.formulas, c.flow, c.pressure, 70, 1.2);
        EXPECT_NEAR(r.rating, c.rating, 5e-5) << c.flow;
        EXPECT_NEAR(r.flow, c.flowUs, 5e-5) << c.flow;
        EXPECT_NEAR(r.pressure, c.pressureUs, 5e-5) << c.flow;
    }
}

} // namespace
