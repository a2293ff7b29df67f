/*
 * Drives the reward screen of championChinaNew1 through a scripted server, and in one test its
 * model alone. The helpers build a Throne.EnterReward reply and queue it before the screen opens,
 * because the opening sends the request that takes it. The claiming tests then read the texts, tap
 * the claim button and look at the Throne.RegionExchange that the server recorded, which tells
 * which tab the claim came from. The last two tests send thousands of rows and bound what stays in
 * the model and on the display.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/reward/model.hpp"
#include "support/client.hpp"

namespace {

constexpr auto rewardPath = "scenes.championChinaNew1.reward.scene";
constexpr auto claimButton = "领取奖励";
constexpr auto claimedStamp = "stamp/geted.png";

Json bands() { return Json::array({{{"firstRank", 1}, {"lastRank", 3}, {"award", {{1, 4, 0, 10}}}}}); }

// The 3661 seconds of myOccupyTime are one hour, one minute and one second, which the screen has
// to print as 01:01:01. A myRank of 0 stands for a player outside the ranking and reads 未上榜.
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
    // Only tripod 4 has state 0, which can be claimed, and a rank other than 0. Seeing rank 2
    // right after the opening therefore proves that the fourth tab was chosen, and not the first.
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

    // The claim's reply must be queued before the tap that asks for it. Its award carries an
    // amount of 10, which the gold has to rise by.
    game.server().replyNext("Throne.RegionExchange", {{"award", {{1, 4, 0, 10}}}});
    game.tap(claimButton);
    game.expect("恭喜");
    EXPECT_EQ(game.server().lastSent("Throne.RegionExchange")["tripodId"], 4);
    EXPECT_EQ(game.server().lastSent("Throne.RegionExchange")["getType"], 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10);
    // Tapping the award popup closes it; the single stamp belongs to the tab of tripod 4, whose
    // reward has just been claimed.
    game.tap("恭喜");
    EXPECT_EQ(game.count(claimedStamp), 1);

    // This tab has state -1 and rank 0. The one request counted below is the earlier claim for
    // tripod 4, so a tap that got through here would make it two.
    game.tap("冀州");
    game.expect("我的排名：未上榜");
    game.tap(claimButton);
    EXPECT_EQ(game.server().sent("Throne.RegionExchange").size(), 1u) << "a locked reward takes no taps";
}

// The two cases are a state 1 with 100 seconds left, which has not started, and a state 2 whose
// time has run down to 0, which is over. Neither may show the countdown of the claiming period.
TEST(TripodRewards, TheTotalTabWaitsForTheClaimingPeriod) {
    const struct {
        int activityState;
        Count cdTime;
        bool isNotStarted;
        bool isOver;
    } cases[] = {{1, 100, true, false}, {2, 0, false, true}};
    for (const auto& [activityState, cdTime, isNotStarted, isOver] : cases) {
        // A new client for each case keeps the claim made in the first from leaving its stamp in
        // the second.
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
        // A claim of the total reward is told from a tripod's claim by having no tripodId in the
        // request.
        EXPECT_FALSE(game.server().lastSent("Throne.RegionExchange").has("tripodId"));
        game.tap("恭喜");
        EXPECT_EQ(game.count(claimedStamp), 1);
    }
}

TEST(TripodRewards, ALongReplyKeepsTheLastRewardOfEachTripodAndTheFirstBands) {
    Client game = Client::inMainCity();
    Json rewards = Json::array(), manyBands = Json::array(), redPoints = Json::array();
    // Tripods go round as row % 9 + 1 with the row as rank. Row 1998 is 9 × 222 and so the last
    // for tripod 1, while row 1997 leaves 8 and is the last for tripod 9.
    for (int row = 0; row < 2'000; ++row) rewards.push(occupationReward(row % 9 + 1, 0, row));
    for (int band = 1; band <= 2'000; ++band)
        manyBands.push({{"firstRank", band}, {"lastRank", band}, {"award", {{1, 4, 0, band}}}});
    // Only the entry past the ninth tripod waits: it names no tripod.
    for (int entry = 1; entry <= 12; ++entry) redPoints.push(entry == 10 ? 1 : 0);
    game.server().replyNext("Throne.EnterReward", {{"activityState", 2},
                                                   {"damageRedPoint", redPoints},
                                                   {"damageReward", rewards},
                                                   {"totalReward", {{"state", 0}, {"list", manyBands}}}});
    const auto model = std::make_shared<championChinaNew1::reward::Model>();
    bool isEntered = false;
    // The flag shows that the reply was taken in before the model is read; without it the checks
    // below could run on an empty model.
    model->request_enterReward({.onSuccess = [&isEntered] { isEntered = true; }});
    game.wait(300);
    ASSERT_TRUE(isEntered);
    // The size is asserted first because the entries are then read by tripod number, from 1 to 9.
    ASSERT_EQ(model->getDamageReward().size(), 9u);
    EXPECT_EQ(model->getDamageReward().at(1).myRank, 1'998) << "the last of tripod 1";
    EXPECT_EQ(model->getDamageReward().at(9).myRank, 1'997);
    ASSERT_EQ(model->getTotalReward().list.size(), championChinaNew1::reward::mostBandsKept);
    // Band n covers rank n alone, so a last band of 1000 shows that the list was cut at its end
    // and kept its beginning.
    EXPECT_EQ(model->getTotalReward().list.back().firstRank, 1000);
    EXPECT_EQ(model->getDamageRedPoint().size(), 9u);
    EXPECT_FALSE(model->judgeDamageIsShowPoint());
}

TEST(TripodRewards, ALongBandListMakesTheCardsNearItsWindow) {
    const auto openTotal = [](Client& game, int bands) {
        Json list = Json::array();
        for (int band = 1; band <= bands; ++band)
            list.push({{"firstRank", band}, {"lastRank", band}, {"award", {{1, 4, 0, band}, {1, 5, 0, band}}}});
        openRewards(game, {{"activityState", 2}, {"totalReward", {{"state", 0}, {"list", list}}}});
        game.tap("总鼎奖励");
        game.expect("第1名");
    };
    // objectCount takes no client, so the short list is counted in a scope of its own, which ends
    // the first client before the second one opens.
    int fewObjects = 0;
    {
        Client game = Client::inMainCity();
        openTotal(game, 20);
        fewObjects = display::objectCount();
    }
    Client game = Client::inMainCity();
    openTotal(game, 5000);
    // The long list has 4,980 bands more than the short one. Even a single object for each would
    // go far beyond the allowance of 300.
    EXPECT_LT(display::objectCount(), fewObjects + 300) << "only the cards near the window";
    const Rect first = game.locate("第1名");
    game.drag(first.center(), first.center() - Point{0, 600}, 100);
    game.wait(600);
    EXPECT_FALSE(game.sees("第1名"));
    // Where the scroll comes to rest is not fixed, so one card found among ranks 8 to 60 is
    // enough.
    int later = 0;
    for (int band = 8; band <= 60; ++band) later += game.count(text::cat("第", band, "名"));
    EXPECT_GT(later, 0) << "the list goes on as it scrolls";
}
