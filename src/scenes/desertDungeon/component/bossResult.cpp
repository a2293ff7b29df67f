#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::component {
namespace {

constexpr AwardTuple scoreItem{1, 66};

bool isScore(const AwardTuple& award) {
    return award.bigType == scoreItem.bigType && award.smallType == scoreItem.smallType;
}

}

void showMyLastAttackBossResult(Group parent, const Json& myBossRewardData) {
    if (!myBossRewardData.isObject() || myBossRewardData.empty()) return;
    const Awards rewards = readAwards(myBossRewardData["rewards"]);

    const std::string name = bossName(myBossRewardData["bossIconId"].integer(1));
    Awards shown;
    std::optional<Count> score;
    for (const AwardTuple& award : rewards) {
        if (isScore(award))
            score = score.value_or(0) + award.count();
        else
            shown.push_back(award);
    }
    const Count rank = myBossRewardData["rank"].count();
    Rich lines;
    if (mappings::readFlag(myBossRewardData["isMyBoss"]))
        lines.push_back({.content = "\u3000成功击败" + name, .size = 26, .color = "newColor3"});
    const std::string damage = numlib::formatYiWanNZNew(myBossRewardData["score"].number());
    lines.push_back({.content = "对" + name + "造成" + damage + "伤害", .size = 24, .yPadding = 8});
    lines.push_back(
        {.content = "排名 : " + (rank <= 0 ? std::string("未上榜") : text::cat(rank)), .size = 24, .yPadding = 8});
    if (score) {
        lines.push_back({.content = "积分 : ", .size = 24, .yPadding = 8});
        lines.push_back({.content = text::cat("+", *score), .size = 24, .color = "newColor7"});
    }
    gameUiMod::createCongratulationView({.parent = parent, .rich = lines, .tAward = shown});
}

}
