/*
 * Makes a lost X connection run the stored callback and then end the process from within Xlib's
 * own error handler.
 */
#include "engine/platform/x11.hpp"

#include <X11/Xlib.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"

namespace x11 {
namespace {

struct State {
    Fn<void()> onLost;
    bool isEnding = false;
};
ModuleState<State> state{"engine.x11", Until::process};

/// Never returns to the library, whose next step would be `exit`.
int endWithLostConnection(Display* display) {
    // The flag is set before the callback runs, so a second loss met meanwhile skips it.
    if (!std::exchange(state->isEnding, true)) loop::protect(state->onLost);
    fmt::print(stderr, "{}: the connection to the display {} was lost, so the program ends.\n",
               program_invocation_short_name, DisplayString(display));
    // `_exit` flushes no stdio buffers, so they are flushed here.
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
}

}

void whenConnectionLost(Fn<void()> onLost) {
    state->onLost = std::move(onLost);
    XSetIOErrorHandler(endWithLostConnection);
}

}
