/*
 * Converts between text and numbers in both directions. Reading trims blanks, measures the number
 * at the start of the text with NumberLength and hands just that part to ParseNumber. Writing goes
 * through ToDecimal, which keeps 15 significant digits, and then either NumberText for plain
 * digits or RoundDecimal and FormatNumber for a pattern. Values that are not finite are written as
 * 0, so callers that must tell them apart have to check first.
 */
#include "engine/value.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Other white space, such as a line break, is not skipped and keeps a text from being read as a
// whole number.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Length of the number that starts text, or 0: a sign, digits with at most
// one point, and an exponent written with "e" or "E".
std::size_t NumberLength(std::string_view text)
{
    // Examples: "12.5abc" gives 4, "+.5" gives 3, "5." gives 2.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A lone sign or point is not a number; one digit on either side of the point is enough.
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is scanned with its own index and taken only if a digit follows, so "1e"
        // and "1e+" both give length 1.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                ++j;
            }
            i = j;
        }
    }
    return i;
}

// Whether a number that does not fit a double is below 1 in magnitude (too
// small to hold) rather than above (too large): the place of its first
// significant digit, moved by its exponent.
bool TooSmallToHold(std::string_view number)
{
    std::size_t i = number.find_first_not_of("+-");
    // "12e400" has place 2 + 400 = 402 and is too large; "0.001e-400" has place -2 - 400 = -402
    // and is too small.
    long place = 0; // digits before the point, counted from the first nonzero one
    bool significant = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            for (++i; i < number.size() && IsDigit(number[i]) && !significant; ++i) {
                significant = number[i] != '0';
                place -= significant ? 0 : 1;
            }
            break;
        }
        significant = significant || number[i] != '0';
        place += significant ? 1 : 0;
    }
    i = number.find_first_of("eE");
    if (i != std::string_view::npos) {
        bool negative = false;
        long exponent = 0;
        // Digits stop being added once the exponent reaches a million, so a very long one can't
        // overflow the long, and its direction is already settled.
        for (++i; i < number.size(); ++i) {
            if (number[i] == '-') {
                negative = true;
            } else if (IsDigit(number[i]) && exponent < 1000000) {
                exponent = exponent * 10 + (number[i] - '0');
            }
        }
        place += negative ? -exponent : exponent;
    }
    return place <= 0;
}

// The value of a text that NumberLength accepted whole: 0 for a number too
// small to hold, nothing for one too large.
std::optional<double> ParseNumber(std::string_view number)
{
    // from_chars rejects a leading plus, so plus signs are removed; one in an exponent can go too
    // without changing the value. The string is declared out here because number views it until
    // the function ends.
    std::string normal;
    if (number.find('+') != std::string_view::npos) {
        normal.reserve(number.size());
        for (char c : number) {
            if (c != '+') {
                normal.push_back(c);
            }
        }
        number = normal;
    }
    double result = 0;
    const char* first = number.data();
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(first, last, result, std::chars_format::general);
    // from_chars reports the same error for too large and too small, so the text itself has to
    // tell them apart.
    if (error == std::errc::result_out_of_range && end == last && TooSmallToHold(number)) {
        return 0.0;
    }
    if (error != std::errc() || end != last || !std::isfinite(result)) {
        return std::nullopt;
    }
    // Negative zero compares equal to 0 and is returned as plain 0.
    return result == 0 ? 0.0 : result;
}

// A magnitude as decimal digits: value = 0.d1d2d3... x 10^pointPos, with at
// most 15 significant digits and no trailing zeros. Zero has no digits.
struct Decimal {
    std::string digits;
    int pointPos = 0; // digits before the decimal point (may be <= 0 or > size)
};

