/*
 * Follows an avatar challenge from the gift that activates it to its reward, on the challenger's
 * side and the defender's. The host's reply carries a block that mapData writes into the shared
 * record(), and the block decides which entry the host shows. What the challenger's entry opens
 * depends on record().state: 0 the gift with its price, 1 the gift with an activation button, 2
 * the ranking board, 3 nothing. Further tests hold replies back until the player has left, and the
 * last one counts how commands end.
 */
#include <gmock/gmock.h>

#include "engine/display/inspect.hpp"
#include "lib/func/recharge.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/avatarChallenge/model.hpp"
#include "store/recharge.hpp"
#include "store/settings/activities.hpp"
#include "support/awards.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/outcomeCounts.hpp"

namespace {

using avatarChallengeModel::record;

constexpr auto challengerDoor = "化身挑战";
constexpr auto defenderDoor = "化身守卫";
constexpr auto challengeEntry = "btn_avatar_challenge";
constexpr auto defenceEntry = "btn_avatar_come";
constexpr auto activated = "成功激活化身挑战!";
constexpr auto refresh = "刷新榜单";
constexpr auto rewardBox = "avatar_reward_box";
constexpr auto giftRule = "挑战成功可获得对应奖励，失败则无奖励";

// The wait gives the host's reply time to arrive and be mapped, so that the entry is on screen
// when this returns.
void openHost(Client& game, const char* door) {
    openDoor(game, "盛典", door);
    game.wait(300);
}

/// The host's rank reply with the block as given.
void hostWith(Client& game, const Json& block) {
    // Call this before openHost: the reply goes to the next sprint.EnterRank, the command behind
    // the challenger's door. The defender's door asks with sprint.EnterBeautyRank and would not
    // use it up.
    game.server().replyNext("sprint.EnterRank", {{"rankList", Json::array()}, {"avatarChallenge", block}});
}

// The defaults give a score of 120 against an aim of 100 with no time left. The fields are set
// last and so replace a default of the same name: {{"countdown", 2}} turns the 0 into 2.
Json rankReply(int state, int activityState, Json fields = Json::object()) {
    Json body = {
        {"areaId", 10102}, {"activityState", activityState}, {"countdown", 0}, {"aimValue", 100}, {"currentScore", 120},
        {"state", state},  {"rankList", Json::array()}};
    for (const auto& [key, value] : fields.members()) body.set(key, value);
    return body;
}

}

TEST(AvatarChallenge, TheBlockIsMappedWithItsDefaultsAndKeepsTheLastScoreName) {
    Client game = Client::inMainCity();
    // A missing block, and a null buyCfg within a block, map to defaults instead of failing: the
    // gift then costs 30 and has neither a product id nor rewards.
    avatarChallengeModel::mapData(Json());
    EXPECT_EQ(record().scoreType, "活动分数");
    EXPECT_FALSE(record().buttonType) << "no entry";
    EXPECT_EQ(record().state, 0);
    avatarChallengeModel::mapData({{"buyCfg", nullptr}, {"buttonType", 0}});
    EXPECT_EQ(record().buyCfg.reuseId, 5);
    EXPECT_EQ(record().buyCfg.price, 30);
    EXPECT_TRUE(record().buyCfg.productId.empty());
    EXPECT_TRUE(record().buyCfg.rewards.empty());

    // Taking the kind from the configuration keeps the test independent of its numbers. The name
    // found for it must survive the two later calls, whose iconId finds no name.
    const int kind = gSetting::allWholeRunCfg().begin()->first;
    avatarChallengeModel::mapData(
        {{"iconId", kind},
         {"challengeList",
          Json::array({{{"headId", 1003}, {"headWearId", 2}, {"areaId", 7}, {"name", "甲"}, {"score", 9}}})}});
    const std::string name = gSetting::allWholeRunCfg().get(kind).growthName;
    EXPECT_EQ(record().scoreType, name);
    ASSERT_EQ(record().challengeList.size(), 1u);
    EXPECT_EQ(record().challengeList[0].headWearId, 2);
    avatarChallengeModel::mapData({{"iconId", 0}});
    EXPECT_EQ(record().scoreType, name) << "0 keeps the name";
    avatarChallengeModel::mapData({{"iconId", 99999}});
    EXPECT_EQ(record().scoreType, name) << "a kind without a row too";
}

