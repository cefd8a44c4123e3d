// What every step works with: the catalogue, the shared records, the ports
// and the comparison screens that are open.
#pragma once

#include "catalogue/message_catalogue.h"
#include "forms/ports.h"
#include "program/state.h"

namespace program {

struct ComparisonForm;

struct Session {
    Session(const catalogue::MessageCatalogue& catalogue, AppState& appState,
            forms::Dialogs& dialogBoxes, forms::Platform& platformServices)
        : msg(catalogue), state(appState), dialogs(dialogBoxes), platform(platformServices)
    {
    }

    const catalogue::MessageCatalogue& msg;
    AppState& state;
    forms::Dialogs& dialogs;
    forms::Platform& platform;

    // Set by a screen's load, cleared when it closes.
    program::ComparisonForm* FanPrg = nullptr;
    program::ComparisonForm* PumpPrg = nullptr;

    // The screen that CurrentSystemKind names, or none when it is not open.
    program::ComparisonForm* screen() const
    {
        return state.program.CurrentSystemKind == SystemKind::Fan ? FanPrg : PumpPrg;
    }
    bool isFan() const { return state.program.CurrentSystemKind == SystemKind::Fan; }
};

} // namespace program
