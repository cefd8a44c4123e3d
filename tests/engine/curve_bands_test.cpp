/*
 * Looks up curve bands by peak pressure and compares the four values of the band found, mostly at
 * the edges where one band gives way to the next. For example, 103 still belongs to the first band
 * and 104 to the second.
 */
#include <gtest/gtest.h>

#include "engine/curve_bands.h"

namespace {

struct BandCase {
    double peak;
    double fanB;
    double fanA;
    double pumpA;
};

const BandCase kBandCases[] = {
    {0, 2.66, 1.33, 1.33},   {100, 2.66, 1.33, 1.33},  {103, 2.66, 1.33, 1.33},
    {104, 2.55, 1.27, 1.27}, {114, 2.141, 1.07, 1.07}, {116, 2.04, 1.02, 1.02},
    {117, 2.04, 1.02, 1.02}, {120, 1.94, 0.97, 0.97},  {149, 0.74, 0.37, 0.37},
    {150, 0.74, 0.37, 0.37},
};

TEST(CurveBands, BoundariesTakeTheFirstBandThatReachesThePressure)
{
    for (const BandCase& c : kBandCases) {
        const engine::CurveBand* band = engine::FindCurveBand(c.peak);
        // Pressures past the last band give a null pointer, as 151 does below, so the test has to
        // stop here before reading the band.
        ASSERT_NE(band, nullptr) << c.peak;
        EXPECT_EQ(band->fanMethodB, c.fanB) << c.peak;
        EXPECT_EQ(band->fanMethodA, c.fanA) << c.peak;
        EXPECT_EQ(band->pumpMethodB, 2.8) << c.peak;
        EXPECT_EQ(band->pumpMethodA, c.pumpA) << c.peak;
    }
    EXPECT_EQ(engine::FindCurveBand(151), nullptr);
}

} // namespace