TEST(AvatarChallenge, DiamondsBuyTheAvatarWhichIsThenActivatedAndItsChallengeClaimed) {
    Client game = Client::inMainCity();
    // At 1 the gift is paid for in diamonds; the tests that set 0 go through the payment in ¥.
    game.setSwitch("diamondRecharge", 1);
    openHost(game, challengerDoor);
    const auto diamonds = roleRtUtils::getDiamondNum();
    game.tap(challengeEntry);
    game.expect(giftRule);
    EXPECT_FALSE(game.sees("激活化身"));
    // Counted while the price is on show. Once the gift is paid for, the activation button takes
    // the place of the price, and the count must be one lower.
    const int diamondIcons = game.count("prop_small/diamond");
    game.tap("prop_small/diamond");
    game.tap("确认购买");
    game.expect(activated);
    EXPECT_FALSE(game.sees(giftRule)) << "the gift box has closed";
    EXPECT_EQ(game.server().lastSent("Incarnate.Buy")["productId"], "incarnate_gift");
    EXPECT_EQ(game.server().lastSent("Incarnate.Buy")["activityType"], 8);
    EXPECT_FALSE(game.server().lastSent("Incarnate.Buy").has("reuseId"));
    EXPECT_TRUE(game.server().sent("Incarnate.Match").empty()) << "the diamond route sends no match";
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 2) << "the tier is the price in diamonds";
    EXPECT_EQ(record().isActivate, 1);

    // The host maps the block as the server now has it: the entry offers what he holds, never the gift again.
    game.expectGone(activated);
    game.wait(300);
    // The first request opened the host, the second followed the purchase. Its reply sets state 1,
    // bought but not yet matched, which is why the entry still opens the gift box.
    EXPECT_EQ(game.server().sent("sprint.EnterRank").size(), 2u);
    EXPECT_EQ(record().state, 1);
    game.tap(challengeEntry);
    game.expect(giftRule);
    EXPECT_EQ(game.count("prop_small/diamond"), diamondIcons - 1) << "no price to pay again";
    game.tap("激活化身");
    game.expect(activated);
    EXPECT_EQ(game.server().sent("Incarnate.Match").size(), 1u);
    EXPECT_EQ(record().state, 2);

    Json challenged;
    // Copies the body as the client receives it, so that the board is compared with the numbers
    // actually sent.
    game.server().editNext("Incarnate.GetChallengeRank", [&](Json& envelope) { challenged = envelope["Body"]; });
    game.tap(challengeEntry);
    // From noon on Thursday to the end of Sunday is 12 + 3 * 24 = 84 hours, so moments later the
    // clock reads 83:59. The seconds are left out because they depend on how long the steps above
    // took.
    game.expect("活动倒计时：83:59:");  // to the end of the race's week, moments after noon of its Thursday
    const Count aim = challenged["aimValue"].count();
    EXPECT_EQ(aim, challenged["rankList"][0]["score"].count() + challenged["rankList"][1]["score"].count())
        << "the first two of the server challenged";
    EXPECT_TRUE(game.sees(numlib::formatYiWanNZNew(static_cast<double>(aim)))) << "the target";
    EXPECT_TRUE(game.sees("18万")) << "the race score that his own ranking shows";
    EXPECT_TRUE(game.sees(challenged["rankList"][0]["name"].string()));
    EXPECT_EQ(challenged["rankList"][0]["areaId"], challenged["areaId"]) << "a player of the server challenged";
    const auto gold = roleRtUtils::getGoldNum();
    game.tap(rewardBox);
    dismissRewards(game);
    EXPECT_EQ(game.server().sent("Incarnate.ReceiveChallengeReward").size(), 1u);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 300) << "the reward that the gift box showed";
    EXPECT_EQ(record().state, 3);
    EXPECT_FALSE(game.sees(rewardBox));
    EXPECT_TRUE(game.sees("geted"));
    game.tap("assets/kit/close.png");
    game.wait(300);
    game.tap(challengeEntry);
    game.wait(300);
    EXPECT_EQ(game.server().sent("Incarnate.GetChallengeRank").size(), 1u) << "state 3 opens nothing";
}

