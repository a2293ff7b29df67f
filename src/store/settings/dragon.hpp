// Design data of the dragon-boat race.
#pragma once

#include "store/idTable.hpp"

namespace gSetting {

/// The boat, the drum or the oar; every table is by level.
struct DragonArtifact {
    struct Cost {
        int currency = 0;  ///< 1 is silver, anything else gold.
        Count amount = 0;
    };
    int listIndex = 0;
    IdTable<std::string> title;
    IdTable<double> addition;  ///< Metres per second for the boat, percent for the others.
    IdTable<Cost> cost;        ///< The price of reaching a level; its length is the highest level.
};

struct DragonTool {
    int listIndex = 0;
    std::string title;
    Count package = 0;    ///< Tools per purchase.
    Count cost = 0;       ///< Gold per purchase.
    double addition = 0;  ///< A fraction of the base speed.
    Count time1 = 0;      ///< Seconds that it lasts.
};

struct Dragon {
    int maxMemberNum = 0;
    Count singleGameTime = 0;  ///< Seconds.
    struct CoolTime {
        Count searchTeamCD = 0;
        Count refreshTeamCD = 0;
    } coolTime;
    std::vector<std::string> notes;
    std::vector<DragonArtifact> artifact;
    std::vector<DragonTool> tools;
};

const Dragon& dragon();

}  // namespace gSetting
