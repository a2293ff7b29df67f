// The words from which the names of game-server areas are built. An unknown platform type has the empty word.
#pragma once

#include <string>

namespace areaCfg {

/// The word of an area that has been merged that often; beyond the platform's series, its first word.
std::string tCombineAreaName(int platformType, int combineTimes);
/// The word of an area that was never merged.
std::string tNormalAreaName(int platformType);

std::string xuanyuanAreaName();
std::string hundunAreaName();
std::string returningAreaName();

}