// The recharge opens over the host's ranking and the gift box, one screen however often it is asked for, and its
// close leads back to the gift box.
TEST(AvatarChallenge, EveryShortfallOfDiamondsLeavesOneRechargeScreenOnTop) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    openHost(game, challengerDoor);
    // Adding the negative of the balance brings it to 0. The shortfall is then met before anything
    // is sent, and the check at the end of the test finds no Incarnate.Buy.
    roleRtUtils::addDiamondNum(-roleRtUtils::getDiamondNum());
    game.tap(challengeEntry);
    for (int shortfall = 1; shortfall <= 2; ++shortfall) {
        SCOPED_TRACE(shortfall);
        game.tap("prop_small/diamond");
        game.tap("确认购买");
        game.expect("钻石不足");
        game.expect("钻石充值");
        EXPECT_EQ(game.count("钻石充值"), 1);
        const std::vector<std::string> texts = game.texts();
        // texts() lists what lies on top first, so the smaller position belongs to the upper text.
        // A missing recharge title would give end() and fail the check.
        EXPECT_LT(std::ranges::find(texts, "钻石充值"), std::ranges::find(texts, giftRule)) << "it lies on top";
        game.tap("assets/kit/close.png");
        game.expectGone("钻石充值");
        EXPECT_TRUE(game.sees(giftRule));
    }
    // Two asks before the first is answered, as two quick refusals make.
    func::gotoRecharScene();
    func::gotoRecharScene();
    game.expect("钻石充值");
    game.wait(500);
    EXPECT_EQ(game.count("钻石充值"), 1);
    EXPECT_TRUE(game.server().sent("Incarnate.Buy").empty());
}

TEST(AvatarChallenge, TheAppStoreChecksThenPaysThenMatches) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 0);
    openHost(game, challengerDoor);
    game.tap(challengeEntry);
    // A refused check must stop the purchase before the payment box. The retry sends a second
    // check, and its payment is followed by one Incarnate.Match, unlike the diamond purchase,
    // which activates without one.
    game.server().refuseNext("Incarnate.CheckBuyState", "暂不可购买");
    game.tap("¥ 30");
    game.expect("暂不可购买");
    game.tap("确  定");
    EXPECT_FALSE(game.sees("确认支付"));
    EXPECT_TRUE(game.sees(giftRule)) << "a refusal leaves the box open";

    game.tap("¥ 30");
    EXPECT_EQ(game.server().lastSent("Incarnate.CheckBuyState")["productId"], "incarnate_gift");
    game.tap("确认支付");
    game.expect(activated);
    EXPECT_EQ(game.server().sent("Incarnate.Match").size(), 1u);
    EXPECT_EQ(record().isActivate, 1);
    EXPECT_FALSE(game.sees(giftRule));
    // The avatar that has gone out opens its board, not the gift that bought it.
    game.expectGone(activated);
    game.wait(300);
    game.tap(challengeEntry);
    game.wait(300);
    EXPECT_EQ(game.server().sent("Incarnate.GetChallengeRank").size(), 1u);
    EXPECT_FALSE(game.sees(giftRule));
    EXPECT_EQ(game.server().sent("Incarnate.CheckBuyState").size(), 2u) << "the refused check and the one that paid";
}

// The boxes of the account system that a purchase may meet stand over the host's ranking, not hidden under it.
TEST(AvatarChallenge, ARechargeLimitIsToldOverTheGiftBoxOnce) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 0);
    openHost(game, challengerDoor);
    // A limit of 1 is below the price of 30, so the first tap already meets it. The second tap
    // must not put another box on top of the first.
    gConfigure::tRechargeInfo().maxRecharge = 1;
    game.tap(challengeEntry);
    game.tap("¥ 30");
    game.expect("充值限额");
    game.tap("¥ 30");
    EXPECT_EQ(game.count("充值限额"), 1);
    const std::vector<std::string> texts = game.texts();
    EXPECT_LT(std::ranges::find(texts, "充值限额"), std::ranges::find(texts, giftRule)) << "it lies on top";
    game.tap("确  定");
    game.expectGone("充值限额");
    EXPECT_TRUE(game.sees(giftRule));
}

