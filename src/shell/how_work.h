// The method explanation window HowWork: a home page of three texts and the
// fan and pump pages, whose curve pictures light their dots pair by pair.
#pragma once

#include <array>

#include "forms/controls.h"
#include "program/session.h"

namespace shell {

class HowWork {
  public:
    struct Form {
        forms::Window window;
        std::array<forms::Label, 4> Label;  // Label[1] to Label[3]
        forms::PictureButton Picture1;      // fan curves; holds Shape[11] to Shape[20]
        forms::PictureButton Picture2;      // pump curves; holds Shape[1] to Shape[10]
        std::array<forms::Shape, 21> Shape; // Shape[1] to Shape[20]; place inside the picture
        forms::Timer Timer1;                // pump dots
        forms::Timer Timer2;                // fan dots
        forms::MenuItem mnuhome;
        forms::MenuItem mnufan;
        forms::MenuItem mnupump;
        forms::MenuItem mnuback;
    };
    // Each picture holds ten dots, Shape[first] to Shape[first + 9].
    static constexpr int kFanFirstDot = 11;
    static constexpr int kPumpFirstDot = 1;

    explicit HowWork(program::Session& session);
    HowWork(const HowWork&) = delete;
    HowWork& operator=(const HowWork&) = delete;

    Form& form() { return form_; }
    const Form& form() const { return form_; }

    void load();
    // Raised when the window is first shown.
    void resize();
    void showExplanationHome();
    void showFanCurvePage();
    void showPumpCurvePage();
    void leaveMethodExplanation();
    void stepPumpCurveDots(); // Timer1
    void stepFanCurveDots();  // Timer2
    void quitOnFunctionKey(int key);
    // The window manager's close: the window has no close box of its own, so
    // it leaves as Back to Program does and the start screen is enabled again.
    void closeBox();
    // The window is going away: its timers stop.
    void unload();
    bool isLoaded() const { return loaded_; }

  private:
    struct Page;
    static const Page& FanPage();
    static const Page& PumpPage();
    void showCurvePage(const Page& page);
    void stepCurveDots(const Page& page);
    void setExplanationHomeTexts();
    void layoutMethodExplanation();
    void hideDots(const Page& page);

    program::Session& session_;
    Form form_;
    bool loaded_ = false;
};

} // namespace shell
