// Number readings and formats: any text reads as a finite number, and any
// number is written without an exponent, an infinity, a NaN or a lone "-0",
// as a text that reads back as the number within its rounding.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/value.h"
#include "fuzz_input.h"
#include "fuzz_program.h"

namespace {

using fuzz::Fail;
using fuzz::FuzzInput;

// Every pattern the program formats with.
constexpr const char* kPatterns[] = {
    "##",    "###",   "####",   "#####", "######",          "##.#", "###.#", "#.##",
    ".####", "##.0#", "##0.##", "#0.##", "#,###,###,###.##"};

// Texts of 15 significant digits that round above the largest double read
// back as no number; the steps treat such a number as beyond the program's
// capability and never show it.
bool RoundsAboveLargest(double value)
{
    return std::fabs(value) > 1.79769313486231e308;
}

// A number to write: the one just read, any bit pattern, a decimal at any
// scale, a half-way case of the roundings, or one next to a double's edges.
double Number(FuzzInput& in, double read)
{
    double value = read;
    switch (in.below(6)) {
    case 1:
        value = in.anyDouble();
        break;
    case 2:
        value = static_cast<double>(in.below(100000000000000000ULL)) *
                std::pow(10.0, static_cast<int>(in.below(660)) - 340);
        break;
    case 3:
        value = (static_cast<double>(in.below(10000000)) + 0.5) / std::pow(10.0, in.below(8));
        break;
    case 4:
        value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(DBL_MAX) - in.below(1U << 24));
        break;
    case 5:
        value = DBL_TRUE_MIN * static_cast<double>(in.below(1U << 24));
        break;
    default:
        break;
    }
    return in.oneIn(2) ? -value : value;
}

// A failure's detail: the pattern, the number in full and its text.
std::string Detail(const char* pattern, double value, const std::string& text)
{
    char number[32];
    std::snprintf(number, sizeof number, "%.17g", value);
    return std::string(pattern) + " of " + number + ": \"" + text + "\"";
}

void CheckShown(const std::string& text, double value, const char* pattern)
{
    if (const std::string fault = fuzz::ShownFault(text); !fault.empty()) {
        Fail(fault, Detail(pattern, value, text));
    }
}

void CheckReadsBack(const std::string& text, std::string_view plain, double value, double tolerance,
                    const char* pattern)
{
    // A pattern of no required digits shows 0 as "" or ".".
    const std::optional<double> back =
        plain.empty() || plain == "." ? std::optional<double>(0) : engine::ReadWholeNumber(plain);
    if (!back) {
        if (!RoundsAboveLargest(value)) {
            Fail("no number read back", Detail(pattern, value, text));
        }
        return;
    }
    if (!(std::fabs(*back - value) <= tolerance)) {
        Fail("a number read back off its rounding", Detail(pattern, value, text));
    }
}

void CheckNumberText(double value)
{
    const std::string text = engine::NumberText(value);
    CheckShown(text, value, "plain text");
    if (std::isfinite(value)) {
        // 15 significant digits, then the reading's own rounding.
        CheckReadsBack(text, text, value, std::fabs(value) * 5.2e-15 + DBL_TRUE_MIN, "plain text");
    }
}

// The integer digits in groups of three exactly where the pattern groups them.
bool GroupedRightly(std::string_view integer, bool grouped)
{
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const bool commaPlace = grouped && i > 0 && (integer.size() - i) % 4 == 0;
        if ((integer[i] == ',') != commaPlace) {
            return false;
        }
    }
    return true;
}

void CheckFormat(double value, const char* pattern)
{
    const std::string text = engine::FormatNumber(value, pattern);
    CheckShown(text, value, pattern);
    const std::string_view p(pattern);
    const std::size_t patternPoint = p.find('.');
    const int decimals =
        patternPoint == std::string_view::npos ? 0 : static_cast<int>(p.size() - patternPoint - 1);

    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view integer = std::string_view(text).substr(sign, point - sign);
    if (!GroupedRightly(integer, p.find(',') != std::string_view::npos)) {
        Fail("digits grouped wrongly", Detail(pattern, value, text));
    }
    std::string plain = text;
    std::erase(plain, ',');
    if (std::isfinite(value)) {
        CheckReadsBack(text, plain, value,
                       0.5000001 * std::pow(10.0, -decimals) + std::fabs(value) * 1.1e-14, pattern);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string text = fuzz::TypedText(in);

    const double leading = engine::ReadLeadingNumber(text);
    const std::optional<double> whole = engine::ReadWholeNumber(text);
    if (!std::isfinite(leading) || (whole && !std::isfinite(*whole))) {
        Fail("a reading that is no finite number", "\"" + text + "\"");
    }
    // A text that is wholly a number is also its own leading number.
    if ((whole && *whole != leading) || engine::Value(text).number() != whole.value_or(0)) {
        Fail("readings that disagree", "\"" + text + "\"");
    }

    const double value = Number(in, leading);
    CheckNumberText(value);
    for (const char* pattern : kPatterns) {
        CheckFormat(value, pattern);
    }
    return 0;
}