TEST(AvatarChallenge, TheRewardBoxFollowsTheResultAndTheRace) {
    // activityState 1 is a running race and 2 an ended one; state 1 is no win, 2 a reward to
    // claim, 3 a claimed one. With {1, 2} the box appears, but a tap on it gives the toast and
    // sends no claim. With {3, 1} the stamp stands in place of the box although the race still
    // runs.
    const struct {
        int state;
        int activityState;
        bool isBoxShown;
        bool isStampShown;
        const char* toast;
    } cases[] = {{1, 1, false, false, nullptr},
                 {1, 2, true, false, "挑战失败无法领取宝箱"},
                 {2, 2, true, false, nullptr},
                 {3, 1, false, true, nullptr}};
    for (const auto& [state, activityState, isBoxShown, isStampShown, toast] : cases) {
        Client game = Client::inMainCity();
        hostWith(game, {{"buttonType", 1}, {"state", 2}});
        openHost(game, challengerDoor);
        game.server().replyNext("Incarnate.GetChallengeRank", rankReply(state, activityState));
        game.tap(challengeEntry);
        game.expect(activityState == 1 ? "活动倒计时：00:00:00" : "活动结束倒计时：00:00:00");
        EXPECT_EQ(game.sees(rewardBox), isBoxShown) << state << activityState;
        EXPECT_EQ(game.sees("geted"), isStampShown) << state << activityState;
        EXPECT_TRUE(game.sees("暂无相关内容")) << "an empty ranking";
        if (toast) {
            game.tap(rewardBox);
            game.expect(toast);
            EXPECT_TRUE(game.server().sent("Incarnate.ReceiveChallengeReward").empty());
        }
    }
}

TEST(AvatarChallenge, TheBoardRefreshesOnceWhenItsCountdownRunsOut) {
    Client game = Client::inMainCity();
    hostWith(game, {{"buttonType", 1}, {"state", 2}});
    openHost(game, challengerDoor);
    // The 2 seconds run out within the 2500 ms, and the board asks again. The second reply arrives
    // with its countdown already at 0, and 3000 ms more show that this starts no further request:
    // two in total.
    game.server().replyNext("Incarnate.GetChallengeRank", rankReply(1, 1, {{"countdown", 2}}));
    game.tap(challengeEntry);
    game.expect("活动倒计时：00:00:02");
    game.server().replyNext("Incarnate.GetChallengeRank", rankReply(1, 2));
    game.wait(2500);
    game.expect("活动结束倒计时：00:00:00");
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Incarnate.GetChallengeRank").size(), 2u);
}

TEST(AvatarChallenge, TopPlacesNeedTheirWholeRecord) {
    Client game = Client::inMainCity();
    hostWith(game, {{"buttonType", 1}, {"state", 2}});
    openHost(game, challengerDoor);
    // rankTopInfo gives a top place just its headMark and roleId; the rest comes from the row with
    // the same roleId. The second row leaves out areaId, so 乙二 is drawn in the list alone, while
    // 甲一 is drawn twice.
    const Json rows = Json::array({{{"roleId", 1}, {"rank", 1}, {"name", "甲一"}, {"score", 9}, {"areaId", 3}},
                                   {{"roleId", 2}, {"rank", 2}, {"name", "乙二"}, {"score", 8}}});
    const Json tops = Json::array({{{"headMark", "1001"}, {"roleId", 1}}, {{"headMark", "1002"}, {"roleId", 2}}});
    game.server().replyNext("Incarnate.GetChallengeRank", rankReply(1, 1, {{"rankList", rows}, {"rankTopInfo", tops}}));
    game.tap(challengeEntry);
    game.expect("乙二");
    EXPECT_EQ(game.count("甲一"), 2) << "the list and the first place";
    EXPECT_EQ(game.count("乙二"), 1) << "the second place has no area";
}

