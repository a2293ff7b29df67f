/*
 * Tests the gift store by buying with gold, diamonds and money, and by feeding it scripted packs.
 * Balances are read before a purchase and compared afterwards, and the requests sent show whether
 * the server was asked at all. Other tests cover leaving during a purchase, a failed entry, and a
 * pack with far more contents than fit on the screen.
 */
#include <gtest/gtest.h>

#include "engine/display/inspect.hpp"
#include "engine/widgets/scrollView.hpp"
#include "modules/navigation/params/commonStore.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto store = Scene::OVERLAY_COMMON_STORE;

// Wraps a pack in the smallest store that can be shown: one tab with that pack alone.
Json onePack(const Json& pack) {
    return {{"shopList", Json::array({{{"Tag", "甲"}, {"giftList", Json::array({pack})}}})}};
}

}

TEST(GiftStore, PacksForGoldDiamondsAndMoneyStayBoughtAcrossATabSwitch) {
    Client game = Client::inMainCity();
    const auto gold = roleRtUtils::getGoldNum();
    const auto diamonds = roleRtUtils::getDiamondNum();
    game.tap("活动商店");
    game.tapNear("prop_small/gold", "每期限购：0/1");
    game.expect("是否花费2000元宝");
    game.tap("确");
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 2000);

    game.tap("钻石专区");
    game.tapNear("prop_small/diamond", "每日限购：0/5");
    // One tap raises the amount from one to two, which is why the limit then reads 2/5 and 120
    // diamonds are gone.
    game.tap("plus");
    game.tap("确认购买");
    dismissRewards(game);
    game.expect("每日限购：2/5");
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 120);
    EXPECT_EQ(game.server().lastSent("Mall.Buy")["serviceType"], 1);

    game.tap("超值特惠");
    game.tap("¥ 6");
    game.tap("确认支付");
    game.expect("领  取");
    // Leaving the tab and coming back must not reset a purchase: the gold pack still reads 1/1 and
    // a tap no longer asks for the price.
    game.tap("元宝专区");
    game.tapNear("prop_small/gold", "每期限购：1/1");
    EXPECT_FALSE(game.sees("是否花费"));
    game.tap("超值特惠");
    game.tap("领  取");
    dismissRewards(game);
    game.tap("¥ 6");
    // The second tap on the money pack comes after its reward was claimed and must not start
    // another payment, so the request count stays at one.
    EXPECT_EQ(game.server().sent("Mall.Examine").size(), 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 2000 + 120 + 120);
}

TEST(GiftStore, TheOptionsAndThePackDecideWhatCanBeBought) {
    const Json usedUp = {{"giftType", 2}, {"state", 1}, {"reuseId", 77}, {"curPurchaseNum", 20}};
    const struct {
        CommonStoreParams params;
        // By default a used-up pack cannot be bought. isUnlimited lifts that limit, but forceGray
        // wins when both are set.
        bool isOffered;
    } cases[] = {{{}, false}, {{.isUnlimited = true, .forceGray = true}, false}, {{.isUnlimited = true}, true}};
    Client game = Client::inMainCity();
    // A pack without a giftType shows no price, claim button or limit, even though it has a price.
    game.server().replyNext("Mall.Enter", onePack({{"price", 77}}));
    game.open(store);
    EXPECT_FALSE(game.sees("77") || game.sees("领  取") || game.sees("限购"));

    for (const auto& [params, isOffered] : cases) {
        game.server().replyNext("Mall.Enter", onePack(usedUp));
        game.open(store, params);
        game.tap("77");
        EXPECT_EQ(game.sees("确认购买"), isOffered);
    }
}

TEST(GiftStore, APurchaseIsSettledEvenWhenThePlayerHasLeft) {
    Client game = Client::inMainCity();
    const auto gold = roleRtUtils::getGoldNum();
    game.setSwitch("diamondRecharge", 0);
    game.open(store);
    // The hold has to be in place before the tap. The overlay is then hidden while the reply is
    // pending, and the 100 gold must still be taken once it is released.
    const auto reply = game.server().hold("Mall.Purchase");
    game.tapNear("prop_small/gold", "每日限购");
    game.tap("确");
    convertMod::hideOverlay();
    reply.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 100);
}

TEST(GiftStore, AFailedEntryClosesItOnce) {
    // A refusal closes the store under its pop-up, a lost connection once its pop-up is read; the other never
    // closes it again.
    for (const bool isRefused : {true, false}) {
        Client game = Client::inMainCity();
        int closings = 0;
        if (isRefused) {
            game.server().refuseNext("Mall.Enter", "商店未开启");
        } else {
            game.server().dropNext("Mall.Enter");
        }
        game.open(store, CommonStoreParams{.closeListener = [&] { ++closings; }});
        game.expect(isRefused ? "商店未开启" : "服务器连接失败");
        EXPECT_EQ(closings, isRefused ? 1 : 0);
        EXPECT_EQ(game.isIn(store), !isRefused);
        game.tap("确  定");
        // Leaves time for a second closing to show up in the count, should the pop-up trigger one.
        game.wait(300);
        EXPECT_EQ(closings, 1) << isRefused;
        EXPECT_FALSE(game.isIn(store));
    }
}

TEST(GiftStore, APackOfManyContentsMakesTheIconsNearTheWindow) {
    const auto openWith = [](Client& game, int contents) {
        Json giftContent = Json::array();
        // Starts at 1 because the last content is pushed separately; its count of 4321 is unique,
        // so the test can tell whether that icon exists.
        for (int index = 1; index < contents; ++index) giftContent.push({2, 1, 0, 7});
        giftContent.push({2, 2, 0, 4321});
        game.server().replyNext("Mall.Enter", onePack({{"giftName", "万宝礼包"}, {"giftContent", giftContent}}));
        game.open(store);
        game.expect("万宝礼包");
    };
    // The inner block ends the first client before the second starts, so the two object counts do
    // not mix.
    int fewObjects = 0;
    {
        Client game = Client::inMainCity();
        openWith(game, 8);
        EXPECT_EQ(game.count("4321"), 1);
        fewObjects = display::objectCount();
    }
    Client game = Client::inMainCity();
    openWith(game, 2000);
    EXPECT_LT(display::objectCount(), fewObjects + 2000) << "a few screens of icons, not one for each";
    EXPECT_FALSE(game.sees("4321"));

    // The list is kept in a variable because the search below returns an iterator into it.
    const std::vector<display::Sight> sights = display::sights();
    const auto name = std::ranges::find(sights, "万宝礼包", &display::Sight::text);
    ASSERT_NE(name, sights.end());
    const Ref<ScrollView> list = ScrollView::around(name->object);
    ASSERT_TRUE(list);
    // Jumps without an animation; the wait that follows gives the list time to make the icons for
    // its new position.
    list->scrollTo(ScrollView::Edge::bottom, 0);
    game.wait(100);
    EXPECT_EQ(game.count("4321"), 1) << "the last icon, in the card's last row";
}
