/*
 * Converts text between UTF-8 and single-byte Windows-1252, and upper-cases the single-byte form.
 * Encoding takes one character at a time: NextChar decodes it, ByteOf finds its byte, and a
 * failure of either puts a single '?' in the output. Decoding goes the other way through the same
 * kRow80 table and AppendUtf8. The functions share nothing but that constant table, so they can be
 * called in any order.
 */
#include "reports/windows1252.h"

#include <array>
#include <optional>

namespace reports {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page leaves a byte
// undefined.
constexpr std::array<char32_t, 32> kRow80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Outside 0x80 to 0x9F the code point is its own byte. The rest is searched in kRow80, where index
// plus 0x80 is the byte: U+2122 at index 25 gives 0x99. U+0080 to U+009F are not in the table and
// give nothing.
std::optional<unsigned char> ByteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < kRow80.size(); ++i) {
        if (kRow80[i] != 0 && kRow80[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// The next character of UTF-8 text, advancing `at`; nothing for a malformed
// sequence (overlong forms and surrogates included), which is skipped a byte.
std::optional<char32_t> NextChar(std::string_view text, std::size_t& at)
{
    // The caller must pass at < text.size(). Taking the lead byte here means that every call
    // advances, so the caller's loop ends.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int more = 0;
    char32_t c = 0;
    // The smallest code point that needs this length; a smaller result is an overlong form, as C0
    // 80 would be for 0.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    // A failed sequence gives up only its lead byte, and the next call starts at the byte after
    // it: E2 82 followed by 'A' gives nothing twice and then 'A'.
    const std::size_t start = at;
    for (int i = 0; i < more; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            at = start;
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, 0x20AC.
        c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        at = start;
        return std::nullopt;
    }
    return c;
}

// Writes at most three bytes, enough for code points up to 0xFFFF; the largest in kRow80 is
// 0x2122.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

std::string ToWindows1252(std::string_view utf8, bool* complete)
{
    std::string bytes;
    // One output byte per character read, so the result cannot outgrow the input.
    bytes.reserve(utf8.size());
    bool all = true;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::optional<char32_t> c = NextChar(utf8, at);
        const std::optional<unsigned char> byte = c ? ByteOf(*c) : std::nullopt;
        if (!byte) {
            all = false;
        }
        bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    if (complete != nullptr) {
        *complete = all;
    }
    return bytes;
}

std::string FromWindows1252(std::string_view bytes)
{
    std::string utf8;
    // Only a lower bound: bytes from 0x80 up grow to two or three.
    utf8.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // An undefined byte stands for the control character of its number.
        const char32_t c =
            byte >= 0x80 && byte <= 0x9F && kRow80[byte - 0x80] != 0 ? kRow80[byte - 0x80] : byte;
        AppendUtf8(utf8, c);
    }
    return utf8;
}

std::string UpperWindows1252(std::string_view bytes)
{
    std::string upper(bytes);
    for (char& b : upper) {
        const auto byte = static_cast<unsigned char>(b);
        unsigned char to = byte;
        // These small letters lie 0x20 above their capitals. 0xF7 is the division sign and 0xD7
        // the multiplication sign, not a letter pair.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
            to = byte - 0x20;
        } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) { // s, oe, z with marks
            to = byte - 0x10;
        } else if (byte == 0xFF) { // y with diaeresis
            // Subtracting 0x20 would give 0xDF, the sharp s.
            to = 0x9F;
        }
        b = static_cast<char>(to);
    }
    return upper;
}

} // namespace reports
