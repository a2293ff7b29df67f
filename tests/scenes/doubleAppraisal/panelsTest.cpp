/*
 * Drives the double appraisal hub and its reward, shop, rank and lucky pool panels through the
 * player's taps, and checks the screen, the commands sent and what the player then holds. A test
 * starts a new client in the main city, arms or holds the reply to a command, and only then makes
 * the tap that sends it. A command with no reply armed is answered by the server behind the
 * client, whose world some tests also change directly. The hub's own data mostly comes from one
 * default Enter body, of which a test changes only the fields it is about.
 */
#include <gtest/gtest.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "server/dispatch.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto enterCmd = "DoubleAppraisal.Enter";
constexpr auto closeButton = "kit/close";

/// A captain alone in a team that appraises.
Json appraising(const Json& changes = {}) {
    Json body = {
        {"state", 2},
        {"cdTime", 5000},
        {"timeState", 2},
        {"appraisalState", 1},
        {"teamName", "金玉"},
        {"todayChapter", 3},
        {"luckPoolDailyBeginedOn", 0},
        {"teamList", Json::array({{{"userId", "5"}, {"name", "顾清辞"}, {"isMy", true}, {"isCaptain", true}}})}};
    // The changes go over the defaults, so a test names only what differs, such as appraisalState
    // 0 for the roster view instead of the view with btn_appraisal.
    return body.merge(changes);
}

void openHub(Client& game, const Json& body = appraising()) {
    // The reply is armed before the scene opens, because opening it is what sends Enter.
    game.server().replyNext(enterCmd, body);
    game.open(Scene::SCENE_DOUBLEAPPRAISAL);
    game.expect("今日关卡");
}

/// The player joins a team in the stand-in, whose captain shares a pack of keys with him as he joins.
void joinTeamThatSharesKeys(Client& game) {
    server::World& world = game.server().world();
    // The player's session is the one whose key equals latestPlayerKey. The join runs directly on
    // the world, so the client sends nothing for it and sees its effect only in what it asks for
    // later.
    for (const auto& [session, key] : world.sessions)
        if (key == world.latestPlayerKey)
            server::execute(world, {{"cmd", "DoubleAppraisal.RandomJoin"}, {"Session", session}});
}

/// A suit of two gems, held `first` and `second` times, with steps of one, two and three suits.
Json oneSuit(Count first, Count second) {
    // The reply below carries no held counts. The panel works out the suits from these numbers, so
    // gems held 3 and 2 times make two whole suits.
    propMod::setPropNumber(262, first);
    propMod::setPropNumber(263, second);
    Json steps = Json::array();
    for (int need = 1; need <= 3; ++need) {
        steps.push({{"title", "集齐" + std::to_string(need) + "套"},
                    {"needCount", need},
                    {"rewards", Json::array({{1, 4, 0, 10}})},
                    {"isGet", false}});
    }
    return {
        {"scoreRewardData", {{"state", 0}, {"list", Json::array()}}},
        {"suitData",
         {{"suitAchievementList",
           Json::array(
               {{{"suitId", 90}, {"needSuitProp", Json::array({{2, 262, 0, 1}, {2, 263, 0, 1}})}, {"list", steps}}})},
          {"suitRuleData", Json::array()}}}};
}

}

TEST(AppraisalRewards, TheSuitCountIsTheFewestGemAndGatesTheSteps) {
    Client game = Client::inMainCity();
    openHub(game);
    game.server().replyNext("DoubleAppraisal.EnterReward", oneSuit(3, 2));
    game.tap("btn_activity_award_new");
    game.expect("活动奖励");
    game.tap("套装成就");
    game.expect("集齐3套(2/3)");
    // tapNth counts from 1, so this is the button of the step that needs three suits. With 2/3
    // reached, the tap must send nothing.
    game.tapNth("领 取", 3);
    EXPECT_TRUE(game.server().sent("DoubleAppraisal.GetAchievementReward").empty());
    // The server pays the steps of the suit that it showed.
    game.server().replyNext("DoubleAppraisal.GetAchievementReward", {{"rewards", Json::array({{1, 4, 0, 10}})}});
    game.server().replyNext("DoubleAppraisal.OneKeyAwardAchievement", {{"rewards", Json::array({{1, 4, 0, 10}})}});
    // The step of two suits is just reached, and the claim names it by its needCount as
    // curProgress.
    game.tapNth("领 取", 2);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.GetAchievementReward")["curProgress"], 2);
    dismissRewards(game);
    game.tap("一键领取");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.OneKeyAwardAchievement")["suitId"], 90);
    dismissRewards(game);
    // The single claim took step two and the one-key claim the remaining step one. Step three
    // stays out of reach, hence two stamps and not three.
    EXPECT_EQ(game.count("stamp/geted"), 2);
}

