// What every step works with: the catalogue, the shared records, the ports
// and the comparison screens that are open.
#pragma once

#include "catalogue/message_catalogue.h"
#include "forms/files.h"
#include "forms/ports.h"
#include "program/state.h"

namespace program {

struct ComparisonForm;

// The file port of a session that saves nothing (calculation-only tests and
// tools): every write fails with its reason.
class NoFiles : public forms::Files {
  public:
    forms::FileWrite writeWholeFile(const std::string&, std::string_view) override
    {
        return {false, "This program cannot write files here"};
    }
};

struct Session {
    Session(const catalogue::MessageCatalogue& catalogue, AppState& appState,
            forms::Dialogs& dialogBoxes, forms::Platform& platformServices, forms::Files& fileStore)
        : msg(catalogue), state(appState), dialogs(dialogBoxes), platform(platformServices),
          files(fileStore)
    {
    }
    Session(const catalogue::MessageCatalogue& catalogue, AppState& appState,
            forms::Dialogs& dialogBoxes, forms::Platform& platformServices)
        : Session(catalogue, appState, dialogBoxes, platformServices, noFiles_)
    {
    }

    const catalogue::MessageCatalogue& msg;
    AppState& state;
    forms::Dialogs& dialogs;
    forms::Platform& platform;
    forms::Files& files;

    // Set by a screen's load, cleared when it closes.
    program::ComparisonForm* FanPrg = nullptr;
    program::ComparisonForm* PumpPrg = nullptr;

    // The screen that CurrentSystemKind names, or none when it is not open:
    // for a window that can outlive the screen. Procedures are handed theirs.
    program::ComparisonForm* screen() const
    {
        return state.program.CurrentSystemKind == SystemKind::Fan ? FanPrg : PumpPrg;
    }
    bool isFan() const { return state.program.CurrentSystemKind == SystemKind::Fan; }

  private:
    NoFiles noFiles_;
};

} // namespace program