// Expects a magnitude without sign, since a minus would be dropped with the other non-digits.
// 1234.5 is written "1.23450000000000e+03" and becomes digits "12345" with pointPos 4. The 15
// digits also hide binary noise: 0.1 + 0.2 comes out as 0.3.
Decimal ToDecimal(double magnitude)
{
    Decimal d;
    if (magnitude == 0 || !std::isfinite(magnitude)) {
        return d;
    }
    // The same text as printf's "%.14e", at a fraction of its cost.
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (IsDigit(c)) {
            d.digits.push_back(c);
        }
    }
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    // The scientific form has one digit before its point and Decimal has none, hence the 1.
    d.pointPos = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Integer and fraction digits of a decimal rounded half away from zero to
// `decimals` places; the integer part has no leading zeros.
struct Rounded {
    std::string integer;
    std::string fraction; // exactly `decimals` digits
};

// Rounds the decimal digits rather than the binary value: 2.675 to two places has "267" followed
// by 5 and gives 2.68, though the stored double lies slightly below 2.675.
Rounded RoundDecimal(const Decimal& d, int decimals)
{
    const auto digitAt = [&d](int i) {
        return i >= 0 && i < static_cast<int>(d.digits.size())
                   ? d.digits[static_cast<std::size_t>(i)]
                   : '0';
    };
    // Digit i of the fixed form counts from the first digit of d (index 0),
    // the point sits before index d.pointPos.
    std::string integer;
    for (int i = 0; i < d.pointPos; ++i) {
        integer.push_back(digitAt(i));
    }
    std::string fraction;
    // For values below 0.1 this starts at a negative index, where digitAt supplies the zeros after
    // the point: 0.05 has pointPos -1 and gives "05".
    for (int i = d.pointPos; i < d.pointPos + decimals; ++i) {
        fraction.push_back(digitAt(i));
    }
    std::string all = integer + fraction;
    if (digitAt(d.pointPos + decimals) >= '5') {
        // The carry runs left through the nines. 9.995 to two places starts as "999", turns to
        // "000" and gets a 1 in front, giving "10" and "00". It also works on an empty string: 0.5
        // to no places becomes "1".
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++all[static_cast<std::size_t>(i)];
        } else {
            all.insert(all.begin(), '1');
        }
    }
    Rounded r;
    // A carry lengthens the string at the front only, so the last digits are still the fraction.
    const std::size_t integerSize = all.size() - static_cast<std::size_t>(decimals);
    r.integer = all.substr(0, integerSize);
    r.fraction = all.substr(integerSize);
    const std::size_t firstNonZero = r.integer.find_first_not_of('0');
    r.integer = firstNonZero == std::string::npos ? "" : r.integer.substr(firstNonZero);
    return r;
}

bool AllZero(const std::string& digits)
{
    return digits.find_first_not_of('0') == std::string::npos;
}

} // namespace

double Value::number() const
{
    // Text counts only if all of it is a number: "12 kW" gives 0, as does an empty value.
    if (const double* n = std::get_if<double>(&value_)) {
        return *n;
    }
    if (const std::string* t = std::get_if<std::string>(&value_)) {
        return ReadWholeNumber(*t).value_or(0.0);
    }
    return 0;
}

std::string Value::text() const
{
    if (const double* n = std::get_if<double>(&value_)) {
        return NumberText(*n);
    }
    if (const std::string* t = std::get_if<std::string>(&value_)) {
        return *t;
    }
    return {};
}

BoxNumber ReadBoxNumber(std::string_view text)
{
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && IsBlank(text[start])) {
        ++start;
    }
    while (end > start && IsBlank(text[end - 1])) {
        --end;
    }
    BoxNumber reading;
    reading.blank = start == end;
    // The scan ends at the first character that can't continue a number, so "12.5 kW" sets leading
    // to 12.5 but leaves whole unset.
    const std::size_t length = NumberLength(text.substr(start));
    if (length == 0) {
        return reading;
    }
    const std::optional<double> number = ParseNumber(text.substr(start, length));
    // A number too large for a double has valid form but no value: found is false, leading is 0
    // and whole stays empty.
    reading.found = number.has_value();
    reading.leading = number.value_or(0.0);
    if (length == end - start) {
        reading.whole = number;
    }
    return reading;
}

