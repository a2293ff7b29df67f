// The configuration of the older boat race: its window, its distance tiers and its exchange goods.
#include "store/dragon.hpp"
#include "net/mappings/configurations/configurations.hpp"

namespace tFuncMappingCfg {
namespace {

// A tier arrives as a bare row, so the position alone gives a value its meaning; inserting a value
// on the server's side would shift all that follow.
gConfigure::Dragon::Tier readTier(const Json& row) {
    return {.nowLv = row.nth(1).integer(),
            .needScore = row.nth(2).count(),
            .awardT = readAwards(row.nth(3)),
            .activeLv = row.nth(4).integer()};
}

}

// Every member is written without a check, so an empty configuration clears the tiers and sets the
// numbers of the window to zero.
void PropsDragonStr(const Json& cfg) {
    gConfigure::Dragon& dragon = gConfigure::dragon();
    const Json& window = cfg["DragonBoat"];
    dragon.activityCfg.beginTime = Stamp2010(window.nth(1).count());
    dragon.activityCfg.endTime = Stamp2010(window.nth(2).count());
    dragon.activityCfg.startHour = window.nth(3).integer();
    dragon.activityCfg.endHour = window.nth(4).integer();
    dragon.activityCfg.changeNameCost = window.nth(5).count();
    dragon.activityCfg.maxPlayTimes = window.nth(6).integer();
    dragon.activityCfg.timeText = window.nth(7).string();
    dragon.dragonReward = cfg["DragonReward"].list(readTier);
    dragon.dragonPlayerReward = cfg["DragonPlayerReward"].list(readTier);
    // Kept as it was sent; only the tiers are turned into records.
    dragon.dragonExchange = cfg["DragonExchange"];
}

}  // namespace tFuncMappingCfg
