// What window logic asks of the desktop: modal boxes and operating-system
// services. Tests answer them from a script.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/controls.h"

namespace forms {

// The message-box styles the program uses.
enum class BoxStyle {
    Information,            // information icon, OK
    Exclamation,            // exclamation icon, OK
    Critical,               // critical icon, OK
    QuestionOk,             // question icon, OK
    PlainOk,                // no icon, OK
    YesNo,                  // no icon, Yes and No, Yes default
    QuestionYesNo,          // question icon, Yes and No, Yes default
    QuestionYesNoDefaultNo, // question icon, Yes and No, No default
    OkCancel,               // no icon, OK and Cancel
};

enum class Answer { Yes, No, Ok, Cancel };

// A modal window with one entry box, shown by Dialogs::showOneValueDialog.
// The window logic implements it; the desktop draws the models and forwards
// the events.
class OneValueDialog {
  public:
    virtual ~OneValueDialog() = default;
    virtual const Window& window() const = 0;
    virtual const Label& label1() const = 0;
    virtual const Label& label2() const = 0;
    virtual const TextBox& text1() const = 0;
    virtual const CommandButton& command1() const = 0;
    virtual const PictureButton& picture1() const = 0;
    // Where the desktop keeps the caret and selection of the entry box.
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    virtual void setSelection(int start, int length) = 0;
    virtual void setText1(const std::string& text) = 0;

    virtual void load() = 0;
    virtual void gotFocusText1() = 0;
    // One typed (or pasted) character: true when the box takes it. A taken
    // character (Backspace included) is already applied to text1 and the
    // selection; the desktop only shows the models again.
    virtual bool keyPressText1(char c) = 0;
    // Keys seen by the window before its controls; Esc ends the program.
    virtual void keyDown(int key) = 0;
    virtual void clickCommand1() = 0;
    virtual void closeBox() = 0;
    // False once the dialog has closed itself.
    virtual bool isOpen() const = 0;
};

// The paragraphs of a message box, with two line feeds between each two.
inline std::string Paragraphs(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view* part = parts.begin(); part != parts.end(); ++part) {
        if (part != parts.begin()) {
            text += "\n\n";
        }
        text += *part;
    }
    return text;
}

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer messageBox(const std::string& text, const std::string& title,
                              BoxStyle style) = 0;
    // Returns the typed text, or the empty text when the user cancels.
    // The position is the box's top-left corner in twips from the screen's.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText, int leftTwips, int topTwips) = 0;
    // Shows the dialog modally; returns when it is no longer open.
    virtual void showOneValueDialog(OneValueDialog& dialog) = 0;
};

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

struct ScreenSize {
    int widthTwips = 0;
    int heightTwips = 0;
};

// The program's windows, for the window host.
enum class WindowId { Disclaimer, FanPrg, PumpPrg, FanReport, PumpReport, HowWork, Author00 };

// Why a window is asked to close.
enum class CloseReason {
    CloseBox,    // the user, from the window's close box or control menu
    Program,     // the program itself
    Shutdown,    // the operating system is shutting down
    TaskManager, // the task manager ends the program
};

struct TextSize {
    int width = 0; // twips
    int height = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

class Platform {
  public:
    virtual ~Platform() = default;
    virtual Date today() = 0;
    // Today in the system's short date format, as the user's locale writes it.
    virtual std::string todayShortDate() = 0;
    virtual void beep() = 0;
    // Prints the image of a window on the default printer; false on failure.
    virtual bool printWindowImage(WindowId window) = 0;
    // Ends the program at once: no questions, nothing saved.
    virtual void endProgram() = 0;
    virtual ScreenSize screenSize() = 0;
    // Opens a window that is not open (modeless) or shows it again.
    virtual void showWindow(WindowId window) = 0;
    virtual void hideWindow(WindowId window) = 0;
    // Unloads a window. Safe to call from the window's own event handler.
    virtual void closeWindow(WindowId window) = 0;
    // A disabled window takes no mouse clicks and no keys.
    virtual void enableWindow(WindowId window, bool enabled) = 0;
    // The size a label takes for its caption in its font; a word-wrapped
    // label keeps its width and grows in height.
    virtual TextSize labelTextSize(const Label& label) = 0;
};

// Most windows centre themselves on the screen when they load.
inline void CentreOnScreen(Window& window, Platform& platform)
{
    const ScreenSize screen = platform.screenSize();
    window.rect.left = (screen.widthTwips - window.rect.width) / 2;
    window.rect.top = (screen.heightTwips - window.rect.height) / 2;
}

// Key codes the windows care about.
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyF9 = 120;
inline constexpr int kKeyBackspace = 8;

} // namespace forms
