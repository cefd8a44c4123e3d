/*
 * Turns a typed answer into a file name and the first rule it breaks. Control characters are
 * looked for in the UTF-8 text, then the text is converted to Windows-1252, and the remaining
 * rules are tested on the upper-cased result. A name comes back even with a fault, so callers must
 * look at the fault first.
 */
#include "reports/report_file_name.h"

#include "reports/windows1252.h"

namespace reports {

namespace {

bool HasControlCharacter(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // UTF-8 never uses these byte values inside a longer character, so testing single bytes is
        // enough.
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
        // U+0080 to U+009F
        if (byte == 0xC2 && i + 1 < utf8.size() &&
            static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            return true;
        }
    }
    return false;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters that a Windows file name may not hold; refused everywhere, so a
// report saved here can be opened there.
constexpr std::string_view kRefused = "<>:\"|?*";

// The order decides which fault is told: "C:\X" is a Separator, "C:X" a DriveLetter although the
// colon is also refused, and "..X" a ParentFolder, not a LeadingDot.
NameFault FaultOf(std::string_view answer)
{
    if (answer.find_first_of("/\\") != std::string_view::npos) {
        return NameFault::Separator;
    }
    if (answer.find("..") != std::string_view::npos) {
        return NameFault::ParentFolder;
    }
    if (answer.size() >= 2 && IsAsciiLetter(answer[0]) && answer[1] == ':') {
        return NameFault::DriveLetter;
    }
    // front() needs a non-empty answer; ReportFileNameOf does not call this function for an empty
    // one.
    if (answer.front() == '.') {
        return NameFault::LeadingDot;
    }
    if (answer.find_first_of(kRefused) != std::string_view::npos) {
        return NameFault::RefusedCharacter;
    }
    return NameFault::None;
}

} // namespace

ReportFileName ReportFileNameOf(std::string_view answer)
{
    const std::string suffix = ".TXT";
    if (HasControlCharacter(answer)) {
        return {std::string(answer) + suffix, NameFault::ControlCharacter};
    }
    bool complete = true;
    const std::string bytes = ToWindows1252(answer, &complete);
    if (!complete) {
        return {std::string(answer) + suffix, NameFault::NotWindows1252};
    }
    // Upper-casing works on the single-byte form, then the name returns to UTF-8: "report" becomes
    // "REPORT.TXT".
    const std::string upper = FromWindows1252(UpperWindows1252(bytes));
    return {upper + suffix, answer.empty() ? NameFault::None : FaultOf(upper)};
}

std::string_view NameRule(NameFault fault)
{
    switch (fault) {
    case NameFault::None:
        return {};
    case NameFault::ControlCharacter:
        return "A file name may not contain control characters.";
    case NameFault::NotWindows1252:
        return "A file name may only contain characters of the Western European (Windows-1252) "
               "character set.";
    case NameFault::Separator:
        return "A file name may not contain a slash (/) or a backslash (\\): the file is saved in "
               "the current directory.";
    case NameFault::ParentFolder:
        return "A file name may not contain two dots in a row (..).";
    case NameFault::DriveLetter:
        return "A file name may not begin with a drive letter (such as C:).";
    case NameFault::LeadingDot:
        return "A file name may not begin with a dot.";
    case NameFault::RefusedCharacter:
        return "A file name may not contain any of the characters < > : \" | ? *";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace reports
