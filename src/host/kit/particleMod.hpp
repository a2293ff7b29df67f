// Particle effects by name.
#pragma once

#include "engine/motion/emitter.hpp"

namespace particleMod {

/// Sparks in the colour of that name ("red", "blue", "green"), golden for any other.
Emitter newEmitter(Group parent, std::string_view name);

}
