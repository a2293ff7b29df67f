// What the player sees while addresses are being tested: a spinner that blocks the screen, and a small tip.
#pragma once

#include "engine/core/basics.hpp"

namespace netTestMod {

/// Gives what removes both again.
Fn<void()> showSpeedTestView(const std::string& urlKey);

}
