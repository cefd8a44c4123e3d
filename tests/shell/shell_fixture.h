// The start screen's windows on their own: a comparison screen that they
// show is only recorded by the scripted platform.
#pragma once

#include "shell_host.h"

namespace shell_test {

using ShellProgram = ShellHost;

} // namespace shell_test
