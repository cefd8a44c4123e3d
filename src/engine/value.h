// The loosely typed value of a record field, and the ways a text becomes a
// number and a number becomes a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Nothing, a number or a text. A field changes its kind with each write.
class Value {
  public:
    Value() = default;
    Value(double number) : value_(number) {}
    Value(int number) : value_(static_cast<double>(number)) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(const char* text) : value_(std::string(text)) {}

    bool isNothing() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    // A number unchanged, nothing as 0, a text read whole (0 when it is not
    // wholly a number).
    double number() const;
    // The value as a box would show it: a text unchanged, a number in its
    // shortest form, nothing as the empty text.
    std::string text() const;

    friend bool operator==(const Value&, const Value&) = default;

  private:
    std::variant<std::monostate, double, std::string> value_;
};

// A box read as a number: the longest leading number of the text (blanks
// before it skipped): an optional sign, digits with at most one point and an
// optional exponent written with "e" or "E". 0 when there is none, when it is
// too small to hold, and when it is too large.
double ReadLeadingNumber(std::string_view text);

// A box read whole: the entire text (blanks around it allowed) as one decimal
// number, or nothing when the text is not wholly a number or the number is
// too large to hold (one too small to hold is 0).
std::optional<double> ReadWholeNumber(std::string_view text);

// Both readings of a box from one look at its text.
struct BoxNumber {
    double leading = 0;
    bool blank = true;  // empty or blanks only
    bool found = false; // a leading number, one that a double holds
    std::optional<double> whole;
};
BoxNumber ReadBoxNumber(std::string_view text);

// A number written into a box: at most 15 significant digits, plain decimal
// notation, no grouping, no trailing zeros ("50", "0.075", "16949.3333333333").
std::string NumberText(double value);
// False for a number whose NumberText would not read back as it: one that is
// not finite, or so near the largest double that its 15 digits exceed it.
bool TextReadsBack(double value);

// A number under a digit-placeholder pattern such as "#.##", ".####",
// "##0.##" or "#,###,###,###.##": rounded half away from zero on its shortest
// decimal form to the digits shown.
std::string FormatNumber(double value, std::string_view pattern);

} // namespace engine
