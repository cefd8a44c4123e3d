// The fan screen FanPrg and the pump screen PumpPrg: one window logic with
// two variants. One method per event; the desktop forwards events here and
// then redraws the form's models.
#pragma once

#include <string>

#include "program/comparison_form.h"
#include "program/session.h"
#include "screens/hover_hints.h"

namespace screens {

class ComparisonScreen {
  public:
    ComparisonScreen(program::Session& session, engine::SystemKind kind);
    ~ComparisonScreen();
    ComparisonScreen(const ComparisonScreen&) = delete;
    ComparisonScreen& operator=(const ComparisonScreen&) = delete;

    program::ComparisonForm& form() { return form_; }
    const program::ComparisonForm& form() const { return form_; }
    engine::SystemKind kind() const { return form_.kind; }
    forms::WindowId windowId() const;

    // The window's load: registers the form with the session and starts it.
    void load();

    void clickPicture(int picture); // 1, 2, 3, 4, 5, 8
    void clickText(int box);        // 2 to 24
    // The user typed or pasted into a box: the box's new whole text.
    void editText(int box, const std::string& text);
    void pickList1(int row);
    void pickList2(int row);
    void clickOption(int option); // 1 Metric, 2 UK, 3 US
    void clickCommand5();

    void clickMnuReset();
    void clickMnuComments();
    void clickMnuExit();
    void clickMnuCalculate();
    void clickMnuReport();
    void clickMnuHelp();
    void clickMnuBack(int item); // 1 drive ... 6 costs

    // The mouse moved over one of the screen's controls (or its surface).
    void mouseMoveOver(HoverControl control);

    void tickTimer1();
    void tickTimer2();
    void keyDown(int key);

    // The window's own close box: asks nothing, closes what depends on the
    // screen, stops its timers, clears the records as Exit does, shows the
    // start screen and unloads.
    void closeBox();
    // The window is going away: stops timers and unregisters the form.
    void unload();
    bool isLoaded() const { return loaded_; }

  private:
    void makeCurrent();
    program::ComparisonForm*& sessionSlot();
    // Exit and the close box.
    void closeScreen();

    program::Session& session_;
    program::ComparisonForm form_;
    bool loaded_ = false;
};

} // namespace screens
