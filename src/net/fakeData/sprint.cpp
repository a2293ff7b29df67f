// The cross-server ranking race: its activities, areas, reward and union shop.
#include "net/fakeData/samplePlayer.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Serves the race from values drawn anew on each request, so a rank or growth seen in one reply is
// not repeated in the next. Small generators supply single values, row builders combine them, and
// the replies repeat those builders as often as a list needs. Nothing is stored between requests.
constexpr int activityCount = 15, rankedAreas = 20, lastItem = 44;

Json getOneReward(int count) { return item(between(1, lastItem), count); }

// Gives 1 to 20 items, so a claimed reward is not empty.
Json getAward() { return randomItems(between(1, 20), lastItem); }

bool getBool() { return coinToss(); }

std::string getGrowth() {
    // The bound of 100 billion does not fit in 32 bits, hence Count and countBetween instead of
    // the plain between. The result is sent as text and may be negative.
    constexpr Count most = 100'000'000'000;
    return cat(rng::countBetween(-most, most));
}

std::string getUserName() { return randomName("别家的小朋友"); }

int getUnionEffectValue() { return between(0, 20); }

int getPersonalEffectValue() { return between(0, 20); }

Json activity(int number) {
    // The id is the same for all 15 rows, while the icon counts down: the first activity shows
    // icon 15 and the last shows icon 1.
    return {{"id", 6666666},
            {"icon", activityCount + 1 - number},
            {"status", between(1, 2)},
            {"cdTime", between(1, 600)},
            {"date", "2018.7.18 0时-2018.7.20 22时"},
            {"isRedDot", getBool()}};
}

Reply enter() { return ok({{"activityList", rows(activityCount, activity)}}); }

Reply claimReward() { return ok({{"rank", between(1, 100)}, {"reward", getAward()}}); }

Json areaRow() { return {{"area", samplePlayer::areaId()}, {"growth", getGrowth()}}; }

// The player's rank is drawn apart from the list, and the rows keep the order in which they were
// drawn, not that of their growth.
Reply areaRank() { return ok({{"myAreaRank", between(1, rankedAreas)}, {"rankList", rows(rankedAreas, areaRow)}}); }

Reply matchedAreas() { return ok({{"areaList", rows(between(3, 10), samplePlayer::areaId)}}); }

Json product() {
    return {{"itemData", getOneReward(1)},   {"productId", cat("LMZQ-", between(1, 10))},
            {"payId", between(1, 6)},        {"unionMaxBuy", between(5, 10)},
            {"unionCurBuy", between(1, 10)}, {"isBuy", getBool()}};
}

Json purchaseNotice() {
    return {{"name", getUserName()}, {"buyItem", getOneReward(1)}, {"unionEffectValue", getUnionEffectValue()}};
}

// The two products and the notices are independent draws: a notice need not name an item the shop
// offers. There is always at least one notice.
Reply unionShop() {
    return ok({{"curUnionEffectValue", getUnionEffectValue()},
               {"curPersonalEffectValue", getPersonalEffectValue()},
               {"shopList", rows(2, product)},
               {"noticeList", rows(between(1, 20), purchaseNotice)}});
}

const Module sprint("sprint", {{"sprint.Enter", enter},
                               {"sprint.GetReward", claimReward},
                               {"sprint.EnterAreaRank", areaRank},
                               {"sprint.GetMatchArea", matchedAreas},
                               {"sprint.EnterShop", unionShop}});

}
}