TEST(AvatarChallenge, TheRuleBoxGrowsARowOfRewardsForEveryFiveBeyondTen) {
    for (const int count : {10, 12}) {
        Client game = Client::inMainCity();
        hostWith(game, {{"buttonType", 1}, {"state", 2}});
        openHost(game, challengerDoor);
        Json rewards = Json::array();
        for (int index = 1; index <= count; ++index) rewards.push(Json::array({2, index, 0, 1}));
        game.server().replyNext("Incarnate.GetChallengeRank", rankReply(1, 1, {{"rewards", rewards}}));
        game.tap(challengeEntry);
        game.tap("btn_rule_new_default");
        game.expect("本次挑战成功奖励");
        EXPECT_TRUE(game.sees("购买化身将派遣化身到与圣上君王等级匹配的逐鹿区服开启挑战，化身仅在本次活动中生效") ||
                    game.sees("购买化身将派遣化身到与圣上君王等级匹配的逐鹿"));
        // Rewards stand five to a row. Ten fill the two rows that fit a box 234 high; twelve need
        // a third row, which adds 105 and gives 339.
        EXPECT_EQ(game.locate("info_box10").height, count > 10 ? 339 : 234);
    }
}

TEST(AvatarChallenge, DefendersClaimTheirBoxesAndTheEntrysDotGoesWithTheLast) {
    Client game = Client::inMainCity();
    openHost(game, defenderDoor);
    game.expect("化身降临，前来挑战");
    EXPECT_EQ(game.count("red_dot"), 1);
    // The world's first challenger broke through this server's defence; two that it held off carry their boxes, the
    // rows kept to those that the frame shows at once.
    Count firstLevel = 0;
    int boxes = 0;
    game.server().editNext("Incarnate.GetIncarnateList", [&](Json& reply) {
        Json::Array& list = reply.edit("Body").edit("challengeList").editItems();
        // The first row becomes a lost defence with nothing to claim. As its state is now 0, the
        // loop below, which starts at this same row, does not add it a second time.
        list.front().set("resultState", 3).set("state", 0);
        firstLevel = list.front()["kingLv"].count();
        Json::Array kept = {list.front()};
        for (const Json& row : list)
            if (row["state"] == 2 && kept.size() < 3) kept.push_back(row);
        // kept begins with the lost row, so the limit of 3 leaves room for two boxes. They have to
        // be counted before kept is moved into the list.
        boxes = int(kept.size()) - 1;
        list = std::move(kept);
    });
    game.tap(defenceEntry);
    game.expect("以下圣上的化身降临挑战");
    EXPECT_TRUE(game.sees("君王等级：" + std::to_string(firstLevel)));
    ASSERT_EQ(boxes, 2) << "the world's server holds off two of them by now";
    EXPECT_EQ(game.count("avatar_challenge_defend_box"), 2);
    EXPECT_EQ(game.count("avatar_challenge_defend_fail"), 1);
    game.tapNth("avatar_challenge_defend_box", 1);
    dismissRewards(game);
    EXPECT_EQ(game.count("avatar_challenge_defend_box"), 1);
    EXPECT_EQ(game.count("red_dot"), 1) << "one box is left";
    game.tap("avatar_challenge_defend_box");
    dismissRewards(game);
    EXPECT_EQ(game.count("red_dot"), 0);
    EXPECT_EQ(game.server().sent("Incarnate.ReceiveDefendRewards").size(), 2u);
    game.tap("btn_close10");
    game.wait(100);
    EXPECT_FALSE(game.sees("以下圣上的化身降临挑战"));
}

TEST(AvatarChallenge, WithoutAnEntryKindThereIsNoButtonAndAnEmptyListAnEmptyScroll) {
    // A missing buttonType and 0 both mean no entry. 2 brings the defender's entry even behind the
    // challenger's door, so the block decides and not the door. The challengeList is empty
    // throughout, so the line announcing avatars stays away for 2 as well.
    for (const Json& kind : {Json(), Json(0), Json(2)}) {
        Client game = Client::inMainCity();
        Json block = {{"challengeList", Json::array()}};
        if (kind.exists()) block.set("buttonType", kind);
        hostWith(game, block);
        openHost(game, challengerDoor);
        EXPECT_FALSE(game.sees(challengeEntry));
        EXPECT_EQ(game.sees(defenceEntry), kind == Json(2));
        EXPECT_FALSE(game.sees("化身降临，前来挑战"));
        if (kind != Json(2)) continue;
        game.server().replyNext("Incarnate.GetIncarnateList", {{"challengeList", Json::array()}});
        game.tap(defenceEntry);
        game.expect("以下圣上的化身降临挑战");
        EXPECT_FALSE(game.sees("君王等级"));
    }
}

