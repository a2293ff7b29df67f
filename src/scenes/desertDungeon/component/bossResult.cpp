#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/numlib/numlib.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::component {
namespace {

constexpr AwardTuple scoreItem{1, 66};

bool isScore(const AwardTuple& award) {
    return award.bigType == scoreItem.bigType && award.smallType == scoreItem.smallType;
}

}

void showMyLastAttackBossResult(const Json& myBossRewardData, const Fn<void(const Awards&)>& applyRewards) {
    if (!myBossRewardData.isObject() || myBossRewardData.empty()) return;
    const Awards rewards = readAwards(myBossRewardData["rewards"]);
    // The result pays as it is shown, and only here: every screen that shows it hands it over unpaid.
    if (!rewards.empty()) func::tryCall(applyRewards, rewards);

    const std::string name = bossName(myBossRewardData["bossIconId"].integer(1));
    // The first score tuple is told on its own line, and only a gain; any other is shown as it stands.
    Awards shown = rewards;
    std::optional<Count> score;
    if (const auto first = std::ranges::find_if(shown, isScore); first != shown.end()) {
        score = first->count();
        shown.erase(first);
    }
    const Count rank = myBossRewardData["rank"].count();
    Rich lines;
    if (isSet(myBossRewardData["isMyBoss"]))
        lines.push_back({.content = "\u3000成功击败" + name, .size = 26, .color = "newColor3"});
    const std::string damage = numlib::formatYiWanNZNew(myBossRewardData["score"].number());
    lines.push_back({.content = "对" + name + "造成" + damage + "伤害", .size = 24, .yPadding = 8});
    lines.push_back(
        {.content = "排名 : " + (rank <= 0 ? std::string("未上榜") : text::cat(rank)), .size = 24, .yPadding = 8});
    if (score && *score > 0) {
        lines.push_back({.content = "积分 : ", .size = 24, .yPadding = 8});
        lines.push_back({.content = text::cat("+", *score), .size = 24, .color = "newColor7"});
    }
    // Above the screen's own views, the ranking that may follow it included.
    gameUiMod::createCongratulationView({.parent = mainPopupGroup(), .rich = lines, .tAward = shown});
}

}
