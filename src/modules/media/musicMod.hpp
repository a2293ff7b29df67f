// Music and sound.
#pragma once

#include "engine/core/basics.hpp"

namespace musicMod {

/// Plays the sound `key` of a group. Gives the mixer's channel, or nothing when nothing was played.
std::optional<int> playMusic(std::string_view group, std::string_view key, Fn<void()> onComplete = {});

}
