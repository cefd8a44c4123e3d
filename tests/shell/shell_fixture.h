// The start screen's windows and both comparison screens run by a small
// window host over the scripted ports: a window that is shown and not open
// is made and loaded, an open one only comes to the front, and a closed one
// is unloaded (and kept, as its own handler may still be running).
#pragma once

#include <memory>
#include <vector>

#include "screens/comparison_screen.h"
#include "shell/author00.h"
#include "shell/disclaimer.h"
#include "shell/how_work.h"
#include "support/harness.h"

namespace shell_test {

using forms::WindowId;

struct ShellProgram {
    testing_support::Harness h;
    std::unique_ptr<shell::Disclaimer> start;
    std::unique_ptr<shell::Author00> about;
    std::unique_ptr<shell::HowWork> howWork;
    std::unique_ptr<screens::ComparisonScreen> fan;
    std::unique_ptr<screens::ComparisonScreen> pump;
    std::vector<std::shared_ptr<void>> closed;
    // Every window that the host made and loaded, in order.
    std::vector<WindowId> loads;

    ShellProgram()
    {
        h.platform.onShow = [this](WindowId id) { open(id); };
        h.platform.onClose = [this](WindowId id) { close(id); };
    }

    // The program's start: the start screen is the first window.
    shell::Disclaimer& startUp()
    {
        h.platform.showWindow(WindowId::Disclaimer);
        return *start;
    }

    void open(WindowId id)
    {
        switch (id) {
        case WindowId::Disclaimer:
            load(start, id);
            break;
        case WindowId::Author00:
            load(about, id);
            break;
        case WindowId::HowWork:
            load(howWork, id);
            break;
        case WindowId::FanPrg:
            loadScreen(fan, engine::SystemKind::Fan, id);
            break;
        case WindowId::PumpPrg:
            loadScreen(pump, engine::SystemKind::Pump, id);
            break;
        default:
            break;
        }
    }

    void close(WindowId id)
    {
        switch (id) {
        case WindowId::Disclaimer:
            bury(start);
            break;
        case WindowId::Author00:
            bury(about);
            break;
        case WindowId::HowWork:
            bury(howWork);
            break;
        case WindowId::FanPrg:
            bury(fan);
            break;
        case WindowId::PumpPrg:
            bury(pump);
            break;
        default:
            break;
        }
    }

  private:
    template <typename T> void load(std::unique_ptr<T>& window, WindowId id)
    {
        if (!window) {
            window = std::make_unique<T>(h.session);
            loads.push_back(id);
            window->load();
        }
    }

    void loadScreen(std::unique_ptr<screens::ComparisonScreen>& screen, engine::SystemKind kind,
                    WindowId id)
    {
        if (!screen) {
            screen = std::make_unique<screens::ComparisonScreen>(h.session, kind);
            loads.push_back(id);
            screen->load();
        }
    }

    template <typename T> void bury(std::unique_ptr<T>& window)
    {
        if (window) {
            window->unload();
            closed.push_back(std::shared_ptr<T>(std::move(window)));
        }
    }
};

} // namespace shell_test
