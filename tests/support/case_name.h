// Test names made from a case's typed text: gtest takes letters, digits and
// underscores only.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string CaseName(std::string_view text)
{
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == '.') {
            name += "Point";
        } else if (c == ',') {
            name += "Comma";
        } else if (c == '-') {
            name += "Minus";
        } else {
            name += '_';
        }
    }
    return name;
}

} // namespace testing_support
