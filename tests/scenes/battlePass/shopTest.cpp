/*
 * Buys packs in the shop behind the roulette and checks the request, the balance and the limit
 * line. Two paths run through it: a diamond pack opens a count box and sends Mall.Buy, a gold pack
 * asks for a confirm and sends Mall.Purchase. openShop queues a fixed list of packs before it
 * opens the shop; one test goes without it to use the server's own list. Balances are read before
 * a purchase, so a charge is checked as a difference.
 */
#include <gmock/gmock.h>

#include "modules/player/roleRtUtils.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

// fields win over the defaults, which is how 丙礼包 turns its state to 0. The name is also the
// productId, so a sent request can be matched by it.
Json pack(const std::string& name, Json fields) {
    return Json{{"productId", name}, {"giftName", name}, {"state", 1}}.merge(fields);
}

void openShop(Client& game) {
    // One pack for each case: 甲 has no limit (maxLimits 0), 乙 has used up its 1 of 1, 丙 is off
    // sale, 丁 is free to buy. giftType 1 costs gold by its price; 2 costs diamonds, here the same
    // number as its reuseId, 60 or 100. limitType 1 reads 每期, 2 reads 每日.
    const Json first = Json::array({
        pack("甲礼包", {{"giftType", 1}, {"price", 300}, {"maxLimits", 0}, {"limitType", 1}}),
        pack("乙礼包", {{"giftType", 2}, {"reuseId", 60}, {"curPurchaseNum", 1}, {"maxLimits", 1}, {"limitType", 2}}),
        pack(
            "丙礼包",
            {{"giftType", 1}, {"price", 400}, {"curPurchaseNum", 2}, {"maxLimits", 5}, {"limitType", 1}, {"state", 0}}),
        pack("丁礼包", {{"giftType", 2}, {"reuseId", 100}, {"maxLimits", 10}, {"limitType", 1}}),
    });
    const Json second = Json::array({pack("戊礼包", {{"giftType", 1}, {"price", 1}})});
    game.server().replyNext("Boisterous.Shopping",
                            Json::array({{{"Tag", "一"}, {"giftList", first}}, {{"Tag", "二"}, {"giftList", second}}}));
    game.open(Scene::SCENE_BATTLE_PASS);
    game.tap("转盘");
    game.tap("商店");
    game.expect("甲礼包");
}

}

TEST(BattlePassShop, OnlyTheFirstGroupShowsEachPackWithItsLimit) {
    Client game = Client::inMainCity();
    openShop(game);
    EXPECT_FALSE(game.sees("戊礼包"));
    EXPECT_TRUE(game.sees("每日限购：1/1"));
    EXPECT_TRUE(game.sees("每期限购：2/5")) << "a pack that is not on sale keeps its line";
    EXPECT_FALSE(game.sees("400")) << "but has no button";
    EXPECT_FALSE(game.sees("每期限购：0/0")) << "a pack without a limit has no line";
    // The button is there, but 1 of 1 is bought, so the tap must not open the count box.
    game.tap("60");
    EXPECT_FALSE(game.sees("确认购买")) << "its limit is reached";
}

TEST(BattlePassShop, DiamondPacksAreBoughtByTheCountChosenAndCostThatMany) {
    Client game = Client::inMainCity();
    openShop(game);
    const Count diamonds = roleRtUtils::getDiamondNum();
    game.server().replyNext("Mall.Buy", {{"rewards", Json::array({{2, 1, 0, 3}})}});
    game.tap("100");
    // The count starts at 1, so two taps on plus make 3, and 3 times 100 diamonds are 300.
    game.tap("kit/plus");
    game.tap("kit/plus");
    game.tap("确认购买");
    dismissRewards(game);
    const Json sent = game.server().lastSent("Mall.Buy");
    EXPECT_EQ(sent["buyCount"], 3);
    EXPECT_EQ(sent["serviceType"], 144);
    EXPECT_EQ(sent["productId"], "丁礼包");
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 300);
    EXPECT_TRUE(game.sees("每期限购：3/10"));
}

TEST(BattlePassShop, AGoldPackAsksFirstAndCostsItsPrice) {
    Client game = Client::inMainCity();
    openShop(game);
    const Count gold = roleRtUtils::getGoldNum();
    game.server().replyNext("Mall.Purchase", {{"rewards", Json::array({{2, 1, 0, 1}})}});
    game.tap("300");
    game.expect("是否花费300元宝，购买1个甲礼包？");
    game.tap("确  定");
    dismissRewards(game);
    const Json sent = game.server().lastSent("Mall.Purchase");
    EXPECT_EQ(sent["storeType"], 144);
    EXPECT_EQ(sent["UserGuid"], roleRtUtils::getRoleGuid());
    // Neither the request nor the reply carries the price, so the 300 taken off below comes from
    // the pack.
    EXPECT_FALSE(sent.has("price"));
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 300);
}

TEST(BattlePassShop, TheStandInSellsThePacksOfItsDesign) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_BATTLE_PASS);
    game.tap("转盘");
    game.tap("商店");
    game.expect("每期限购：0/10");
    const Count diamonds = roleRtUtils::getDiamondNum();
    game.tapNear("100", "每期限购：0/10");
    game.tap("确认购买");
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 100);
    EXPECT_TRUE(game.sees("每期限购：1/10"));
    game.tap("kit/close");
    game.tap("商店");
    game.expect("每期限购：1/10");  // the server kept the count
}

TEST(BattlePassShop, ADiamondPackWhoseReplyComesAfterThePlayerHasLeftStillCharges) {
    Client game = Client::inMainCity();
    openShop(game);
    const Count diamonds = roleRtUtils::getDiamondNum();
    // Keeps the reply back until answer is called, here after the scene has changed. The charge
    // must not depend on the shop's view still being there: 2 times 100 are taken off.
    const auto purchase = game.server().hold("Mall.Buy");
    game.tap("100");
    game.tap("kit/plus");
    game.tap("确认购买");
    game.wait(300);
    game.open(Scene::SCENE_MAIN_CITY);
    purchase.answer({{"rewards", Json::array({{2, 1, 0, 2}})}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 200);
}

TEST(BattlePassShop, AGoldBoxConfirmedAfterTheShopHasGoneDoesNothing) {
    // The box stands above every scene, so it outlives the pack that opened it; a confirm then reaches nothing.
    for (const bool isPushed : {false, true}) {
        SCOPED_TRACE(isPushed ? "the player goes on to another activity" : "the game is sent back to the main city");
        Client game = Client::inMainCity();
        openShop(game);
        const Count gold = roleRtUtils::getGoldNum();
        game.tap("300");
        game.expect("是否花费300元宝，购买1个甲礼包？");
        if (isPushed)
            game.open(Scene::SCENE_COLLECT_LAUD);
        else
            game.open(Scene::SCENE_MAIN_CITY);
        // A confirm before this could still meet the shop. 乙礼包 is the sign to watch, since the
        // box's own question names 甲礼包.
        game.expectGone("乙礼包");
        game.tap("确  定");
        game.wait(300);
        EXPECT_TRUE(game.server().sent("Mall.Purchase").empty());
        EXPECT_EQ(roleRtUtils::getGoldNum(), gold);
    }
}
