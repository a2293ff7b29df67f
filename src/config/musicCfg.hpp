// The catalogue of music, sound effects and voices.
#pragma once

#include <map>

#include "engine/core/basics.hpp"

namespace musicCfg {

enum class Kind { music = 1, effect = 2 };

struct Entry {
    Kind nType = Kind::effect;
    std::string path{};
    /// Repeats after the first run; -1 is for ever.
    int loopCount = 0;
    /// The channel of a voice, so that two of a kind never speak at once.
    std::optional<int> channel{};
    double volume = 1;
    Millis fadein = 0;
    std::optional<Millis> duration{};
};

inline constexpr int firstVoiceChannel = 10;
inline constexpr int lastVoiceChannel = 15;

/// By group, then by key.
using Catalogue = std::map<std::string, std::map<std::string, Entry>>;
const Catalogue& tMusicCfg();

}