TEST(AvatarChallenge, AGiftWhoseReplyComesAfterThePlayerHasLeftStillChargesAndActivates) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    openHost(game, challengerDoor);
    const auto diamonds = roleRtUtils::getDiamondNum();
    game.tap(challengeEntry);
    game.expect(giftRule);
    // The reply is held from before the tap, and the 300 ms after the confirmation let the request
    // go out. It is then answered in the main city, so the charge and the activation must not
    // depend on the host's screen.
    const auto purchase = game.server().hold("Incarnate.Buy");
    game.tap("prop_small/diamond");
    game.tap("确认购买");
    game.wait(300);
    game.open(Scene::SCENE_MAIN_CITY);
    purchase.release();
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 2);
    EXPECT_EQ(record().isActivate, 1);
}

TEST(AvatarChallenge, AListThatComesAfterTheReturnToLoginLeavesTheScreensAfterItAlone) {
    for (const bool isLoggedInAgain : {false, true}) {
        SCOPED_TRACE(isLoggedInAgain ? "logged in again" : "at the login screen");
        Client game = Client::inMainCity();
        openHost(game, defenderDoor);
        const auto list = game.server().hold("Incarnate.GetIncarnateList");
        game.tap(defenceEntry);
        game.backToLogin();
        if (isLoggedInAgain) game.logIn();
        game.wait(300);
        // Taken once the login screen has settled, this count reveals objects that the late reply
        // might leave behind without showing the list's title. It is compared at the login screen
        // alone.
        const int objects = display::objectCount();
        list.release();
        game.wait(300);
        EXPECT_FALSE(game.sees("以下圣上的化身降临挑战") || game.sees("avatar_challenge_title_box"));
        if (isLoggedInAgain) continue;
        EXPECT_EQ(display::objectCount(), objects);
        game.tap("继续理政");
        EXPECT_TRUE(game.waitUntil([&] { return game.isIn(Scene::SCENE_MAIN_CITY); }));
    }
}

TEST(AvatarChallenge, AHostRankingThatComesAfterTheReturnToLoginOpensNothing) {
    for (const bool isLoggedInAgain : {false, true}) {
        SCOPED_TRACE(isLoggedInAgain ? "logged in again" : "at the login screen");
        Client game = Client::inMainCity();
        // The host's own ranking is held here, so the player is back at the login before the host
        // has anything to show. Neither the refresh button nor the entry may appear afterwards.
        const auto rank = game.server().hold("sprint.EnterBeautyRank");
        openDoor(game, "盛典", defenderDoor);
        game.backToLogin();
        if (isLoggedInAgain) game.logIn();
        game.wait(300);
        rank.release();
        game.wait(300);
        EXPECT_FALSE(game.sees(refresh) || game.sees(defenceEntry));
    }
}

/// Every command but the purchase fails to its caller after the pop-up, or at a `uiType` refusal; the purchase fails
/// by its pop-up alone. Each ends once.
TEST(AvatarChallenge, ThePurchaseAloneFailsByItsPopUpAndEveryCommandEndsOnce) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    openHost(game, challengerDoor);
    const struct {
        std::string cmd;
        std::function<void(Outcome<>)> send;
        bool isFailureShown;
    } requests[] = {
        {"Incarnate.Buy",
         [](Outcome<> outcome) { avatarChallengeModel::request_diamondBuyGift("incarnate_gift", 2, outcome); }, false},
        {"Incarnate.Match", [](Outcome<> outcome) { avatarChallengeModel::request_match(outcome); }, true},
    };
    for (const auto& [cmd, send, isFailureShown] : requests) {
        for (const Answer answer : everyAnswer) {
            SCOPED_TRACE(cmd + " answered " + std::to_string(static_cast<int>(answer)));
            // expectedEnds gives the usual counts, and two cases are then adjusted: a quiet
            // refusal of Incarnate.Match counts as one failure, and Incarnate.Buy expects none
            // whatever the answer, since its caller is not told of a failure.
            EndCounts expected = expectedEnds(answer);
            if (answer == Answer::refusedQuietly && isFailureShown) expected.failures = 1;
            if (!isFailureShown) expected.failures = 0;
            EXPECT_EQ(countEnds<>(game, cmd, answer, send), expected);
        }
    }
}
