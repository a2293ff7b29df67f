// The board game's awards: personal and server-wide achievements, and the award for the player's rank.
#pragma once

#include "scenes/chess/records.hpp"

namespace chess {

/// The room that a tab has on the screen.
struct TabAreas {
    Rect list;
    Rect bottomBar;
};

/// All that the tabs may ask of their overlay.
struct AchieveAction {
    virtual void getAward(int id, int position, Fn<void()> onClaimed) = 0;
    /// `onClosed` follows the congratulation.
    virtual void getRankAward(Fn<void()> onClosed) = 0;
    virtual void oneKeyGetAward(AchieveType getType, Fn<void()> onSuccess) = 0;
    virtual void reload(AchieveType getType, Fn<void(const Achievements&)> onSuccess) = 0;
    virtual void showRedDot(AchieveType type, bool isShown) = 0;
};

}
