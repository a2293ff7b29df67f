// The tutorial's staged duel between the general and the enemy's commander.
#pragma once

#include "engine/core/basics.hpp"

namespace guideMod {

struct BossBattleOptions {
    bool isWon = false;  ///< The script decides, whatever the general's fighting value.
    Fn<void()> onLeave;  ///< The player has dismissed the result.
};

/// In the guide layer, with the finger on its fight button.
void showBossBattle(const BossBattleOptions& options);

}
