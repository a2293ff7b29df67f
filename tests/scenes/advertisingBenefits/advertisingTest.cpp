/*
 * Follows a rewarded advert from the button to the granted reward, for a detail with a reward list
 * and for the stamina row. Skipping or a refusal leaves the offer's count alone, and a grant
 * raises it by one up to the limit. The last checks cover when adverts are available.
 */
#include <gmock/gmock.h>

#include "launch/screen.hpp"
#include "scenes/advertisingBenefits/component.hpp"
#include "support/client.hpp"

using namespace advertisingBenefits;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr auto congratulation = "恭喜圣上完成观影任务";
constexpr auto diceGame = gEnum::ServerActivityIdEnum::FENGYUNQIJU;

}

TEST(RewardedAdvert, GrantsItsBenefitUntilTheLimitIsReached) {
    Client game = Client::inMainCity();
    // The server grants 5 although the offer names 3. The total of 10 after two adverts therefore
    // shows that the callback receives the server's rewards.
    game.server().replyAlways("Advertising.Award", {{"rewards", {{2, 1, 0, 5}}}});
    const Offer offer = readOffer({{"limit", 2}, {"rewards", {{2, 1, 0, 3}, {1, 4, 0, 20}}}});
    Count granted = 0;
    createAdRewardsDetail({offer, diceGame, [&](const Awards& rewards) { granted += rewards.at(0).count(); }});

    game.tap("领 取");
    game.tap("跳  过");
    EXPECT_THAT(game.server().sent("Advertising.Award"), IsEmpty());
    for (int watched = 1; watched <= 2; ++watched) {
        game.tap("领 取");
        game.expect(congratulation);
        game.wait(500);
        game.tap(congratulation);
        EXPECT_EQ(offer->buyCount, watched);
    }
    game.tap("领 取");
    game.expect("已达上限");
    EXPECT_EQ(granted, 10);
    // The skipped advert and the two watched ones each sent an Enter; the tap beyond the limit
    // sent none.
    EXPECT_THAT(game.server().sent("Advertising.Enter"), SizeIs(3));
    EXPECT_EQ(game.server().lastSent("Advertising.Award")["nType"], 1);
}

TEST(RewardedAdvert, TheStaminaRowCountsWhatTheServerGrantedEvenWhenItHasGone) {
    Client game = Client::inMainCity();
    const Offer offer = readOffer({{"limitType", 1}, {"limit", 3}, {"addPower", 10}});
    Json powerDetail;
    const Group row =
        createAddPowerItem(mainGroup(), {offer, diceGame, [&](const Json& detail) { powerDetail = detail; }});
    row.at(screenMW(), 200);

    game.server().refuseNext("Advertising.Award", "活动已结束");
    game.tap("免 费");
    game.expect("活动已结束");
    game.tap("确");
    EXPECT_TRUE(game.sees("每期限购：0/3"));

    game.tap("免 费");
    // The row goes before the grant is shown, yet the count and the callback must still follow.
    row.remove();
    game.expect("体力：10");
    EXPECT_EQ(offer->buyCount, 1);
    EXPECT_EQ(powerDetail["addPower"], 10);

    environment().settings.set("channel", {{"hasAdverts", false}});
    EXPECT_FALSE(createAddPowerItem(mainGroup(), {offer}));
    // In the simulator an advert can be played even though the channel has none.
    environment().device.environment = "simulator";
    EXPECT_TRUE(canPlayAd());
}
