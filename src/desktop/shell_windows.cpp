/*
 * Gives the host one factory for each of three windows. No window is built here: the host calls a
 * factory when it has to show a window that is not open. The factories keep references to the host
 * and the session, so both must outlive them.
 */
#include "desktop/shell_windows.h"

#include "desktop/about_window.h"
#include "desktop/explanation_window.h"
#include "desktop/start_window.h"

namespace desktop {

void RegisterShellWindows(WindowHost& host, program::Session& session)
{
    host.registerWindow(forms::WindowId::Disclaimer,
                        [&host, &session](QWidget* owner) -> HostedWindow* {
                            return new StartWindow(session, host, owner);
                        });
    host.registerWindow(forms::WindowId::Author00,
                        [&host, &session](QWidget* owner) -> HostedWindow* {
                            return new AboutWindow(session, host, owner);
                        });
    host.registerWindow(forms::WindowId::HowWork,
                        [&host, &session](QWidget* owner) -> HostedWindow* {
                            return new ExplanationWindow(session, host, owner);
                        });
}

} // namespace desktop
