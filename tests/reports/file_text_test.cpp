// The file's code page, the report name rule and the number after the peak
// pressure caption.
#include <gtest/gtest.h>

#include <string>

#include "reports/report_file_name.h"
#include "reports/report_lines.h"
#include "reports/windows1252.h"

namespace {

using reports::FileNumberText;
using reports::FromWindows1252;
using reports::NameFault;
using reports::ReportFileNameOf;
using reports::ToWindows1252;
using reports::UpperWindows1252;

TEST(Windows1252, WritesEachCharacterAsItsOneByte)
{
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    // Checked in both directions, so a row must survive the round trip: the euro sign goes from
    // three UTF-8 bytes to 0x80 and back. When adding rows, note that a hex escape swallows any
    // hex digits that follow it; the text after one must start with another kind of character.
    const Case cases[] = {
        {"Plain ASCII 0-9 ~", "Plain ASCII 0-9 ~"},
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},         // e acute
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},           // no-break space, y diaeresis
        {"\xE2\x82\xAC 5", "\x80 5"},               // euro sign
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"}, // curly quotes
        {"\xC5\xA0\xC5\xB8", "\x8A\x9F"},           // S caron, Y diaeresis
    };
    for (const Case& c : cases) {
        // Starts at the wrong value, so the call has to write true itself.
        bool complete = false;
        EXPECT_EQ(ToWindows1252(c.utf8, &complete), c.bytes) << c.utf8;
        EXPECT_TRUE(complete) << c.utf8;
        EXPECT_EQ(FromWindows1252(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Windows1252, MarksWhatItCannotWrite)
{
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    // A well-formed character without a place in the code page costs one question mark, however
    // long it is: the four-byte emoji gives one. Malformed input costs one per byte, so the three
    // surrogate bytes give three. There is no way back from a question mark, hence no round trip
    // here.
    const Case cases[] = {
        {"A\xCE\xA9Z", "A?Z"},       // Greek omega
        {"\xF0\x9F\x98\x80!", "?!"}, // four-byte emoji
        {"\xC2\x81", "?"},           // a C1 control, undefined in the code page
        {"x\xFFy", "x?y"},           // not UTF-8
        {"\xC0\xAF", "??"},          // overlong slash
        {"\xED\xA0\x80", "???"},     // a surrogate
        {"\xE2\x82", "??"},          // cut short
    };
    for (const Case& c : cases) {
        // Starts as true, so a call that never reported the loss would fail.
        bool complete = true;
        EXPECT_EQ(ToWindows1252(c.utf8, &complete), c.bytes) << c.utf8;
        EXPECT_FALSE(complete) << c.utf8;
    }
}

TEST(Windows1252, UpperCasesEveryLetterOfTheCodePage)
{
    EXPECT_EQ(UpperWindows1252("data_1-b"), "DATA_1-B");
    // These letters lie 0x20 above their capitals, E0 to C0. The next row needs other distances:
    // 9A to 8A is 0x10 and FF to 9F is 0x60. The division sign F7 sits inside the first range,
    // where a blind shift would turn it into D7, the multiplication sign.
    EXPECT_EQ(UpperWindows1252("\xE0\xE9\xFE"), "\xC0\xC9\xDE");
    EXPECT_EQ(UpperWindows1252("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F");
    // Division sign, sharp s and micro sign have no capital here.
    EXPECT_EQ(UpperWindows1252("\xF7\xDF\xB5"), "\xF7\xDF\xB5");
}

TEST(ReportFileName, UpperCasesTheAnswerAndAppendsTxt)
{
    // Answer and name are both UTF-8: the accented letter goes from C3 A9 to C3 89, not to a
    // single code page byte.
    const struct {
        const char* answer;
        const char* name;
    } cases[] = {
        {"FANDATA", "FANDATA.TXT"},
        {"data", "DATA.TXT"},
        {"Data.txt", "DATA.TXT.TXT"}, // a suffix of its own is kept
        {"my report 2", "MY REPORT 2.TXT"},
        {"caf\xC3\xA9", "CAF\xC3\x89.TXT"},
        {"data.", "DATA..TXT"}, // the dots of the answer alone count
    };
    for (const auto& c : cases) {
        const reports::ReportFileName file = ReportFileNameOf(c.answer);
        EXPECT_EQ(file.name, c.name) << c.answer;
        EXPECT_EQ(file.fault, NameFault::None) << c.answer;
    }
}

TEST(ReportFileName, RefusesAnswersThatAreNoPlainFileInTheCurrentFolder)
{
    // Several answers break two rules, and the row fixes which one is reported. Two dots count as
    // ParentFolder, not LeadingDot. A colon in second place after a letter is a DriveLetter, while
    // elsewhere it is a RefusedCharacter. C2 85 is a ControlCharacter although the code page
    // cannot hold it either.
    const struct {
        const char* answer;
        NameFault fault;
    } cases[] = {
        {"sub/data", NameFault::Separator},
        {"/etc/passwd", NameFault::Separator},
        {"sub\\data", NameFault::Separator},
        {"..", NameFault::ParentFolder},
        {"a..b", NameFault::ParentFolder},
        {"C:data", NameFault::DriveLetter},
        {"c:", NameFault::DriveLetter},
        {".hidden", NameFault::LeadingDot},
        {"tab\there", NameFault::ControlCharacter},
        {"line\nbreak", NameFault::ControlCharacter},
        {"del\x7F", NameFault::ControlCharacter},
        {"c1\xC2\x85", NameFault::ControlCharacter},
        {"ab:c", NameFault::RefusedCharacter},
        {"what?", NameFault::RefusedCharacter},
        {"star*", NameFault::RefusedCharacter},
        {"<in>", NameFault::RefusedCharacter},
        {"pipe|", NameFault::RefusedCharacter},
        {"say\"so\"", NameFault::RefusedCharacter},
        {"\xCE\xA9mega", NameFault::NotWindows1252},
        {"bad\xFF", NameFault::NotWindows1252},
    };
    for (const auto& c : cases) {
        const reports::ReportFileName file = ReportFileNameOf(c.answer);
        EXPECT_EQ(file.fault, c.fault) << c.answer;
        // A new fault needs a rule text of its own, or this check fails.
        EXPECT_FALSE(reports::NameRule(c.fault).empty()) << c.answer;
    }
}

TEST(FileNumberText, BlankForTheSignAndOneAfter)
{
    // The leading blank stands where a minus sign would go, so -7 has none; the trailing blank is
    // there in either case.
    EXPECT_EQ(FileNumberText(120), " 120 ");
    EXPECT_EQ(FileNumberText(0), " 0 ");
    // Negative zero must not show its sign.
    EXPECT_EQ(FileNumberText(-0.0), " 0 ");
    EXPECT_EQ(FileNumberText(112.5), " 112.5 ");
    EXPECT_EQ(FileNumberText(-7), "-7 ");
    // Cut to 15 significant digits: five before the point and ten after it.
    EXPECT_EQ(FileNumberText(16949.333333333333), " 16949.3333333333 ");
}

} // namespace
