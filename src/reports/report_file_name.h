// The name a report is saved under: the typed answer upper-cased with ".TXT"
// appended, written in the current folder only. The rule reads the answer as
// typed, before ".TXT" is appended ("a." is saved as "A..TXT"): without a
// slash or backslash, and ending in ".TXT", the name can only be a file of
// the current folder.
#pragma once

#include <string>
#include <string_view>

namespace reports {

// Why a typed answer cannot name the report file.
enum class NameFault {
    None,
    ControlCharacter,
    NotWindows1252, // the file's code page has no byte for one of its characters
    Separator,      // a slash or backslash would leave the current folder
    ParentFolder,   // ".."
    DriveLetter,    // "C:" and the like
    LeadingDot,     // a hidden file
    RefusedCharacter,
};

struct ReportFileName {
    std::string name; // UTF-8, ".TXT" appended; upper-cased when the answer can be written
    NameFault fault = NameFault::None;
};

// The file name of a non-empty answer, and what is wrong with it.
ReportFileName ReportFileNameOf(std::string_view answer);

// The rule a fault breaks, as the refusal tells it.
std::string_view NameRule(NameFault fault);

} // namespace reports
