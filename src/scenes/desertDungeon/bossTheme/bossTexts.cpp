#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"

#include <map>

#include "engine/core/text.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/navigation/logicMod.hpp"

namespace desertDungeon::boss {
namespace {

const std::map<int, std::string> BOSS_NAME = {{1, "毒蝎王"}, {2, "沙盗统领"}, {3, "眼镜蛇王"}, {4, "沙漠狼王"}};
const std::map<Count, int> SERVER_BOXICONID_MAP = {{67113753, 1}, {67113754, 1}, {67113755, 2},
                                                   {67113756, 2}, {67113757, 2}, {67113758, 3}};
const std::map<Count, int> S2CMAP_BOXICONID = {{67113994, 1}, {67113995, 3}};

}

std::string bossName(int bossIconId) {
    const auto found = BOSS_NAME.find(bossIconId);
    return found == BOSS_NAME.end() ? std::string() : found->second;
}

std::string getRankStr(Count rank, bool isActivityAward) {
    if (rank > 0) return text::cat(rank);
    return isActivityAward ? "无" : "未上榜";
}

std::string getScoreStr(double score) { return numlib::formatYiWanNZ(score); }

bool isShowCrossBoxView(const Json& localBossData, const Json& crossBossData) {
    return localBossData.isObject() && crossBossData.isObject() && localBossData["killData"].exists() &&
           crossBossData["killData"].exists();
}

int getClientBoxIconId(const Json& serverBoxIconId) {
    const auto& table = logicMod::getKgState("desertBossKillerCave") == 1 ? S2CMAP_BOXICONID : SERVER_BOXICONID_MAP;
    if (!serverBoxIconId.exists()) return 1;
    const auto found = table.find(serverBoxIconId.count());
    return found == table.end() ? 1 : found->second;
}

std::string boxPicture(const Json& serverBoxIconId, bool isOpen) {
    return text::cat(bossFolder, "box", getClientBoxIconId(serverBoxIconId), isOpen ? "_open.png" : ".png");
}

}
