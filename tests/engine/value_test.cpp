/*
 * Pins down how numbers become text and text becomes numbers. Formatting goes through placeholder
 * patterns or through a plain decimal of at most fifteen significant digits; reading either takes
 * the longest number at the start of a text or insists that the whole text is one. The last test
 * covers a value that can be nothing, a number or text and answers in either form. Unusable input
 * gives 0, no value or a text without digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/value.h"

namespace {

using engine::FormatNumber;
using engine::NumberText;
using engine::ReadLeadingNumber;
using engine::ReadWholeNumber;
using engine::Value;

struct FormatCase {
    double value;
    const char* pattern;
    const char* shown;
};

// Every pattern the program uses, with the cases that show its rules.
const FormatCase kFormatCases[] = {
    // Rounded half away from zero on the shortest decimal form.
    {1.25, "#.#", "1.3"},
    {96.5, "##", "97"},
    {2.675, "#.##", "2.68"},
    {-2.675, "#.##", "-2.68"},
    {0.125, ".##", ".13"},
    // No leading zero when only "#" stands before the point.
    {0.46, ".##", ".46"},
    {0.002, ".####", ".002"},
    {0.8, ".####", ".8"},
    {0.5, ".####", ".5"},
    // The point stays when no decimal digit remains.
    {2, "###.#", "2."},
    {9, ".##", "9."},
    {1, ".####", "1."},
    {400, ".####", "400."},
    {101, "###.#", "101."},
    {10, "###.#", "10."},
    {1.5, "###.#", "1.5"},
    {0.1, "#.##", ".1"},
    {1, "#.##", "1."},
    {10, "#.##", "10."},
    {0.30000000000000004, "#.##", ".3"},
    {9.999999999999998, "#.##", "10."},
    // A "0" placeholder always writes its digit.
    {0.8333, "#0.##", "0.83"},
    {5, "#0.##", "5."},
    {1.5344, "#0.##", "1.53"},
    {0, "#0.##", "0."},
    {0, "##0.##", "0."},
    {12.3456, "##0.##", "12.35"},
    {100, "##.0#", "100.0"},
    {84.3, "##.0#", "84.3"},
    {84.355, "##.0#", "84.36"},
    {0.04, "##.#", "."},
    {84.285, "##.#", "84.3"},
    {480.3, "###", "480"},
    {17796.8, "##", "17797"},
    // Digits that would all be zero under "#" alone show as nothing.
    {0, "##", ""},
    {0.4, "##", ""},
    {0, "###,###,###,###", ""},
    {0, "###,###,###,###,###", ""},
    {-0.004, "#.##", "."},
    {-0.4, "##", ""},
    // The whole part is never cut.
    {40000, "####", "40000"},
    {123456789, "##", "123456789"},
    // Thousands grouped by commas.
    {3258.75, "#,###,###,###.##", "3,258.75"},
    {1500.75, "#,###,###,###.##", "1,500.75"},
    {999.999, "#,###,###,###.##", "1,000."},
    {1234567.891, "#,###,###,###.##", "1,234,567.89"},
    {16949, "###,###,###,###,###", "16,949"},
    {141892.3201, "###,###,###,###", "141,892"},
    {100, "###,###,###,###", "100"},
    {500, "######", "500"},
    {50000, "#####", "50000"},
    {6000, "####", "6000"},
    {-1234.5, "#,###,###,###.##", "-1,234.5"},
    // Nothing undefined reaches the screen.
    {std::numeric_limits<double>::infinity(), "#.##", "."},
    {std::nan(""), "##", ""},
};

// Rounding comes before the digits are laid out: 999.999 first becomes 1000.00, then gets its
// comma and drops the zeros, leaving "1,000.". The decimal form is rounded, not the binary one, so
// 2.675 shows as 2.68 although its double lies just below. A negative that rounds to zero drops
// its minus.
TEST(FormatNumber, ShowsEachPatternAsDesigned)
{
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.shown)
            << c.value << " under \"" << c.pattern << "\"";
    }
}

// Serves both directions: the text expected for a value, and further down the value expected for a
// text.
struct TextCase {
    double value;
    const char* text;
};

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives "0.3". No exponent is written,
// so 1e20 appears with all its zeros. Negative zero, infinity and NaN give "0".
TEST(NumberText, WritesShortestPlainDecimal)
{
    const TextCase cases[] = {
        {50, "50"},
        {0, "0"},
        {-0.0, "0"},
        {0.075, "0.075"},
        {9.144, "9.144"},
        {100.0 * 6356 * 80 * 0.01 / 30, "16949.3333333333"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-2.5, "-2.5"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {123456789012345678.0, "123456789012346000"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::nan(""), "0"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    }
}

// Reading stops at the first character that cannot extend the number: "1.5e" gives 1.5 because the
// exponent has no digits, and "0x1A" gives the 0 before the x. A result of 0 may therefore mean a
// real zero, no number or one too large to hold.
TEST(ReadLeadingNumber, TakesTheLongestLeadingNumber)
{
    const TextCase cases[] = {
        {0, ""},          {0, "-"},         {0, "."},      {0, "abc"},      {0, "inf"},
        {0, "nan"},       {0, "1e999"},     {0, "-1e999"}, {0, "0x1A"},     {2000, "2000abc"},
        {2000, "  2000"}, {10, "10."},      {0.5, ".5"},   {-3.5, "-3.5x"}, {3, "+3"},
        {1500, "1.5e3"},  {1.5, "1.5D3"},   {1.5, "1.5e"}, {1.5, "1.5e+"},  {12, "12a"},
        {1, "1-2"},       {100.5, "100.5"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ReadLeadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// Whole means the complete text, not an integer: "100.5" passes. Blanks around the number are
// allowed, blanks or commas inside it are not, so grouped output such as "1,000" cannot be read
// back this way.
TEST(ReadWholeNumber, AcceptsOnlyAWholeNumber)
{
    EXPECT_EQ(ReadWholeNumber("100"), 100);
    EXPECT_EQ(ReadWholeNumber(" 100.5 "), 100.5);
    EXPECT_EQ(ReadWholeNumber("10."), 10);
    EXPECT_EQ(ReadWholeNumber(".5"), 0.5);
    EXPECT_EQ(ReadWholeNumber("-2"), -2);
    EXPECT_EQ(ReadWholeNumber("1e2"), 100);
    for (const char* text :
         {"", " ", "-", ".", "12a", "abc", "1e999", "inf", "nan", "0x1A", "1 2", "1,000"}) {
        EXPECT_FALSE(ReadWholeNumber(text).has_value()) << '"' << text << '"';
    }
}

// An exponent is "e" or "E" only; a number too small to hold is 0, one too
// large is no number.
TEST(Readings, ExponentsAndNumbersBeyondADouble)
{
    // found tells a zero that was read from a zero that stands for no number: "1e-400" gives 0
    // with found true, "1e400" gives 0 with found false. It refers to the leading number, so "1d1"
    // is found while whole stays empty.
    struct Case {
        const char* text;
        double leading;
        std::optional<double> whole;
        bool found;
    };
    const Case cases[] = {
        {"1d1", 1, std::nullopt, true},
        {"2D3", 2, std::nullopt, true},
        {"1E3", 1000, 1000, true},
        {"1e-400", 0, 0, true},
        {"-1e-400", 0, 0, true},
        {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000001",
         0, 0, true},
        {"5e-324", 5e-324, 5e-324, true},
        {"1e400", 0, std::nullopt, false},
        {"-1e400", 0, std::nullopt, false},
        {"1e-99999999999999999999", 0, 0, true},
        {"1e99999999999999999999", 0, std::nullopt, false},
        {" 12 ", 12, 12, true},
        {"e5", 0, std::nullopt, false},
        {" ", 0, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const engine::BoxNumber reading = engine::ReadBoxNumber(c.text);
        EXPECT_EQ(reading.leading, c.leading) << c.text;
        EXPECT_EQ(ReadLeadingNumber(c.text), c.leading) << c.text;
        EXPECT_EQ(reading.whole, c.whole) << c.text;
        EXPECT_EQ(ReadWholeNumber(c.text), c.whole) << c.text;
        EXPECT_EQ(reading.found, c.found) << c.text;
        // An equality check takes -0.0 for 0, so the sign bit is tested apart; "-1e-400" must give
        // plain zero. This suits the table because no row expects a negative result.
        EXPECT_FALSE(std::signbit(reading.leading)) << c.text;
    }
    EXPECT_TRUE(engine::ReadBoxNumber(" \t ").blank);
    EXPECT_TRUE(engine::ReadBoxNumber("").blank);
    // A lone point is not a number but still counts as content.
    EXPECT_FALSE(engine::ReadBoxNumber(" . ").blank);
}

TEST(NumberText, ReadsBackExceptBeyondTheLargestFifteenDigits)
{
    for (double value : {0.0, 50.0, -2.5, 1e300, 1.797693134862315e308, 5e-324}) {
        EXPECT_TRUE(engine::TextReadsBack(value)) << value;
    }
    // Rounded to fifteen digits the largest double becomes 1.79769313486232e308, which is too
    // large for a double. Infinity and NaN are written as "0", so their text cannot restore them.
    for (double value : {1.7976931348623157e308, -1.7976931348623157e308,
                         std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(engine::TextReadsBack(value)) << value;
    }
}

TEST(Readings, HugeTextsGiveADefinedNumber)
{
    // Ten thousand nines exceed the largest double, so there is no number. Length alone is no
    // obstacle: ten thousand zeros before a 7 still give 7.
    const std::string manyDigits(10000, '9');
    EXPECT_EQ(ReadLeadingNumber(manyDigits), 0);
    EXPECT_FALSE(ReadWholeNumber(manyDigits).has_value());
    const std::string longFraction = "0." + std::string(10000, '3');
    EXPECT_NEAR(ReadLeadingNumber(longFraction), 1.0 / 3, 1e-15);
    const std::string manyZeros = std::string(10000, '0') + "7";
    EXPECT_EQ(ReadLeadingNumber(manyZeros), 7);
    for (const std::string& text : {manyDigits, longFraction, manyZeros}) {
        EXPECT_TRUE(std::isfinite(ReadLeadingNumber(text)));
    }
}

TEST(Value, ReadsAsItsKindSays)
{
    EXPECT_TRUE(Value().isNothing());
    EXPECT_EQ(Value().number(), 0);
    EXPECT_EQ(Value().text(), "");
    EXPECT_EQ(Value(12.5).number(), 12.5);
    EXPECT_EQ(Value(12.5).text(), "12.5");
    EXPECT_EQ(Value("10.").number(), 10);
    EXPECT_EQ(Value("10.").text(), "10.");
    // Follows the whole-text rule; the leading-number rule would give 12 here.
    EXPECT_EQ(Value("12a").number(), 0);
    EXPECT_TRUE(Value("1").isText());
    // The kind takes part in the comparison, so a number stored as text does not equal the number.
    EXPECT_NE(Value("1"), Value(1));
}

} // namespace
