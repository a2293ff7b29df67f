// The X display's connection, as far as the engine must know it. Xlib ends the process itself when it finds the
// connection lost (the display's server ended, the session dropped), by `exit` from inside the call that found it; the
// handlers that run at that exit would tear the window down through the dead connection and wait on it for ever.
#pragma once

#include "engine/core/basics.hpp"

namespace x11 {

/// From now on a lost connection to any display runs `onLost`, once, on the thread that found the loss, and then ends
/// the process at once with a failure status and a line that says why; nothing else runs on the way out, and nothing
/// may call into the display library from `onLost`. Set it before the display is opened, so that a loss while the
/// window is made is caught too.
void whenConnectionLost(Fn<void()> onLost);

}
