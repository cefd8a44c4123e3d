// The start screen's windows run by a small window host over the scripted
// ports: a window that is shown and not open is made and loaded, an open one
// only comes to the front, and a closed one is unloaded (and kept, as its own
// handler may still be running). The windows of the layers above the shell's
// are left to a host that derives from this one.
#pragma once

#include <memory>
#include <vector>

#include "shell/author00.h"
#include "shell/disclaimer.h"
#include "shell/how_work.h"
#include "support/harness.h"

namespace shell_test {

using forms::WindowId;

struct ShellHost {
    testing_support::Harness h;
    std::unique_ptr<shell::Disclaimer> start;
    std::unique_ptr<shell::Author00> about;
    std::unique_ptr<shell::HowWork> howWork;
    std::vector<std::shared_ptr<void>> closed;
    // Every window that the host made and loaded, in order.
    std::vector<WindowId> loads;

    ShellHost()
    {
        h.platform.onShow = [this](WindowId id) { open(id); };
        h.platform.onClose = [this](WindowId id) { close(id); };
    }
    virtual ~ShellHost() = default;
    ShellHost(const ShellHost&) = delete;
    ShellHost& operator=(const ShellHost&) = delete;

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
            openIn(start, id, [this] { return std::make_unique<shell::Disclaimer>(h.session); });
            break;
        case WindowId::Author00:
            openIn(about, id, [this] { return std::make_unique<shell::Author00>(h.session); });
            break;
        case WindowId::HowWork:
            openIn(howWork, id, [this] { return std::make_unique<shell::HowWork>(h.session); });
            break;
        default:
            openOther(id);
            break;
        }
    }

    void close(WindowId id)
    {
        switch (id) {
        case WindowId::Disclaimer:
            closeIn(start);
            break;
        case WindowId::Author00:
            closeIn(about);
            break;
        case WindowId::HowWork:
            closeIn(howWork);
            break;
        default:
            closeOther(id);
            break;
        }
    }

  protected:
    virtual void openOther(WindowId) {}
    virtual void closeOther(WindowId) {}

    template <typename W, typename Make>
    void openIn(std::unique_ptr<W>& window, WindowId id, Make make)
    {
        if (!window) {
            window = make();
            loads.push_back(id);
            window->load();
        }
    }
    template <typename W> void closeIn(std::unique_ptr<W>& window)
    {
        if (window) {
            window->unload();
            closed.emplace_back(std::move(window));
        }
    }
};

} // namespace shell_test
