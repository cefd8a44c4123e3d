/*
 * Pins down which texts fuzz::ShownFault reports and which it passes with an empty string: "-0.00"
 * is a minus zero while "-0.5" is not, and "e5" lacks the digits that make "5e3" an exponent.
 */
#include <gtest/gtest.h>

#include "fuzz_program.h"

namespace {

TEST(ShownFault, FindsInfinitiesNaNsExponentsAndMinusZeros)
{
    for (const char* bad :
         {"inf", "-inf HP", "NaN", "Infinity", "is nan.", "1e+308", "1.5E-7", "5e3 kW", "2.e5",
          "-0", "-0.00", "$-0.00", "-.0", "is -0, years", "-0,000"}) {
        EXPECT_NE(fuzz::ShownFault(bad), "") << bad;
    }
    for (const char* good : {"information", "Nancy", "infant", "-0.5", "1,000", "0", "7,326.", "e5",
                             "Rate e5", "No Savings", "-5", "100.0", ".0 HP", "", "-", "-$5"}) {
        EXPECT_EQ(fuzz::ShownFault(good), "") << good;
    }
}

} // namespace