TEST(AppraisalRewards, ClosingClearsTheHubDotOnceNothingIsLeft) {
    Client game = Client::inMainCity();
    openHub(game, appraising({{"rewardRedPoint", true}}));
    // With no gems held no suit step can be claimed, so the score reward, put to state 1 below, is
    // the only thing left to take.
    Json rewards = oneSuit(0, 0);
    rewards.edit("scoreRewardData").set("state", 1);
    game.server().replyNext("DoubleAppraisal.EnterReward", rewards);
    game.server().replyNext("DoubleAppraisal.Award", {{"rewards", Json::array({{1, 4, 0, 300}})}});
    game.tap("btn_activity_award_new");
    game.expect("个人排名");
    game.tap("领 取");
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.Award")["type"], 1);
    game.expect("stamp/geted");
    game.tap(closeButton);
    // Waits until the panel has closed, so that the dots are counted on the hub alone.
    game.expectGone("活动奖励");
    EXPECT_EQ(game.count("dot"), 0);
}

TEST(AppraisalShop, KeysOpenOnPageTwoAndAGoldPackIsPaidOnTheClient) {
    Client game = Client::inMainCity();
    game.server().replyNext(enterCmd, appraising());
    // The instruct parameter opens the shop along with the scene, on the page of keys, so no tap
    // on btn_shop is needed. openHub passes no parameters and can't be used here.
    game.open(Scene::SCENE_DOUBLEAPPRAISAL, HostParams{{{"instruct", "enterKeysShop"}}});
    game.expect("每日限购: 0/99");
    // Read before the purchase: the pack's caption is its price, so 50 gold must be gone
    // afterwards, while the daily limit moves from 0/99 to 1/99.
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("50");
    dismissRewards(game);
    game.expect("每日限购: 1/99");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 50);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.goldBuyGifts")["buyNum"], 1);
}

TEST(AppraisalShop, AShortGemListDrawsTheBoxesThatExist) {
    Client game = Client::inMainCity();
    openHub(game);
    // The server's own reply is cut on its way to the client. Only the first shop page loses
    // boxes, down to two, and the page must then draw two limits without reaching for a third box.
    game.server().editNext("DoubleAppraisal.EnterShop", [](Json& reply) {
        Json& boxes = reply.edit("Body").edit("shopData").editItems()[0].edit("giftData");
        boxes.editItems().resize(2);
    });
    game.tap("btn_shop");
    game.expect("宝石商店");
    EXPECT_EQ(game.count("限购"), 2);
}

TEST(AppraisalShop, ATeammateGiftWhoseReplyComesAfterThePlayerHasLeftStillArrives) {
    Client game = Client::inMainCity();
    joinTeamThatSharesKeys(game);
    openHub(game);
    // The prop count is optional, so a player without a number for the keys is taken to hold 0.
    const Count keysBefore = propMod::getPropNumber(303).value_or(0);
    game.tap("btn_shop");
    game.tap("队友赠送");
    game.expect("今日 ");
    // Holding the reply keeps the claim open while the player leaves. The two keys must be
    // credited although the shop that asked for them is gone by the time of release.
    const auto claim = game.server().hold("DoubleAppraisal.GetTeamateRewards");
    game.tap("领 取");
    game.open(Scene::SCENE_MAIN_CITY);
    claim.release();
    EXPECT_EQ(propMod::getPropNumber(303).value_or(0), keysBefore + 2);
}

