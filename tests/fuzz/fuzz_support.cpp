/*
 * Makes the texts a random user types, answers the program's dialogs from the fuzz input, and
 * checks the texts the program shows. RandomDialogs checks each dialog's texts as it appears, and
 * CheckScreen does the same for the form between events. Both go through Check, which asks
 * ShownFault for a verdict and ends the process through Fail on the first fault. Boxes get a
 * further test, that a number written there reads back, unless their text is one the case typed.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/value.h"
#include "fuzz_input.h"
#include "fuzz_program.h"

namespace fuzz {

namespace {

// Pieces that readings trip over: signs, points, exponent letters, blanks
// and texts that are no number at all; and the edges of a double.
constexpr std::string_view kPieces[] = {
    "0",        "1",    "5",     "9",         "00",      "12",   "100", "150", "99999",
    ".",        ".",    "-",     "+",         " ",       "\t",   "e",   "E",   "d",
    "D",        "e308", "e-308", "e+5",       "e-400",   "e400", "E-5", ",",   "$",
    "%",        "abc",  "inf",   "nan",       "0x1p3",   "-0",   ".5",  "5.",  "1,000",
    "\xc3\xa9", "\n",   "\x7f",  "74599.254", "4.9e-324"};
// TypedText gives this short table one piece in five, while the much longer kPieces shares two in
// five, so a single edge comes up more often than a single piece.
constexpr std::string_view kEdges[] = {"1.7976931348623157e308", "2.2250738585072014e-308",
                                       "0.015733165512901198", "123456789012345678901234567890",
                                       "0.000000000000000000000001"};

// The cast is needed because std::isalpha is undefined for a negative char, and texts here can
// hold bytes above 0x7f.
bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void Check(std::string_view where, const std::string& text)
{
    if (const std::string fault = ShownFault(text); !fault.empty()) {
        Fail(fault, std::string(where) + ": \"" + text + "\"");
    }
}

// A number the program writes into a box reads back as a number.
void CheckBoxNumber(std::string_view where, const std::string& text)
{
    // Judges only texts that have a digit and otherwise just minus signs, points and commas. An
    // empty box or one with words is left alone.
    if (text.find_first_of("0123456789") == std::string::npos ||
        text.find_first_not_of("-0123456789.,") != std::string::npos) {
        return;
    }
    // Commas are taken out before reading, so "1,234." is read as "1234.".
    std::string plain = text;
    std::erase(plain, ',');
    if (!engine::ReadWholeNumber(plain)) {
        Fail("a number that does not read back", std::string(where) + ": \"" + text + "\"");
    }
}

} // namespace

std::string TypedText(FuzzInput& in, const std::string_view* wholeTexts, std::size_t wholeTextCount)
{
    // With a table, two texts in three come whole from it; without one, no byte is drawn for the
    // choice. On spent input oneIn(3) is true and the piece count is 0, so the text is empty.
    if (wholeTextCount > 0 && !in.oneIn(3)) {
        return std::string(wholeTexts[in.below(wholeTextCount)]);
    }
    std::string text;
    for (std::size_t pieces = in.below(7); pieces > 0; --pieces) {
        switch (in.below(5)) {
        case 0: // a run of digits, now and then a very long one
            // A long run has 300 to 499 equal digits. From 310 digits on, a nonzero run is beyond
            // the range of a double.
            text.append(in.oneIn(16) ? 300 + in.below(200) : 1 + in.below(20),
                        static_cast<char>('0' + in.below(10)));
            break;
        case 1: // any byte but the end of a C string
            text.push_back(static_cast<char>(1 + in.below(255)));
            break;
        case 2:
            text += in.pick(kEdges);
            break;
        default:
            text += in.pick(kPieces);
        }
    }
    return text;
}

std::string ShownFault(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Takes whole words only, from a letter with no letter before it: "information" passes,
        // while "INF" and "nan" are faults.
        if (IsLetter(c) && (i == 0 || !IsLetter(text[i - 1]))) {
            std::size_t end = i;
            while (end < text.size() && IsLetter(text[end])) {
                ++end;
            }
            const std::string word = Lower(text.substr(i, end - i));
            if (word == "inf" || word == "infinity" || word == "nan") {
                return "an infinity or a NaN";
            }
        }
        // The letter must follow a digit or point and lead, past one optional sign, to a digit. So
        // "1e5" and "1.E-3" are faults, and "100 each" is not.
        if ((c == 'e' || c == 'E') && i > 0 && (IsDigit(text[i - 1]) || text[i - 1] == '.')) {
            std::size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
                ++j;
            }
            if (j < text.size() && IsDigit(text[j])) {
                return "an exponent";
            }
        }
        // A minus right after a digit is taken as a dash, so "10-0" passes. Otherwise the number
        // after it is scanned: "-0.00" is a fault, "-0.5" has a nonzero digit and passes, and "-."
        // has no digit at all.
        if (c == '-' && (i == 0 || !IsDigit(text[i - 1]))) {
            std::size_t j = i + 1;
            bool digits = false;
            bool zeros = true;
            while (j < text.size() && (IsDigit(text[j]) || text[j] == '.' || text[j] == ',')) {
                digits = digits || IsDigit(text[j]);
                zeros = zeros && (!IsDigit(text[j]) || text[j] == '0');
                ++j;
            }
            if (digits && zeros) {
                return "a minus zero";
            }
        }
    }
    return {};
}

void Fail(std::string_view what, std::string_view detail)
{
    // The views need not end in a null, so each is printed with its length as the precision.
    std::fprintf(stderr, "fuzz check failed: %.*s in %.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void CheckScreen(const program::ComparisonForm& f, const std::vector<std::string>& typed)
{
    Check("window caption", f.window.caption);
    Check("status line", f.lblText1.caption);
    Check("Frame1", f.Frame1.caption);
    for (int n = 2; n <= 25; ++n) {
        Check("Label" + std::to_string(n), f.Label[n].caption);
    }
    for (const forms::OptionButton* o :
         {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5}) {
        Check("option", o->caption);
    }
    Check("Command5", f.Command5.caption);
    // What the user typed stands as typed, wherever the program copies it.
    for (int n = 2; n <= 24; ++n) {
        const std::string& text = f.Text[n].text;
        // The whole text must match a typed one, from any box. A typed "1e5" is exempt, but a text
        // the program makes from it is checked.
        if (std::find(typed.begin(), typed.end(), text) == typed.end()) {
            Check("Text" + std::to_string(n), text);
            CheckBoxNumber("Text" + std::to_string(n), text);
        }
    }
    for (const forms::ListBox* list : {&f.List1, &f.List2}) {
        for (const std::string& item : list->items) {
            Check(list == &f.List1 ? "List1" : "List2", item);
        }
    }
}

forms::Answer RandomDialogs::messageBox(const std::string& text, const std::string& title,
                                        forms::BoxStyle style)
{
    // No typed text is exempt here, unlike in the boxes of the screen.
    Check("message title", title);
    Check("message", text);
    switch (style) {
    case forms::BoxStyle::YesNo:
    case forms::BoxStyle::QuestionYesNo:
    case forms::BoxStyle::QuestionYesNoDefaultNo:
        return in_.oneIn(2) ? forms::Answer::Yes : forms::Answer::No;
    case forms::BoxStyle::OkCancel:
        return in_.oneIn(2) ? forms::Answer::Ok : forms::Answer::Cancel;
    default:
        return forms::Answer::Ok;
    }
}

std::string RandomDialogs::inputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText, int, int)
{
    Check("input prompt", prompt);
    Check("input title", title);
    Check("input default", defaultText);
    // One answer in four is Cancel, one the default, and the rest are built from pieces, as no
    // whole texts are passed.
    switch (in_.below(4)) {
    case 0:
        return {}; // Cancel
    case 1:
        return defaultText;
    default:
        return TypedText(in_);
    }
}

void RandomDialogs::showOneValueDialog(forms::OneValueDialog& dialog)
{
    constexpr char kKeys[] = {
        '0', '1', '2', '5', '9', '.', '-', 'e', ' ', 'a', forms::kKeyBackspace};
    const auto checkDialog = [&dialog] {
        Check("dialog caption", dialog.window().caption);
        Check("dialog Label1", dialog.label1().caption);
        Check("dialog Label2", dialog.label2().caption);
        Check("dialog Command1", dialog.command1().caption);
    };
    dialog.load();
    dialog.gotFocusText1();
    // At most 24 events, so a dialog that stays open cannot hold up the case; the close box then
    // ends it below. On spent input the draw is 0, which clicks Command1.
    for (int events = 0; dialog.isOpen() && events < 24; ++events) {
        checkDialog();
        switch (in_.below(8)) {
        case 0:
            dialog.clickCommand1();
            break;
        case 1:
            dialog.setText1(TypedText(in_));
            break;
        case 2: {
            const int size = static_cast<int>(dialog.text1().text.size());
            // The start runs from 0 to size and the length from 0 to size - start, so the
            // selection stays within the text: with 5 characters and start 3, the length is 0 to
            // 2. The + 1 keeps below's argument above zero for an empty text.
            const int start = static_cast<int>(in_.below(static_cast<std::size_t>(size) + 1));
            dialog.setSelection(
                start, static_cast<int>(in_.below(static_cast<std::size_t>(size - start) + 1)));
            break;
        }
        case 3:
            dialog.keyDown(in_.oneIn(8) ? forms::kKeyEscape : forms::kKeyF9);
            break;
        default:
            dialog.keyPressText1(in_.pick(kKeys));
        }
    }
    if (dialog.isOpen()) {
        dialog.closeBox();
    }
    checkDialog();
}

const catalogue::MessageCatalogue& FuzzProgram::Catalogue()
{
    // Built on the first call and kept until the process ends, so the reference each session gets
    // stays valid.
    static const catalogue::MessageCatalogue catalogue = catalogue::MakeMessageCatalogue();
    return catalogue;
}

} // namespace fuzz
