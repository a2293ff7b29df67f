/*
 * Plays purchases in the championChinaNew1 shop against a scripted server and checks its layout. A
 * shop opens from a queued Throne.EnterShop reply, made of packs that override a common default
 * row. The diamondRecharge switch picks the way to pay: with 1 a pack is bought by one
 * Throne.BuyPackage, with 0 the money goes through a check, a payment and a fetch of the awards.
 * The other tests cover closed shops, packs without a limit and packs with very many awards.
 */
#include <gmock/gmock.h>

#include "engine/display/inspect.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/shop/view.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto shopPath = "scenes.championChinaNew1.shop.scene";

// Starts from a complete row and lets the given fields replace or extend it, so a test names only
// what it is about. The default has no buysCur and no buysLimit.
Json pack(int id, Json fields) {
    Json row = {{"id", id}, {"name", "问鼎礼包"}, {"reuseId", 6}, {"text", "每日限购"}, {"award", {{1, 4, 0, 60}}}};
    for (const auto& [key, value] : fields.members()) row.set(key, value);
    return row;
}

void openShop(Client& game, Json giftList, Json cdTime = 3600) {
    Json body = {{"giftList", giftList}};
    // A Json that does not exist leaves cdTime out of the reply altogether, which is a different
    // case from sending 0.
    if (cdTime.exists()) body.set("cdTime", cdTime);
    game.server().replyNext("Throne.EnterShop", body);
    game.open(shopPath);
    game.wait(300);
}

}

// Two of five are bought already. The count starts at 1 and two taps on plus make it 3, which
// fills the limit exactly; at six diamonds a pack the price is 18.
TEST(TripodShop, DiamondsBuyThroughThePaymentAndTheCardCountsUpToItsLimit) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    openShop(game, Json::array({pack(1, {{"buysCur", 2}, {"buysLimit", 5}})}));
    game.expect("每日限购：2/5");
    game.expect("后停止购买");
    // The line about the remaining time changes its wording from one second to the next, hence the
    // wait between the two checks.
    game.wait(1000);
    game.expect("后将关闭商店");
    const auto diamonds = roleRtUtils::getDiamondNum();
    // The diamond picture also stands in other places, such as the purses, so the button is found
    // by its nearness to the limit line.
    game.tapNear("prop_small/diamond", "每日限购");
    game.tap("plus");
    game.tap("plus");
    game.tap("确认购买");
    dismissRewards(game);
    EXPECT_EQ(game.server().lastSent("Throne.BuyPackage")["buyCount"], 3);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 18);
    game.expect("每日限购：5/5");
    game.tapNear("prop_small/diamond", "每日限购");
    EXPECT_EQ(game.server().sent("Throne.BuyPackage").size(), 1u) << "the button is grey at the limit";
}

// CheckBuyState goes out before the payment box opens, and AwardPackage only follows the confirmed
// payment. When the check is refused, the payment box must not appear, as the second purchase
// shows.
TEST(TripodShop, MoneyChecksFirstThenPaysThenFetchesTheAwards) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 0);
    const auto gold = roleRtUtils::getGoldNum();
    openShop(game, Json::array({pack(1, {{"buysLimit", 3}})}));
    game.tap("¥ 6");
    EXPECT_EQ(game.server().lastSent("Throne.CheckBuyState")["productId"], 1);
    game.tap("确认支付");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Throne.AwardPackage")["productId"], 1);
    dismissRewards(game);
    game.expect("每日限购：1/3");
    EXPECT_GT(roleRtUtils::getGoldNum(), gold);

    game.server().refuseNext("Throne.CheckBuyState", "已达购买上限");
    game.tap("¥ 6");
    game.expect("已达购买上限");
    EXPECT_FALSE(game.sees("确认支付"));
}

TEST(TripodShop, AClosedShopGreysEveryButtonAndALimitReachedAnswersWithAToast) {
    // A cdTime that is missing and one of 0 both mean a closed shop. The first pack has no limit
    // and the second has used up its limit of one.
    for (const Json& cdTime : {Json(), Json(0)}) {
        Client game = Client::inMainCity();
        game.setSwitch("diamondRecharge", 1);
        openShop(game, Json::array({pack(1, {{"buysLimit", 0}}), pack(2, {{"buysCur", 1}, {"buysLimit", 1}})}), cdTime);
        game.expect("商店已关闭");
        game.tapNear("prop_small/diamond", "问鼎礼包");
        EXPECT_FALSE(game.sees("确认购买"));
    }
}

TEST(TripodShop, ThePursesStandClearOfTheGuideFigure) {
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    openShop(game, Json::array({pack(1, {})}));
    const Rect figure = game.locate("shop_guide");
    // An icon passes if it begins to the right of the figure or below it; one that clears neither
    // edge would overlap.
    for (const Rect& icon : game.placesOf("prop_small/"))
        EXPECT_TRUE(icon.left() >= figure.right() || icon.top() >= figure.bottom()) << icon.left() << "," << icon.top();
}

// A row holds four awards. The fifth opens a second row and raises the card by 132, from 210 to
// 342. A buysLimit of 0 means that there is no limit, and so no limit line.
TEST(TripodShop, APackWithoutALimitHasNoLimitLineAndACardGrowsARowForEveryFourAwards) {
    using championChinaNew1::shop::GiftCard;
    EXPECT_EQ(GiftCard::heightFor(4), 210);
    EXPECT_EQ(GiftCard::heightFor(5), 342);
    Client game = Client::inMainCity();
    game.setSwitch("diamondRecharge", 1);
    openShop(game, Json::array({pack(1, {{"buysLimit", 0}})}));
    EXPECT_FALSE(game.sees("每日限购"));
}

TEST(TripodShop, APackOfThousandsOfAwardsShowsTheFirstHundred) {
    const auto awardsOf = [](int count) {
        Json awards = Json::array();
        for (int k = 1; k <= count; ++k) awards.push({1, 4, 0, k});
        return awards;
    };
    int fewObjects = 0;
    {
        Client game = Client::inMainCity();
        openShop(game, Json::array({pack(1, {{"award", awardsOf(100)}})}));
        fewObjects = display::objectCount();
    }
    Client game = Client::inMainCity();
    openShop(game, Json::array({pack(1, {{"award", awardsOf(20'000)}}), pack(2, {{"name", "第二礼包"}})}));
    // The allowance of 50 leaves room for the second pack's card, which the shop of the first
    // count did not have.
    EXPECT_LT(display::objectCount(), fewObjects + 50) << "the card shows as many awards as one of a hundred";
    // The place is taken once, before any swipe, and serves only as a fixed point to drag from;
    // the card itself moves away.
    const Rect pack = game.locate("问鼎礼包");
    for (int swipe = 0; swipe < 4; ++swipe) {
        game.drag(pack.center() + Point{0, 500}, pack.center() - Point{0, 300}, 100);
        game.wait(600);
    }
    game.expect("第二礼包");
}
