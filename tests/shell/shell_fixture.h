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
        window(id, [this, id](auto& window, auto make) {
            if (!window) {
                window = make();
                loads.push_back(id);
                window->load();
            }
        });
    }

    void close(WindowId id)
    {
        window(id, [this](auto& window, auto) {
            if (window) {
                window->unload();
                closed.emplace_back(std::move(window));
            }
        });
    }

  private:
    // Runs `f` on the window's slot and a maker of its logic.
    template <typename F> void window(WindowId id, F&& f)
    {
        using engine::SystemKind;
        using screens::ComparisonScreen;
        switch (id) {
        case WindowId::Disclaimer:
            f(start, [this] { return std::make_unique<shell::Disclaimer>(h.session); });
            break;
        case WindowId::Author00:
            f(about, [this] { return std::make_unique<shell::Author00>(h.session); });
            break;
        case WindowId::HowWork:
            f(howWork, [this] { return std::make_unique<shell::HowWork>(h.session); });
            break;
        case WindowId::FanPrg:
            f(fan,
              [this] { return std::make_unique<ComparisonScreen>(h.session, SystemKind::Fan); });
            break;
        case WindowId::PumpPrg:
            f(pump,
              [this] { return std::make_unique<ComparisonScreen>(h.session, SystemKind::Pump); });
            break;
        default:
            break;
        }
    }
};

} // namespace shell_test
