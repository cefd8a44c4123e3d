// Test doubles of the ports: boxes are answered from a script, and every box
// shown is recorded. A box the script does not expect fails the test.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/ports.h"

namespace testing_support {

enum class BoxKind { Message, Input, OneValue };

struct ShownBox {
    BoxKind kind = BoxKind::Message;
    std::string text; // message text or input prompt
    std::string title;
    forms::BoxStyle style = forms::BoxStyle::PlainOk;
    std::string defaultText; // input boxes
    int left = 0;            // input boxes, twips
    int top = 0;
};

class ScriptedDialogs : public forms::Dialogs {
  public:
    // Each expect adds one box to the script, answered in order.
    void expectMessage(forms::Answer answer);
    void expectInput(std::string typed); // "" also stands for Cancel
    // The script drives the dialog's events (keys, OK, close box) itself.
    void expectOneValue(std::function<void(forms::OneValueDialog&)> script);

    forms::Answer messageBox(const std::string& text, const std::string& title,
                             forms::BoxStyle style) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override;
    void showOneValueDialog(forms::OneValueDialog& dialog) override;

    // Boxes still expected; the destructor fails the test when any remain.
    std::size_t pending() const { return script_.size(); }
    const ShownBox& last() const { return shown.back(); }
    std::vector<ShownBox> shown;
    // Runs while a message or input box is up, before it is answered, so a
    // test can see what the window shows behind it.
    std::function<void(const ShownBox&)> whileShown;

    ~ScriptedDialogs() override;

  private:
    struct Step {
        BoxKind kind;
        forms::Answer answer = forms::Answer::Ok;
        std::string typed;
        std::function<void(forms::OneValueDialog&)> script;
    };
    std::deque<Step> script_;
    bool nextIs(BoxKind kind, const ShownBox& box);
};

class ScriptedPlatform : public forms::Platform {
  public:
    forms::Date date{2026, 12, 21};
    std::string shortDate = "12/21/2026";
    bool printSucceeds = true;
    forms::ScreenSize screen{1024 * forms::kTwipsPerPixel, 768 * forms::kTwipsPerPixel};

    int beeps = 0;
    int endProgramCalls = 0;
    std::vector<forms::WindowId> printed;
    std::vector<forms::WindowId> shownWindows;
    std::vector<forms::WindowId> hiddenWindows;
    std::vector<forms::WindowId> closedWindows;
    // Runs when closeWindow is called, so a test can unload the window's logic.
    std::function<void(forms::WindowId)> onClose;
    // Runs as the window is printed, so a test can see what the page shows.
    std::function<void(forms::WindowId)> onPrint;
    // Runs when showWindow is called, so a test can load the window's logic.
    std::function<void(forms::WindowId)> onShow;
    // Windows that enableWindow disabled and did not enable again.
    std::set<forms::WindowId> disabled;

    // Labels are measured in a fixed-pitch font: every character this wide,
    // every line this high, lines broken at the line feeds (a carriage
    // return takes no room) and, when wrapping, at the label's width.
    int charWidth = 90;
    int lineHeight = 240;

    forms::Date today() override { return date; }
    std::string todayShortDate() override { return shortDate; }
    void beep() override { ++beeps; }
    bool printWindowImage(forms::WindowId window) override;
    void endProgram() override { ++endProgramCalls; }
    forms::ScreenSize screenSize() override { return screen; }
    void showWindow(forms::WindowId window) override
    {
        shownWindows.push_back(window);
        if (onShow) {
            onShow(window);
        }
    }
    void hideWindow(forms::WindowId window) override { hiddenWindows.push_back(window); }
    void closeWindow(forms::WindowId window) override;
    void enableWindow(forms::WindowId window, bool enabled) override;
    forms::TextSize labelTextSize(const forms::Label& label) override;
    bool isDisabled(forms::WindowId window) const;
};

} // namespace testing_support
