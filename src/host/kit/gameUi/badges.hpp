// Small marks of rank and state.
#pragma once

#include "host/kit/uiMod.hpp"

namespace gameUiMod {

/// A red dot, with a count in it when there is one.
Group createRedBallGroup(Group parent, std::optional<Count> count = {});

struct AreaTextOptions {
    int areaNum = 0;
    double size = 24;
    std::string sameColor = "newColor7";  ///< For the player's own server.
    std::string differentColor = "newColor2";
};

/// A server's name in brackets.
Text createAreaTypeText(Group parent, const AreaTextOptions& options);

struct TrophyOptions {
    int rankType = 1;
    int lv = 1;                 ///< Level 0 is dimmed.
    bool isNoTreasure = false;  ///< Without the pedestal.
    bool isLock = false;        ///< Goes straight to its idle shimmer, without the entrance.
    bool isNoTouch = false;
    Fn<void()> onRelease{};
};

Group createHonorTrophy(Group parent, const TrophyOptions& options);

Group createDrillGroundSeasonLevel(Group parent, int level, int segment);

}
