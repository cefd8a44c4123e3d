// The start screen Disclaimer: the program's first window. It asks for the
// disclaimer, opens the comparison screens, the explanation and the about
// box, and ends the program after a confirmation.
#pragma once

#include "engine/kinds.h"
#include "forms/controls.h"
#include "program/session.h"

namespace shell {

class Disclaimer {
  public:
    struct Form {
        forms::Window window;
        forms::PictureButton Image1; // the start picture
        forms::Timer Timer1;         // the disclaimer question
        forms::MenuItem Continue;    // holds Fan, Pump and XIT
        forms::MenuItem Fan;
        forms::MenuItem Pump;
        forms::MenuItem XIT;
        forms::MenuItem mnuhelp; // holds works
        forms::MenuItem works;
        forms::MenuItem About;
    };

    explicit Disclaimer(program::Session& session);
    Disclaimer(const Disclaimer&) = delete;
    Disclaimer& operator=(const Disclaimer&) = delete;

    Form& form() { return form_; }
    const Form& form() const { return form_; }

    void load();
    void askDisclaimerAcceptance(); // Timer1
    void openFanScreen();
    void openPumpScreen();
    void exitFromStartScreen();
    void openMethodExplanation();
    void openAboutBox();
    // The start screen's close request; false cancels it.
    bool confirmProgramExit(forms::CloseReason reason);
    void quitOnFunctionKey(int key);
    // Only one comparison screen is open at a time, as both work on one set
    // of records: the item of the other is disabled while one is open. The
    // desktop runs this whenever the windows show their models again.
    void followOpenScreens();

    void unload();
    bool isLoaded() const { return loaded_; }

  private:
    void applyStartScreenTexts();
    void openScreen(engine::SystemKind kind);

    program::Session& session_;
    Form form_;
    bool loaded_ = false;
};

} // namespace shell
