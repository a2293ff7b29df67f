/*
 * Applies level-ups of the king, works out what treasury and palaces add, and ends a scene skin's
 * trial. Level-ups run from readLevelsReached to kingLvAutoLevelUp, which merges the awards,
 * stores the level, gives the goods and then shows them.
 */
#include "lib/func/progress.hpp"

#include <algorithm>

#include "engine/core/logging.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/lists.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/harem.hpp"
#include "store/looks.hpp"
#include "store/progress.hpp"
#include "store/role.hpp"
#include "store/settings/harem.hpp"

namespace func {

Awards mergeAwards(const std::vector<LevelReached>& levels) {
    Awards all;
    for (const LevelReached& level : levels) inserToTable(all, level.awards);
    return processAwardTable(all);
}

std::vector<LevelReached> readLevelsReached(const Json& awardList) {
    std::vector<LevelReached> levels;
    for (const auto& [position, row] : awardList.byId())
        levels.push_back({row["lv"].integer(), readAwards(row["awards"])});
    return levels;
}

void kingLvAutoLevelUp(const std::vector<LevelReached>& awardList) {
    if (awardList.empty()) return;
    const Awards awards = mergeAwards(awardList);
    // The last entry alone sets the level, so the list must end with the highest.
    const int newLevel = awardList.back().lv;
    // The exchange keeps the old level for the box while storing the new one.
    const int oldLevel = std::exchange(gConfigure::kingLv(), newLevel);
    goodsAwardMod::Award(awards);
    gameUiMod::createLvUpBox({.preLv = oldLevel, .curLv = newLevel, .tAward = awards});
}

// Each level adds 0.2 percent: level 50 gives 0.1.
double getTreasuryAddition(std::string_view key) {
    constexpr double perLevel = 0.002;
    if (key == "money") return perLevel * gConfigure::storage().moneyLv;
    if (key == "food") return perLevel * gConfigure::storage().foodLv;
    if (key.empty()) logging::print("未传入国库类型!");
    return 0;
}

double getValueHaremAffectDiligence(int index) {
    for (const auto& [palace, upgrade] : gSetting::haremUpgrade()) {
        // The first match ends the search, so later palaces with the same index add nothing.
        if (upgrade.index == index) return upgrade.factor * valueOr(gConfigure::haremUpgrade(), palace).lv;
    }
    return 0;
}

void judgeTrialSceneSkinTimeLimit() {
    using Skin = gConfigure::SceneSkinData::Skin;
    gConfigure::SceneSkinData& skins = gConfigure::sceneSkinData();
    const auto worn = std::ranges::find(skins.sceneSkinCfg, skins.curSceneSkinId, &Skin::sceneSkinId);
    // An unlocked skin is kept whatever its trial time says, and so is one that the list lacks.
    if (worn == skins.sceneSkinCfg.end() || worn->isUnlock) return;
    // The trial is over from the very second of its end time.
    if (timeMod::getTime() < UnixStamp(worn->trialTimeCfg["endTime"].count())) return;
    prompt("场景皮肤体验期已结束");
    skins.curSceneSkinId = skins.defaultSceneSkinId;
}

}
