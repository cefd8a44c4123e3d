// The start screen's windows and both comparison screens run by the shell
// tests' window host.
#pragma once

#include <memory>

#include "screens/comparison_screen.h"
#include "shell/shell_host.h"

namespace shell_test {

// Adds the fan and pump comparison screens to the window host: openOther has openIn fill the
// pointer that belongs to the window id, and closeOther passes the same pointer to closeIn, so the
// two must agree on the ids.
struct ShellProgram : ShellHost {
    std::unique_ptr<screens::ComparisonScreen> fan;
    std::unique_ptr<screens::ComparisonScreen> pump;

  protected:
    void openOther(WindowId id) override
    {
        using engine::SystemKind;
        using screens::ComparisonScreen;
        if (id == WindowId::FanPrg) {
            // The screen is built by a callback on the session in h; other ids do nothing here.
            openIn(fan, id, [this] {
                return std::make_unique<ComparisonScreen>(h.session, SystemKind::Fan);
            });
        } else if (id == WindowId::PumpPrg) {
            openIn(pump, id, [this] {
                return std::make_unique<ComparisonScreen>(h.session, SystemKind::Pump);
            });
        }
    }
    void closeOther(WindowId id) override
    {
        if (id == WindowId::FanPrg) {
            closeIn(fan);
        } else if (id == WindowId::PumpPrg) {
            closeIn(pump);
        }
    }
};

} // namespace shell_test
