// The client as a desktop program: the real clocks, sockets and window around the engine's loop.
#pragma once

#include "engine/core/basics.hpp"

namespace desktop {

/// Gives the exit status.
int run(const std::vector<std::string>& arguments);

}
