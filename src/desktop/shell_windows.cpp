/*
 * Hands the host one factory per window, so a window is constructed only when its factory is
 * called with an owner.
 */
#include "desktop/shell_windows.h"

#include "desktop/author00_window.h"
#include "desktop/disclaimer_window.h"
#include "desktop/how_work_window.h"

namespace desktop {

void RegisterShellWindows(WindowHost& host, program::Session& session)
{
    // The factories hold host and session by reference, so both must still exist whenever one is
    // called, not just during this registration.
    host.registerWindow(forms::WindowId::Disclaimer,
                        [&host, &session](QWidget* owner) -> HostedWindow* {
                            return new DisclaimerWindow(session, host, owner);
                        });
    host.registerWindow(forms::WindowId::Author00,
                        [&host, &session](QWidget* owner) -> HostedWindow* {
                            return new Author00Window(session, host, owner);
                        });
    host.registerWindow(forms::WindowId::HowWork,
                        [&host, &session](QWidget* owner) -> HostedWindow* {
                            return new HowWorkWindow(session, host, owner);
                        });
}

} // namespace desktop
