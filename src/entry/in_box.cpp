/*
 * Holds the state and key rules of the one-value dialog. Each typed character is first judged by
 * takes and then carried out by apply, which keeps text and selection in step. OK accepts a value
 * in the allowed range and closes the box, while Esc ends the program. The caller reads the
 * outcome from acceptedValue and programEnded after the dialog has closed.
 */
#include "entry/in_box.h"

#include <algorithm>

#include "engine/value.h"

namespace entry {

namespace {

constexpr int kWidth = 8925;
constexpr int kHeight = 2370;
// Limits what can be typed. The narrower range from kLowest to kHighest is tested only on OK,
// because a value such as 120 begins with "1", which lies below it.
constexpr int kMaxTyped = 3;
constexpr double kTypedBound = 999;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

InBox::InBox(program::Session& session) : session_(session)
{
    window_.backColor = forms::kLightGrey;
    window_.rect = {0, 0, kWidth, kHeight};

    label1_.rect = {720, 120, 3615, 375};
    label1_.bold = true;
    label2_.rect = {120, 600, 5055, 1215};
    label2_.bold = true;
    label2_.wordWrap = true;

    text1_.rect = {4560, 120, 615, 375};
    text1_.align = forms::Align::Right;
    text1_.maxTypedLength = kMaxTyped;

    // The diagram ends short of the OK button, which its designed width
    // would run under.
    picture1_.rect = {5280, 120, 2520, 2085};
    picture1_.picture =
        session.isFan() ? forms::Artwork::FanCurveDiagram : forms::Artwork::PumpCurveDiagram;
    picture1_.handCursor = false;

    command1_.caption = "OK";
    command1_.rect = {7920, 1080, 855, 615};
}

void InBox::setSelection(int start, int length)
{
    const int size = static_cast<int>(text1_.text.size());
    // The start is limited first, since the room for the length depends on it. With "120", a start
    // of 2 and a length of 5 become 2 and 1.
    selectionStart_ = std::clamp(start, 0, size);
    selectionLength_ = std::clamp(length, 0, size - selectionStart_);
}

void InBox::setText1(const std::string& text)
{
    text1_.text = text;
    // The new text may be shorter than the old one, so the selection is fitted to it again.
    setSelection(selectionStart_, selectionLength_);
}

void InBox::load()
{
    forms::CentreOnScreen(window_, session_.platform);
    window_.visible = true;
    presetEntry();
}

void InBox::gotFocusText1()
{
    setSelection(0, static_cast<int>(text1_.text.size()));
}

void InBox::presetEntry()
{
    text1_.text = kPreset;
    // The whole preset is selected, so the first digit typed replaces it.
    gotFocusText1();
}

bool InBox::takes(char c) const
{
    const std::string& text = text1_.text;
    const auto start = static_cast<std::size_t>(selectionStart_);
    const auto end = start + static_cast<std::size_t>(selectionLength_);
    if (c == forms::kKeyBackspace) {
        return true;
    }
    bool take = false;
    if (IsDigit(c) || c == '-') {
        // Judges the text as it would be after the key. With all of "120" selected, a 9 gives "9"
        // and is taken; with nothing selected, the length test below refuses a fourth character.
        const std::string result = text.substr(0, start) + c + text.substr(end);
        const double value = engine::ReadLeadingNumber(result);
        take = value <= kTypedBound && value >= -kTypedBound;
    } else if (c == '.') {
        take = text.find('.') == std::string::npos;
    }
    if (c == '-' && !(start == 0 && text.find('-') == std::string::npos)) {
        take = false;
    }
    const std::size_t kept = text.size() - (end - start);
    return take && kept + 1 <= static_cast<std::size_t>(kMaxTyped);
}

void InBox::apply(char c)
{
    std::string& text = text1_.text;
    auto start = static_cast<std::size_t>(selectionStart_);
    const auto length = static_cast<std::size_t>(selectionLength_);
    if (c == forms::kKeyBackspace) {
        if (length > 0) {
            text.erase(start, length);
        } else if (start > 0) {
            text.erase(--start, 1);
        }
    } else {
        // Covers typing over a selection and plain insertion alike, as a length of 0 replaces
        // nothing. Calls must have passed takes first.
        text.replace(start, length, 1, c);
        ++start;
    }
    setSelection(static_cast<int>(start), 0);
}

bool InBox::keyPressText1(char c)
{
    if (!open_ || !takes(c)) {
        return false;
    }
    apply(c);
    return true;
}

void InBox::keyDown(int key)
{
    if (key != forms::kKeyEscape) {
        return;
    }
    open_ = false;
    // Set before the program is told to end, so the caller can see that it must ask nothing more.
    programEnded_ = true;
    session_.platform.endProgram();
}

void InBox::clickCommand1()
{
    if (!open_) {
        return;
    }
    const double value = engine::ReadLeadingNumber(text1_.text);
    // Both limits are accepted. An empty box reads as 0 and is refused like 99: the preset returns
    // and the dialog stays open.
    if (value < kLowest || value > kHighest) {
        presetEntry();
        return;
    }
    accepted_ = value;
    program::MessageScratch& scratch = session_.state.scratch;
    scratch.InputTitle.clear();
    for (int part = 1; part <= 4; ++part) {
        scratch.MessagePart[static_cast<std::size_t>(part)].clear();
    }
    text1_.text.clear();
    setSelection(0, 0);
    open_ = false;
}

void InBox::closeBox()
{
    // The accepted value is not set here, so a box closed without OK yields nothing.
    text1_.text.clear();
    setSelection(0, 0);
    open_ = false;
}

} // namespace entry
