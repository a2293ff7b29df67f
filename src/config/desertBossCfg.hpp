// The desert bosses and the treasure boxes that they leave.
#pragma once

#include "store/idTable.hpp"

namespace desertBossCfg {

/// By boss icon id.
const IdTable<std::string>& BOSS_NAME();
/// The server's item id of a box to the number of its picture, while "desertBossKillerCave" is off.
const IdTable<int>& SERVER_BOXICONID_MAP();
/// The same while that switch is on.
const IdTable<int>& S2CMAP_BOXICONID();

}
