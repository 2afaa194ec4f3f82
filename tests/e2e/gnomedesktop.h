#pragma once

#include "desktop.h"

namespace morvanta::e2e {

// GNOME Shell's own session (tests/e2e/gnomesession), driven through the shell's Eval method,
// which the session's test extension opens: windows by mutter's ids, keys by a virtual keyboard
// of evdev key codes, pictures by the shell's screenshot service, notifications from its message
// tray.
std::unique_ptr<Desktop> makeGnomeDesktop();

} // namespace morvanta::e2e
