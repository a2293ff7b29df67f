/*
 * Drives the desert shop through the test client: server replies are queued by request name, the
 * shop is opened, buttons are tapped, and the texts shown, the requests sent and the player's
 * stored amounts are compared. openShop queues the two replies that the scene takes on entry. The
 * score tab is filled from entry, the zombie tab from zombieRow, whose rows are put into `rt`
 * before the shop opens. One test also calls the price functions directly with counts near the
 * ends of the range.
 */
#include <gmock/gmock.h>

#include <limits>

#include "launch/rt.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/desertDungeon/shop/model.hpp"
#include "store/desert.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto exchangeButton = "兑  换";
constexpr auto scoreTab = "沙漠宝藏";
constexpr auto zombieTab = "僵尸战争";
constexpr auto soldOutStamp = "stamp/exchanged";
constexpr int zombieItem = 237;

// The award's last number is the pieces per exchange, so n exchanges add 2n to the store. `hasBuy`
// tells how far the purchases have moved along `tiers`. The price id 66 has to come back as
// `costType` in the request.
Json entry(int id, Count limit, Count hasBuy, std::vector<Count> tiers) {
    return {{"id", id},
            {"award", {2, zombieItem, 0, 2}},
            {"limit", limit},
            {"hasBuy", hasBuy},
            {"prices", {{{"id", 66}, {"dangWei", Json(tiers)}}}}};
}

void openShop(Client& game, const Json& mall, const Json& zombie = {{"CurlZombieIntegral", 0}}) {
    game.server().replyNext("Desert.ZombieEnter", zombie);
    game.server().replyNext("DesertBoss.Mall", mall);
    game.open(desertShopPath);
    game.expect("兑换商城");
}

Json zombieRow(Count integral, Count limitTimes) {
    return {{"propsID", zombieItem}, {"propsType", "item"}, {"integral", integral}, {"limitTimes", limitTimes}};
}

}

// One of 5 is bought, so the next costs the second tier, 20, and 4 remain. Three cost 20 + 30 + 30
// = 80. The slider's end is the limit left, not what the score pays: a fourth would make 110, more
// than the 100 held.
TEST(DesertShop, PricesFollowTheTiersAndTheLastRepeats) {
    Client game = Client::inMainCity();
    openShop(game, {{"myScore", 100}, {"curShopPropList", {entry(7, 5, 1, {10, 20, 30})}}});
    game.expect("沙漠积分 : 100");
    EXPECT_TRUE(game.sees("消耗:20积分"));
    EXPECT_FALSE(game.sees(zombieTab)) << "no points, no zombie tab";
    game.tap(exchangeButton);
    game.expect("兑换道具");
    game.tap("plus");
    game.tap("plus");
    game.expect("数量：3/4");
    EXPECT_TRUE(game.sees("80"));

    const auto before = propMod::getPropNumber(zombieItem).value_or(0);
    game.server().replyNext("DesertBoss.Exchange", Json::object());
    game.tap("确  定");
    const Json sent = game.server().lastSent("DesertBoss.Exchange");
    EXPECT_EQ(sent["id"], 7);
    EXPECT_EQ(sent["costType"], 66);
    EXPECT_EQ(sent["num"], 3);
    dismissRewards(game);
    EXPECT_EQ(propMod::getPropNumber(zombieItem).value_or(0), before + 6);
    game.expect("沙漠积分 : 20");
    EXPECT_TRUE(game.sees("消耗:30积分"));
}

