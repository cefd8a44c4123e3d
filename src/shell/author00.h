// The about box Author00: what the program is for and who provides it, in
// one of three presentations chosen by today's date.
#pragma once

#include "forms/controls.h"
#include "program/session.h"

namespace shell {

class Author00 {
  public:
    struct Form {
        forms::Window window;
        forms::Label Label1;           // the about text
        forms::PictureButton Picture1; // the logo
        forms::CommandButton Command1; // "OK"
    };

    explicit Author00(program::Session& session);
    Author00(const Author00&) = delete;
    Author00& operator=(const Author00&) = delete;

    Form& form() { return form_; }
    const Form& form() const { return form_; }

    void load();
    void closeAboutBox(); // Command1
    void quitOnEscape(int key);
    // The window manager's close: the box has no close box of its own, so
    // it closes as OK does.
    void closeBox();
    void unload() { loaded_ = false; }
    bool isLoaded() const { return loaded_; }

  private:
    void makeRoomForText();

    program::Session& session_;
    Form form_;
    bool loaded_ = false;
};

} // namespace shell