TEST(AppraisalShop, ATeammateGiftIsTakenOnceAndClosingReEnters) {
    Client game = Client::inMainCity();
    joinTeamThatSharesKeys(game);
    openHub(game);
    const Count keysBefore = propMod::getPropNumber(303).value_or(0);
    game.tap("btn_shop");
    game.tap("队友赠送");
    game.expect("今日 ");
    game.tap("领 取");
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.GetTeamateRewards")["id"], "51");
    EXPECT_EQ(propMod::getPropNumber(303).value_or(0), keysBefore + 2);
    EXPECT_EQ(game.count("stamp/geted"), 1);
    // Clears the log, so that the Enter sent by openHub isn't counted. The one found below comes
    // from closing the shop.
    game.server().forgetSent();
    game.tap(closeButton);
    game.expectGone("宝石商店");
    EXPECT_EQ(game.server().sent(enterCmd).size(), 1U);
}

TEST(AppraisalHubView, ALoneCaptainPollsEveryFiveSeconds) {
    Client game = Client::inMainCity();
    // The reply is held and answered by hand to fix the moment from which the five seconds run.
    // The two waits, 4800 and 200 ms, add up to exactly 5000.
    const auto reply = game.server().hold(enterCmd);
    game.open(Scene::SCENE_DOUBLEAPPRAISAL);
    reply.answer(appraising());
    game.expect("今日关卡");
    game.wait(4800);
    EXPECT_TRUE(game.server().sent("DoubleAppraisal.QueryTeamList").empty());
    game.wait(200);
    EXPECT_EQ(game.server().sent("DoubleAppraisal.QueryTeamList").size(), 1U);
}

TEST(AppraisalHubView, ALoneCaptainsPollAsksNothingWhileARefusalsPopUpWaits) {
    Client game = Client::inMainCity();
    openHub(game);
    game.expect("今日关卡");
    game.server().refuseNext("DoubleAppraisal.QueryTeamList", "队伍信息获取失败");
    // The limit of 5500 ms leaves room for the first poll, which comes only after five seconds.
    game.expect("队伍信息获取失败", 5500);
    // Twelve poll periods pass with the pop-up open, and the count must stay at the one refused
    // request.
    game.wait(60'000);
    EXPECT_EQ(game.server().sent("DoubleAppraisal.QueryTeamList").size(), 1U);
    game.tap("确  定");
    // Polling goes on once the pop-up is confirmed: 5100 ms hold one period, so exactly one more
    // request is due.
    game.wait(5'100);
    EXPECT_EQ(game.server().sent("DoubleAppraisal.QueryTeamList").size(), 2U);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DOUBLEAPPRAISAL));
}

TEST(AppraisalHubView, TheBoardOpensASecondAfterTheDoorBegins) {
    // From the roster view the door waits for the view's 200 ms fade.
    const struct {
        int appraisalState;
        const char* control;
        Millis opensAfter;
    } cases[] = {{1, "btn_appraisal", 1000}, {0, "开始鉴宝", 1200}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.control);
        Client game = Client::inMainCity();
        game.server().replyNext(enterCmd, appraising({{"appraisalState", given.appraisalState}}));
        game.open(Scene::SCENE_DOUBLEAPPRAISAL);
        game.expect(given.control);
        // The reply is held until just after the tap, so that the delay is measured from a known
        // moment.
        const auto reply = game.server().hold("DoubleAppraisal.EnterAttic");
        game.tap(given.control);
        reply.answer({{"chapter", 3}});
        // Looks 100 ms before and 100 ms after the due time: at 900 and 1100 ms for the first
        // case, at 1100 and 1300 ms for the roster view.
        game.wait(given.opensAfter - 100);
        EXPECT_NE(sceneManager::currentSceneName(), doubleAppraisalBoardPath);
        game.wait(200);
        EXPECT_EQ(sceneManager::currentSceneName(), doubleAppraisalBoardPath);
    }
}

TEST(AppraisalHubView, TheLuckyPoolBoxCountsToItsOpening) {
    Client game = Client::inMainCity();
    // The opening time is given in minutes of the day: 1230 = 20 x 60 + 30, shown as 20:30.
    openHub(game, appraising({{"luckPoolDailyBeginedOn", 1230}}));
    game.expect("20:30 开启");
    game.server().replyNext("DoubleAppraisal.EnterLuckPool", {{"state", 1}, {"cdTime", 0}, {"vipList", Json::array()}});
    game.tap("btn_luckpool");
    game.expect("(开始倒计时：00:00:00)");
    game.expect("今日尚无队伍获得贵宾卡");
}

