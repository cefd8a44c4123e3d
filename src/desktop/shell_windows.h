// The start screen, the about box and the explanation window on Qt.
#pragma once

#include "desktop/window_host.h"
#include "program/session.h"

namespace desktop {

// Registers Disclaimer, Author00 and HowWork with the host.
void RegisterShellWindows(WindowHost& host, program::Session& session);

} // namespace desktop
