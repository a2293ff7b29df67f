#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"

#include "config/desertBossCfg.hpp"
#include "engine/core/text.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/navigation/logicMod.hpp"

namespace desertDungeon::boss {
std::string bossName(int bossIconId) {
    const std::string* name = desertBossCfg::BOSS_NAME().find(bossIconId);
    return name ? *name : std::string();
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
    const auto& table = logicMod::getKgState("desertBossKillerCave") == 1 ? desertBossCfg::S2CMAP_BOXICONID()
                                                                          : desertBossCfg::SERVER_BOXICONID_MAP();
    if (!serverBoxIconId.exists()) return 1;
    const int* picture = table.find(serverBoxIconId.count());
    return picture ? *picture : 1;
}

std::string boxPicture(const Json& serverBoxIconId, bool isOpen) {
    return text::cat(bossFolder, "box", getClientBoxIconId(serverBoxIconId), isOpen ? "_open.png" : ".png");
}

}