TEST(DesertShop, AnExchangeAnsweredAfterThePlayerHasLeftStillDelivers) {
    Client game = Client::inMainCity();
    openShop(game, {{"myScore", 100}, {"curShopPropList", {entry(7, 5, 1, {10, 20, 30})}}});
    game.tap(exchangeButton);
    game.expect("兑换道具");
    const auto before = propMod::getPropNumber(zombieItem).value_or(0);
    const auto reply = game.server().hold("DesertBoss.Exchange");
    game.tap("确  定");
    // The request must be out before the scene is left, or the late answer would prove nothing.
    ASSERT_TRUE(reply.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    reply.answer(Json::object());
    EXPECT_EQ(propMod::getPropNumber(zombieItem).value_or(0), before + 2);
}

TEST(DesertShop, TooLittleScoreOrNoneLeftRefusesTheExchange) {
    Client game = Client::inMainCity();
    openShop(game, {{"myScore", 15}, {"curShopPropList", {entry(1, 3, 0, {20}), entry(2, 2, 2, {5})}}});
    EXPECT_EQ(game.count(exchangeButton), 1) << "the sold-out card has none";
    EXPECT_EQ(game.count(soldOutStamp), 1);
    game.tap(exchangeButton);
    game.expect("积分不足");
    EXPECT_FALSE(game.sees("兑换道具"));
}

TEST(DesertShop, ZombiePricesGrowByATenthAndTheSliderStopsAtWhatThePointsPay) {
    Client game = Client::inMainCity();
    rt->integralExchange = Json::array({zombieRow(100, 5)});
    // Two are bought already, so the third costs 100 x 1.1 x 1.1 = 121 and the fourth 133,
    // together 254. A fifth at 146 would make 400, above the 300 points, so the slider ends at 2
    // although the limit would leave 3.
    openShop(game, {{"myScore", 0}}, {{"CurlZombieIntegral", 300}, {"UserExchange", {{zombieItem, 2}}}});
    game.tap(zombieTab);
    game.expect("我的积分 : 300");
    EXPECT_TRUE(game.sees("消耗:121积分"));
    game.tap(exchangeButton);
    game.expect("数量：1/2");
    game.tap("plus");
    game.expect("254");
    game.tap("确  定");
    const Json sent = game.server().lastSent("Desert.ZombieExchange");
    EXPECT_EQ(sent["Integral"], 254);
    EXPECT_EQ(sent["Num"], 2);
    EXPECT_EQ(sent["PropsID"], zombieItem);
}

TEST(DesertShop, AWildLimitOrFreeZombieRowOpensItsBoxAtOnce) {
    Client game = Client::inMainCity();
    rt->integralExchange = Json::array({zombieRow(0, 0)});
    openShop(game, {{"myScore", 0}}, {{"CurlZombieIntegral", 300}, {"UserExchange", Json::array()}});
    game.tap(zombieTab);
    game.tap(exchangeButton);
    game.expect("数量：1/9223372036854775807");

    using desertDungeon::shop::getBuyNeed;
    constexpr Count wild = 1'000'000'000'000'000'000;
    // The second row is 10 + 20 and then 30 for each of the rest, far too many to add one by one.
    // The third would pass the range of Count and stops at its maximum. A negative `hasBuy` pays
    // the first tier, 3 x 10, one beyond the tiers pays the last, 2 x 30, and a negative count
    // costs nothing.
    const struct {
        Count hasBuy, count, cost;
    } needs[] = {{1, 3, 80},
                 {0, wild / 100, 30 + (wild / 100 - 2) * 30},
                 {0, wild, std::numeric_limits<Count>::max()},
                 {-wild, 3, 30},
                 {wild, 2, 60},
                 {0, -1, 0}};
    for (const auto& [hasBuy, count, cost] : needs) {
        EXPECT_EQ(getBuyNeed({10, 20, 30}, hasBuy, count), cost) << hasBuy << " " << count;
    }
    EXPECT_EQ(desertDungeon::shop::getNeedExchange(0, 0, wild), 0);
    EXPECT_EQ(desertDungeon::shop::getIntegralCanExchange(100, wild, wild, wild), 0) << "past the range costs its end";
}

TEST(DesertShop, ASwitchOfTabsKeepsTheZombieCountsOfTheLastExchange) {
    Client game = Client::inMainCity();
    // With this switch at 0 a tap on the exchange button sends one exchange at once, without the
    // quantity box.
    game.setSwitch("onKeyExchangeOpen", 0);
    rt->integralExchange = Json::array({zombieRow(100, 5)});
    openShop(game, {{"myScore", 0}}, {{"CurlZombieIntegral", 1000}, {"UserExchange", Json::array()}});
    game.tap(zombieTab);
    game.server().replyNext("Desert.ZombieExchange", Json::object());
    game.tap(exchangeButton);
    EXPECT_EQ(game.server().lastSent("Desert.ZombieExchange")["Num"], 1);
    EXPECT_EQ(game.server().lastSent("Desert.ZombieExchange")["Integral"], 100);
    game.expect("共消耗100积分");
    dismissRewards(game, "共消耗100积分");

    // The score tab asks for its mall again, but no second zombie reply is queued: the 900 points
    // and the price of 110 must come from what the exchange left in the store.
    game.server().replyNext("DesertBoss.Mall", {{"myScore", 0}});
    game.tap(scoreTab);
    game.tap(zombieTab);
    game.expect("我的积分 : 900");
    EXPECT_TRUE(game.sees("消耗:110积分"));
    EXPECT_EQ(gConfigure::bossExchange()["pop237"], 1);
}

TEST(DesertShop, AZombieExchangeAnsweredAfterThePlayerHasLeftStillDeliversAndCharges) {
    Client game = Client::inMainCity();
    game.setSwitch("onKeyExchangeOpen", 0);
    rt->integralExchange = Json::array({zombieRow(100, 5)});
    openShop(game, {{"myScore", 0}}, {{"CurlZombieIntegral", 1000}, {"UserExchange", Json::array()}});
    game.tap(zombieTab);
    const auto before = propMod::getPropNumber(zombieItem).value_or(0);
    const auto reply = game.server().hold("Desert.ZombieExchange");
    game.tap(exchangeButton);
    ASSERT_TRUE(reply.isWaiting());
    game.open(Scene::SCENE_MAIN_CITY);
    reply.answer(Json::object());
    // A zombie exchange gives 1 piece, unlike the 2 of the score tab's entry.
    EXPECT_EQ(propMod::getPropNumber(zombieItem).value_or(0), before + 1);
    EXPECT_EQ(gConfigure::worldBoss().integral, 900);
    EXPECT_EQ(gConfigure::bossExchange()["pop237"], 1);
}

TEST(DesertShop, AFailedZombieEntryGoesBackToTheHubOnceConfirmed) {
    Client game = Client::inMainCity();
    game.server().refuseNext("Desert.ZombieEnter", "活动未开启");
    game.open(desertShopPath);
    game.expect("活动未开启");
    game.tap("确  定");
    game.wait(500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}
