// The contest's gift shop: packs bought with diamonds or for money, each within its limit.
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

struct GiftPack {
    int id;
    const char* name;
    int reuseId;  ///< The price tier, or the price in diamonds.
    // The most that may be bought in one day; 0 means there is no limit, as for pack 2.
    Count limit;
    Json award;
};

std::vector<GiftPack> giftPacks() {
    return {{1, "问鼎礼包", 6, 3, Json::array({gold(600), item(1, 2), item(2, 2), item(3, 1), item(4, 1)})},
            {2, "九州礼包", 30, 0, Json::array({gold(3000), item(5, 3)})},
            {3, "兵法礼包", 12, 1, Json::array({item(6, 5)})}};
}

// The pack whose id the request gives under `key`. When no whole number can be read there, `id` is
// empty and equals no pack's id, so a bad id and an unknown one both end as nullopt.
std::optional<GiftPack> packOf(const Call& call, std::string_view key = "productId") {
    const std::optional<Count> id = wholeWithin(call[key]);
    for (const GiftPack& pack : giftPacks())
        if (pack.id == id) return pack;
    return std::nullopt;
}

/// The packs bought today: every limit of the shop is a limit of the day, and starts again at its first moment.
Json& giftsToday(Call& call) { return countsOfDay(contest(call).edit("gifts"), call.world.now()); }

Count giftsBought(Call& call, int id) { return giftsToday(call)[std::to_string(id)].count(); }

// Whether `count` more packs still fit today. With a limit of 3 and 2 bought, one more passes (3
// <= 3) and two are refused (4 > 3).
bool isGiftInStock(Call& call, const GiftPack& pack, Count count) {
    return pack.limit == 0 || giftsBought(call, pack.id) + count <= pack.limit;
}

// Checks neither limit nor payment: callers must have done both. It adds to today's count, on
// which the next stock check relies, then grants the award.
Json deliverGift(Call& call, const GiftPack& pack, Count count) {
    const Count now = giftsBought(call, pack.id) + count;
    giftsToday(call).set(std::to_string(pack.id), now);
    Json awards = Json::array();
    // Only the fourth figure of an entry is its amount, so it alone is multiplied: 3 becomes 6 for
    // two packs.
    for (const Json& award : pack.award) awards.push({award[0], award[1], award[2], award[3].count() * count});
    return ok({{"award", grant(call, awards)}, {"contents", awards}, {"buysCur", now}});
}

const Feature throneShop([] {
    on("Throne.EnterShop", [](Call& call) {
        Json list = Json::array();
        for (const GiftPack& pack : giftPacks())
            list.push({{"id", pack.id},
                       {"name", pack.name},
                       {"reuseId", pack.reuseId},
                       {"buysCur", giftsBought(call, pack.id)},
                       {"buysLimit", pack.limit},
                       {"text", "每日限购"},
                       {"award", pack.award}});
        return ok({{"giftList", list}, {"cdTime", std::max<Count>(0, dayCloses(call) - call.world.now())}});
    });

    on("Throne.CheckBuyState", [](Call& call) {
        const std::optional<GiftPack> pack = packOf(call);
        if (!pack) return refuse("礼包不存在");
        return isGiftInStock(call, *pack, 1) ? ok() : refuse("已达购买上限");
    });

    // A pack bought for money is delivered once for each of its paid orders.
    on("Throne.AwardPackage", [](Call& call) {
        const std::optional<GiftPack> pack = packOf(call);
        if (!pack || !isGiftInStock(call, *pack, 1)) return refuse("奖励不可领取");
        const std::string id = std::to_string(pack->id);
        Json& awarded = contest(call).edit("awardedOrders");
        // Both tallies run by pack id. With 2 paid and 1 awarded, one delivery passes and the next
        // is refused. A refusal for the daily limit comes earlier and leaves the order unclaimed.
        if (call.state("paidOrders")[id].count() <= awarded[id].count()) return refuse("奖励不可领取");
        awarded.set(id, awarded[id].count() + 1);
        return deliverGift(call, *pack, 1);
    });

    on("Throne.BuyPackage", [](Call& call) {
        const std::optional<GiftPack> pack = packOf(call, "id");
        // A count that can't be read becomes 0 and is refused below, before any price is worked
        // out.
        const Count count = wholeWithin(call["buyCount"]).value_or(0);
        if (!pack || count < 1) return refuse("礼包不存在");
        if (!isGiftInStock(call, *pack, count)) return refuse("已达购买上限");
        // Payment comes after the other checks, so that a refused purchase costs nothing, and
        // before delivery, which nothing then refuses.
        if (!pay(call, diamonds(pack->reuseId * count))) return refuse("钻石不足");
        return deliverGift(call, *pack, count);
    });
});

}
}
