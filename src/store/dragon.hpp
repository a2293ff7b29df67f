// Store sections: the overlay boat race and the dragon-vein hunt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct Dragon {
    struct ActivityCfg {
        Stamp2010 beginTime, endTime;
        int startHour = 0;
        int endHour = 0;  ///< Races still start in this hour.
        Count changeNameCost = 0;
        int maxPlayTimes = 0;
        Count playCD = 0;
        Count playLastTime = 0;
        std::string timeText;
    };
    struct Tier {
        int nowLv = 0;
        Count needScore = 0;
        Awards awardT;
        int activeLv = 0;
    };
    struct CoolDowns {
        Stamp2010 joinRefreshTime, refreshTeamTime;
        Stamp2010 competeBeginTime, nextCompeteTime;
        std::map<int, Stamp2010> toolCD;  ///< Tool index -> when its effect ends.
    };
    Stamp2010 iconStartTime, iconEndTime;
    ActivityCfg activityCfg;
    std::vector<Tier> dragonReward;
    std::vector<Tier> dragonPlayerReward;
    Json dragonExchange;  ///< Rows of [goods id, base price, price step, most exchanges].
    CoolDowns cd;
};
inline Dragon& dragon() { return section<Dragon>(); }

struct DragonGuardianWindow {
    ServerStamp beginTime, endTime, hideTime;
    int beginHour = 0;
    int endHour = 0;
};
inline DragonGuardianWindow& DragonGuardian() { return section<DragonGuardianWindow>(); }

}  // namespace gConfigure
