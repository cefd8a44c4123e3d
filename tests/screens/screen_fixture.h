// A harness with one comparison screen whose window logic runs.
#pragma once

#include <memory>

#include "screens/comparison_screen.h"
#include "support/harness.h"

namespace screens_test {

// Members are destroyed in reverse order, so the screen goes before the harness whose session it
// was built with.
struct OpenScreen {
    testing_support::Harness h;
    std::unique_ptr<screens::ComparisonScreen> screen;

    // The mode is set before load, which acts on it. A second call destroys the first screen, so
    // references to that one dangle.
    screens::ComparisonScreen& open(engine::SystemKind kind, int tutorialMode)
    {
        h.state.tutorial.TutorialMode = tutorialMode;
        screen = std::make_unique<screens::ComparisonScreen>(h.session, kind);
        screen->load();
        return *screen;
    }
    // Valid only once a screen exists.
    program::ComparisonForm& form() { return screen->form(); }
};

inline const char* KindName(engine::SystemKind kind)
{
    return kind == engine::SystemKind::Fan ? "Fan" : "Pump";
}

} // namespace screens_test
