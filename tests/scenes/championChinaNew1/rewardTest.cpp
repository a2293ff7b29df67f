#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/client.hpp"

namespace {

constexpr auto rewardPath = "scenes.championChinaNew1.reward.scene";
constexpr auto claimButton = "领取奖励";
constexpr auto claimedStamp = "stamp/geted.png";

Json bands() { return Json::array({{{"firstRank", 1}, {"lastRank", 3}, {"award", {{1, 4, 0, 10}}}}}); }

Json occupationReward(int tripodId, int state, int myRank = 0) {
    return {{"tripodId", tripodId}, {"state", state}, {"myRank", myRank}, {"myOccupyTime", 3661}, {"list", bands()}};
}

void openRewards(Client& game, Json body) {
    game.server().replyNext("Throne.EnterReward", body);
    game.open(rewardPath);
    game.wait(300);
}

}

TEST(TripodRewards, OpensOnTheFirstWaitingTripodAndStampsAClaim) {
    Client game = Client::inMainCity();
    const auto goldBefore = roleRtUtils::getGoldNum();
    Json rewards = Json::array();
    for (int id = 1; id <= 5; ++id) rewards.push(occupationReward(id, id == 4 ? 0 : -1, id == 4 ? 2 : 0));
    openRewards(game, {{"activityState", 2},
                       {"cdTime", 3600},
                       {"damageRedPoint", {0, 0, 0, 1, 0}},
                       {"damageReward", rewards},
                       {"totalReward", {{"state", 1}, {"list", bands()}}}});
    game.expect("剩余领奖时间：");
    game.expect("01:00:00");
    game.expect("我的排名：2");  // the tab of tripod 4
    game.expect("占领时长：01:01:01");

    game.server().replyNext("Throne.RegionExchange", {{"award", {{1, 4, 0, 10}}}});
    game.tap(claimButton);
    game.expect("恭喜");
    EXPECT_EQ(game.server().lastSent("Throne.RegionExchange")["tripodId"], 4);
    EXPECT_EQ(game.server().lastSent("Throne.RegionExchange")["getType"], 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10);
    game.tap("恭喜");
    EXPECT_EQ(game.count(claimedStamp), 1);

    game.tap("冀州");
    game.expect("我的排名：未上榜");
    game.tap(claimButton);
    EXPECT_EQ(game.server().sent("Throne.RegionExchange").size(), 1u) << "a locked reward takes no taps";
}

TEST(TripodRewards, TheTotalTabWaitsForTheClaimingPeriod) {
    const struct {
        int activityState;
        Count cdTime;
        bool isNotStarted;
        bool isOver;
    } cases[] = {{1, 100, true, false}, {2, 0, false, true}};
    for (const auto& [activityState, cdTime, isNotStarted, isOver] : cases) {
        Client game = Client::inMainCity();
        openRewards(game, {{"activityState", activityState},
                           {"cdTime", cdTime},
                           {"totalReward", {{"state", 0}, {"myRank", 0}, {"fightRounds", 4}, {"list", bands()}}}});
        game.tap("总鼎奖励");
        game.expect("存活回合：4");
        EXPECT_EQ(game.sees("尚未开始领奖"), isNotStarted);
        EXPECT_EQ(game.sees("活动已结束"), isOver);
        EXPECT_FALSE(game.sees("剩余领奖时间："));
        game.server().replyNext("Throne.RegionExchange", Json::object());
        game.tap(claimButton);
        game.expect("恭喜");  // an empty claim still shows
        EXPECT_FALSE(game.server().lastSent("Throne.RegionExchange").has("tripodId"));
        game.tap("恭喜");
        EXPECT_EQ(game.count(claimedStamp), 1);
    }
}