TEST(AppraisalHubView, TheRankShowsTwoPagesWithTheLineOnTheChosenOne) {
    Client game = Client::inMainCity();
    openHub(game);
    // A seasonChoice of 1 places the player on the second page. The first therefore says that he
    // takes no part in it, and only the second shows his own rank.
    game.server().editNext("DoubleAppraisal.EnterRank",
                           [](Json& reply) { reply.edit("Body").set("seasonChoice", 1).set("myRank", 5); });
    game.tap("btn_rank");
    game.expect("圣上未参与此榜单");
    game.tap("第二榜单");
    game.expectGone("圣上未参与此榜单");
    game.expect("个人排名：");
}

TEST(AppraisalHubView, ARenameAfterTheFreeOneCostsGold) {
    Client game = Client::inMainCity();
    openHub(game, appraising({{"isModifyTeamName", true}, {"modifyTeamNameGold", 100}}));
    const Count goldBefore = roleRtUtils::getGoldNum();
    // The reply carries no data, so the name shown and the 100 gold taken are the client's own
    // work after the request succeeds.
    game.server().replyNext("DoubleAppraisal.Rename", {});
    game.tap("edit1");
    game.expect("花费：");
    game.tap("5个中文字内");
    // The space inside the typed name is dropped: both the hub and the request have the two
    // characters joined.
    game.type("玉 堂");
    game.press("enter");
    game.tap("确");
    game.expect("玉堂");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.Rename")["teamName"], "玉堂");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);
}

TEST(AppraisalShop, AGemBoxBoughtWithDiamondsIsDeliveredAtOnce) {
    Client game = Client::inMainCity();
    // The switch chooses how a box is paid for: 1 for diamonds, 0 for money. It is set before the
    // hub and the shop are opened.
    game.setSwitch("diamondRecharge", 1);
    openHub(game);
    // Either of the first two boxes: each gives one gem of its colour for sure.
    const auto sureGems = [] {
        return propMod::getPropNumber(262).value_or(0) + propMod::getPropNumber(268).value_or(0);
    };
    const Count gemsBefore = sureGems();
    game.tap("btn_shop");
    game.expect("0/5");
    // The buy button stands to the right of its box's limit; its caption is the bare price.
    const Point limit = game.locate("0/5").center();
    game.tap(Point{limit.x + 520, limit.y + 70});
    game.expect("确认购买");
    game.tap("确认购买");
    dismissRewards(game);
    EXPECT_EQ(game.server().sent("DoubleAppraisal.BuyPackage").size(), 1U);
    EXPECT_EQ(sureGems(), gemsBefore + 1);
    game.expect("1/5");
    // A box paid with diamonds is opened by the purchase itself, so no claim button may remain.
    EXPECT_FALSE(game.sees("领 取"));
}

TEST(AppraisalShop, AGemBoxBoughtWithMoneyIsCheckedPaidAndThenOpened) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 0);
    openHub(game);
    game.tap("btn_shop");
    game.expect("0/5");
    game.tapNth("¥", 1);
    game.tap("确认支付");
    game.expect("领 取");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.ShopCheckBuy")["id"], "2");
    // The limit counts the box at payment, before it is opened. The gems come only with the claim
    // below, which sends the same id as the check did.
    game.expect("1/5");
    game.tap("领 取");
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.OpenBlindBox")["id"], "2");
    EXPECT_FALSE(game.sees("领 取"));
}

TEST(AppraisalShop, OnlyAPaidOrderBuysABoxForMoney) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 0);
    openHub(game);
    // The shop is asked for again on opening, so what it shows after this comes from the server
    // and not from what the panel remembered.
    const auto reopenShop = [&game] {
        game.tap(closeButton);
        game.expect("今日关卡");
        game.tap("btn_shop");
    };
    game.tap("btn_shop");
    game.expect("0/5");
    game.tapNth("¥", 1);
    // A cancelled payment must leave nothing behind: after reopening, the limit is still 0/5 and
    // there is no box to claim.
    game.tap("取消支付");
    reopenShop();
    game.expect("0/5");
    EXPECT_FALSE(game.sees("领 取"));
    game.tapNth("¥", 1);
    game.tap("确认支付");
    game.expect("领 取");
    // A box that was paid for but not claimed must survive closing the shop, with its limit
    // counted and its claim button still there.
    reopenShop();
    game.expect("1/5");
    EXPECT_TRUE(game.sees("领 取"));
}