double ReadLeadingNumber(std::string_view text)
{
    return ReadBoxNumber(text).leading;
}

std::optional<double> ReadWholeNumber(std::string_view text)
{
    return ReadBoxNumber(text).whole;
}

// Never uses an exponent, so very large values give long texts: 1e20 is a 1 with 20 zeros.
std::string NumberText(double value)
{
    if (!std::isfinite(value)) {
        return "0";
    }
    const Decimal d = ToDecimal(std::fabs(value));
    if (d.digits.empty()) {
        return "0";
    }
    std::string text = value < 0 ? "-" : "";
    const int size = static_cast<int>(d.digits.size());
    // 0.00012 has digits "12" and pointPos -3, so three zeros go between "0." and the digits.
    if (d.pointPos <= 0) {
        text += "0.";
        text += std::string(static_cast<std::size_t>(-d.pointPos), '0');
        text += d.digits;
    } else if (d.pointPos >= size) {
        text += d.digits;
        text += std::string(static_cast<std::size_t>(d.pointPos - size), '0');
    } else {
        text += d.digits.substr(0, static_cast<std::size_t>(d.pointPos));
        text += '.';
        text += d.digits.substr(static_cast<std::size_t>(d.pointPos));
    }
    return text;
}

bool TextReadsBack(double value)
{
    // Finite is not enough: the largest double rounds up at 15 digits, and its text is then out of
    // range.
    return std::isfinite(value) && ReadWholeNumber(NumberText(value)).has_value();
}

// A '0' in the pattern forces a digit and a '#' allows one. Integer digits are not cut to the
// pattern's length, and a point in the pattern is written even with no digits after it: 260 in
// "##0.##" gives "260.", and 0.5 in "##.#" gives ".5".
std::string FormatNumber(double value, std::string_view pattern)
{
    if (!std::isfinite(value)) {
        value = 0;
    }
    const std::size_t point = pattern.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view integerPattern = pattern.substr(0, point);
    const std::string_view fractionPattern =
        hasPoint ? pattern.substr(point + 1) : std::string_view();

    int integerRequired = 0;
    bool grouped = false;
    for (char c : integerPattern) {
        integerRequired += c == '0' ? 1 : 0;
        grouped = grouped || c == ',';
    }
    int decimals = 0;
    int fractionRequired = 0;
    for (char c : fractionPattern) {
        if (c == '#' || c == '0') {
            ++decimals;
            if (c == '0') {
                // Holds the position of the last '0', so places before it are kept as well: "#0"
                // requires two.
                fractionRequired = decimals;
            }
        }
    }

    Rounded r = RoundDecimal(ToDecimal(std::fabs(value)), decimals);
    // Drops trailing zeros only down to the required places.
    while (static_cast<int>(r.fraction.size()) > fractionRequired && !r.fraction.empty() &&
           r.fraction.back() == '0') {
        r.fraction.pop_back();
    }
    if (static_cast<int>(r.integer.size()) < integerRequired) {
        r.integer.insert(0, static_cast<std::size_t>(integerRequired) - r.integer.size(), '0');
    }
    if (grouped) {
        std::string groupedDigits;
        for (std::size_t i = 0; i < r.integer.size(); ++i) {
            // Counts from the right: in "1234567" commas go in where 6 and 3 digits remain.
            if (i > 0 && (r.integer.size() - i) % 3 == 0) {
                groupedDigits.push_back(',');
            }
            groupedDigits.push_back(r.integer[i]);
        }
        r.integer = std::move(groupedDigits);
    }
    // The sign is decided after rounding, so -0.001 in "#0.##" gives "0." without a minus.
    const bool negative = value < 0 && !(AllZero(r.integer) && AllZero(r.fraction));
    std::string text = negative ? "-" : "";
    text += r.integer;
    if (hasPoint) {
        text += '.';
        text += r.fraction;
    }
    return text;
}

} // namespace engine
