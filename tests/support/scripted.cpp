/*
 * Answers dialogs from a queue the test fills beforehand, and records what the platform is asked
 * to do. Each box is added to shown first, then compared with the front of the queue. A match
 * consumes that step; a mismatch records a test failure and returns a fallback answer, so the run
 * goes on. Steps still queued at destruction fail the test too.
 */
#include "support/scripted.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

namespace {

const char* KindName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Message:
        return "message box";
    case BoxKind::Input:
        return "input box";
    case BoxKind::OneValue:
        return "one-value dialog";
    }
    return "box";
}

} // namespace

void ScriptedDialogs::expectMessage(forms::Answer answer)
{
    script_.push_back({BoxKind::Message, answer, {}, {}});
}

void ScriptedDialogs::expectInput(std::string typed)
{
    script_.push_back({BoxKind::Input, forms::Answer::Ok, std::move(typed), {}});
}

void ScriptedDialogs::expectOneValue(std::function<void(forms::OneValueDialog&)> script)
{
    script_.push_back({BoxKind::OneValue, forms::Answer::Ok, {}, std::move(script)});
}

// Only peeks: the caller pops the step after a true result, so an unexpected box leaves the queued
// answer for a later box of its kind.
bool ScriptedDialogs::nextIs(BoxKind kind, const ShownBox& box)
{
    if (script_.empty() || script_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << " titled \"" << box.title << "\": \""
                      << box.text << "\"";
        return false;
    }
    return true;
}

forms::Answer ScriptedDialogs::messageBox(const std::string& text, const std::string& title,
                                          forms::BoxStyle style)
{
    ShownBox box{BoxKind::Message, text, title, style, {}, 0, 0};
    shown.push_back(box);
    // The hook gets the local copy, since a reference into shown could dangle if the hook brought
    // up another box and the vector grew.
    if (whileShown) {
        whileShown(box);
    }
    if (!nextIs(BoxKind::Message, box)) {
        return forms::Answer::Ok;
    }
    const forms::Answer answer = script_.front().answer;
    script_.pop_front();
    return answer;
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText, int leftTwips, int topTwips)
{
    ShownBox box{BoxKind::Input, prompt,    title,   forms::BoxStyle::PlainOk,
                 defaultText,    leftTwips, topTwips};
    shown.push_back(box);
    if (whileShown) {
        whileShown(box);
    }
    if (!nextIs(BoxKind::Input, box)) {
        return {};
    }
    std::string typed = script_.front().typed;
    script_.pop_front();
    return typed;
}

void ScriptedDialogs::showOneValueDialog(forms::OneValueDialog& dialog)
{
    ShownBox box{BoxKind::OneValue,
                 dialog.label1().caption,
                 dialog.window().caption,
                 forms::BoxStyle::PlainOk,
                 {},
                 0,
                 0};
    shown.push_back(box);
    if (!nextIs(BoxKind::OneValue, box)) {
        dialog.closeBox();
        return;
    }
    // The step is moved out and popped before the script runs, so a box opened from inside the
    // script meets the next step.
    auto script = std::move(script_.front().script);
    script_.pop_front();
    dialog.load();
    dialog.gotFocusText1();
    if (script) {
        script(dialog);
    }
    if (dialog.isOpen()) {
        ADD_FAILURE() << "the one-value dialog was left open by its script";
        dialog.closeBox();
    }
}

ScriptedDialogs::~ScriptedDialogs()
{
    if (!script_.empty()) {
        ADD_FAILURE() << script_.size() << " expected box(es) never shown, the first a "
                      << KindName(script_.front().kind);
    }
}

bool ScriptedPlatform::printWindowImage(forms::WindowId window)
{
    printed.push_back(window);
    // The hook runs even when printSucceeds is false, and can still change the result because the
    // flag is read afterwards.
    if (onPrint) {
        onPrint(window);
    }
    return printSucceeds;
}

void ScriptedPlatform::enableWindow(forms::WindowId window, bool enabled)
{
    // Disabling is not counted: one enable undoes several disables of the same window.
    if (enabled) {
        disabled.erase(window);
    } else {
        disabled.insert(window);
    }
}

bool ScriptedPlatform::isDisabled(forms::WindowId window) const
{
    return disabled.contains(window);
}

forms::TextSize ScriptedPlatform::labelTextSize(const forms::Label& label)
{
    int widest = 0;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = label.caption.find('\n', start);
        // On the last line end is npos, and npos - start is still at least the remaining length,
        // so substr takes the rest.
        const std::string line = label.caption.substr(start, end - start);
        int chars = 0;
        for (const char c : line) {
            chars += c == '\r' ? 0 : 1;
        }
        const int width = chars * charWidth;
        if (label.wordWrap && label.rect.width > 0) {
            // Rounds up to whole rows: with 90 per character and a label 1000 wide, 25 characters
            // measure 2250 and take (2250 + 999) / 1000 = 3 rows. An empty line still takes one.
            lines += std::max(1, (width + label.rect.width - 1) / label.rect.width);
        } else {
            widest = std::max(widest, width);
            ++lines;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return {label.wordWrap ? label.rect.width : widest, lines * lineHeight};
}

void ScriptedPlatform::closeWindow(forms::WindowId window)
{
    closedWindows.push_back(window);
    if (onClose) {
        onClose(window);
    }
}

} // namespace testing_support
