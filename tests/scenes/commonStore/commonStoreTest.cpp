#include <gtest/gtest.h>

#include "modules/navigation/params/commonStore.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto store = Scene::OVERLAY_COMMON_STORE;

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
    game.tap("元宝专区");
    game.tapNear("prop_small/gold", "每期限购：1/1");
    EXPECT_FALSE(game.sees("是否花费"));
    game.tap("超值特惠");
    game.tap("领  取");
    dismissRewards(game);
    game.tap("¥ 6");
    EXPECT_EQ(game.server().sent("Mall.Examine").size(), 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 2000 + 120 + 120);
}

TEST(GiftStore, TheOptionsAndThePackDecideWhatCanBeBought) {
    const Json usedUp = {{"giftType", 2}, {"state", 1}, {"reuseId", 77}, {"curPurchaseNum", 20}};
    const struct {
        CommonStoreParams params;
        bool isOffered;
    } cases[] = {{{}, false}, {{.isUnlimited = true, .forceGray = true}, false}, {{.isUnlimited = true}, true}};
    Client game = Client::inMainCity();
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
    const auto reply = game.server().hold("Mall.Purchase");
    game.tapNear("prop_small/gold", "每日限购");
    game.tap("确");
    convertMod::hideOverlay();
    reply.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 100);
}

TEST(GiftStore, ARefusedEntryClosesItAtOnce) {
    Client game = Client::inMainCity();
    int closings = 0;
    game.server().refuseNext("Mall.Enter", "商店未开启");
    game.open(store, CommonStoreParams{.closeListener = [&] { ++closings; }});
    game.expect("商店未开启");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.isIn(store));
}
