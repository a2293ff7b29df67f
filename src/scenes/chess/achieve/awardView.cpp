/*
 * Lays out the rank tab: the reward tiers below a heading line, and the player's rank with a
 * possible claim button in the bottom bar. The constructor keeps an award time only when the visit
 * is in its ended state, and that value decides whether setCounting does anything. While counting,
 * a timer rewrites the heading until the time is up and the heading goes.
 */
#include "scenes/chess/achieve/awardView.hpp"

#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "lib/timelib/timelib.hpp"
#include "scenes/chess/rank/rankView.hpp"

namespace chess {
namespace {

constexpr double topLineHeight = 54;

void addTiers(Group parent, const Rank& rank, Rect area) {
    std::vector<gameUiMod::RankReward> tiers;
    for (const Rank::Tier& tier : rank.rewards) tiers.push_back({tier.firstRank, tier.lastRank, tier.award});
    gameUiMod::createRankRewardView(parent, {.area = area, .rankList = tiers, .lineNum = 4, .awardItemWidth = 120});
}

}

AwardView::AwardView(Group parent, Delegate<AchieveAction> delegate, TabAreas areas, const Visit& visit)
    : ActivityView(parent, delegate) {
    const Rect list = areas.list;
    addTiers(root, visit.rank, Rect::fromEdges(list.left(), list.top() + topLineHeight, list.right(), list.bottom()));

    const double barY = areas.bottomBar.center().y;
    uiMod::richText(root, {{.content = "我的排行 : "}, myRankSegment(visit.rank)}, {.size = 28})
        .anchor(0, 0.5)
        .at(50, barY);
    // This relies on the order of RankAward: states below claimable get no button.
    if (visit.rank.isGet >= RankAward::claimable) addClaim(visit.rank.isGet, {areas.bottomBar.right() - 130, barY});

    topLine =
        uiMod::newText(root, {"尚未开始领奖", 26, "newColor2"}).at(list.center().x, list.top() + topLineHeight / 2);
    if (visit.isOpen == Opening::ended) awardTime = visit.awardTime;
}

void AwardView::addClaim(RankAward state, Point place) {
    const auto claim =
        gameUiMod::newClaimButton(root, place, {.label = {"领取奖励"}, .width = 140}, state == RankAward::claimed);
    if (state != RankAward::claimable) return;
    claim.button->setOnRelease(action(&AchieveAction::getRankAward, [claim] { claim.showClaimed(); }));
}

void AwardView::setCounting(bool isCounting) {
    // Cancelling first keeps a repeated call from running two timers.
    countdown.cancel();
    if (!isCounting || !awardTime) return;
    countdown = timer::every(topLine, 1000, [this] { showTimeLeft(); });
    // Shows the time at once rather than a second later. It comes after the timer is made because
    // it may remove the line that the timer hangs on.
    showTimeLeft();
}

/// The timer ends with the line.
void AwardView::showTimeLeft() const {
    const Count seconds = *awardTime - timelib::getCurrentStamp();
    if (seconds > 0)
        topLine.setText("领奖倒计时 : " + timelib::formatTime(seconds));
    else
        topLine.remove();
}

}
