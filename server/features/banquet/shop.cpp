// The exchange mall, paid in banquet coins, and the packs bought with diamonds.
#include "server/features/banquet/banquet.hpp"

namespace server::banquet {
namespace {

// Only the fourth field is an amount; the first three pass through unchanged. An award ending in
// 5, taken 3 times, ends in 15. Building a new array leaves the design's own award untouched.
Json times(const Json& award, Count count) { return {award[0], award[1], award[2], award[3].count() * count}; }

/// The price of `count` more pieces, after `bought`: tiers go by position, and the last one holds from there on.
Count exchangePrice(const Json& tiers, Count bought, Count count) {
    const Count tierCount = static_cast<Count>(tiers.size());
    // Without this return, an empty tier list would be read at index -1 below.
    if (tierCount == 0 || count <= 0) return 0;
    Count total = 0;
    // Pieces that still have a tier of their own. The difference turns negative once more was
    // bought than there are tiers, and the clamp makes that 0. With tiers 10, 20, 30, one bought
    // and four wanted, two pieces cost 20 + 30 and the other two 30 each: 110.
    const Count inTiers = std::clamp<Count>(tierCount - bought, 0, count);
    for (Count piece = 0; piece < inTiers; ++piece) total += tiers[bought + piece]["consume"].count();
    return total + (count - inTiers) * tiers[tierCount - 1]["consume"].count();
}

/// The heat of the player's own banquets, which unlocks the products that ask for it.
Count sprintHeat(Call& call) {
    Count heat = 0;
    // Ended banquets count too, as long as their id still finds them.
    for (const Json& id : player(call)["held"])
        if (const Json* banquet = banquetOf(call, id)) heat += (*banquet)["curPopularity"].count();
    return heat;
}

// Heat equal to the asked value is enough to unlock.
bool isLocked(Call& call, const Json& product) { return product["preConditionValue"].count() > sprintHeat(call); }

/// The purchases by id that count against a limit of `limitType`: those of the servers' day for a daily limit (2),
/// else all that he made, under `key`.
Json& purchasesWithin(Call& call, const std::string& key, const Json& limitType) {
    constexpr Count daily = 2;
    // Daily counts live under a key of their own, such as "packsOfDay", apart from the lasting
    // ones. The result is a reference into the player's record, so setting a count through it
    // stores the purchase.
    if (limitType.count() == daily) return countsOfDay(player(call).edit(key + "OfDay"), call.world.now());
    return player(call).edit(key);
}

Json mall(Call& call) {
    // A copy, since the design is common to all players and the counts written below are this
    // player's.
    Json shopList = design()["packs"];
    for (Json& tab : shopList.editItems())
        for (Json& pack : tab.edit("giftList").editItems())
            pack.set("curPurchaseNum",
                     purchasesWithin(call, "packs", pack["limitType"])[pack["productId"].string()].count());
    Json products = design()["products"];
    // An unlocked product shows a condition of 0. One that asks for 500 shows 500 at a heat of
    // 499, and 0 from 500 on.
    for (Json& product : products.editItems())
        product.merge(
            {{"hasBuy", purchasesWithin(call, "products", product["limitType"])[product["id"].string()].count()},
             {"preConditionValue", isLocked(call, product) ? product["preConditionValue"].count() : 0}});
    return ok({{"exchangeCoin", player(call)["exchangeCoin"]},
               {"shopList", shopList},
               {"mall", {{"mallType", 39}, {"products", products}}}});
}

Json exchange(Call& call) {
    const Json* product = findIn(design()["products"], "id", call["id"]);
    const Count count = wholeWithin(call["buyCount"]).value_or(0);
    if (!product || count <= 0) return refuse("商品不存在");
    if (isLocked(call, *product)) return refuse("冲榜热度不足");
    // Both the limit and the price tier start from this number, so it is read before the new
    // purchase is stored.
    const Count bought = purchasesWithin(call, "products", (*product)["limitType"])[(*product)["id"].string()].count();
    // A limitType of 0 means no cap. With a limit of 5 and 3 bought, two more pass and three are
    // refused.
    if ((*product)["limitType"].count() != 0 && bought + count > (*product)["limit"].count())
        return refuse("已达限购次数");
    const Count price = exchangePrice((*product)["prices"][0]["dangWei"], bought, count);
    const Count coins = player(call)["exchangeCoin"].count();
    if (coins < price) return refuse("宴会币不足");
    // Nothing is written before this point, so a refusal above leaves coins and counts as they
    // were.
    player(call).set("exchangeCoin", coins - price);
    purchasesWithin(call, "products", (*product)["limitType"]).set((*product)["id"].string(), bought + count);
    Json rewards = Json::array();
    for (const Json& award : (*product)["items"]) rewards.push(times(award, count));
    return ok({{"rewards", grant(call, rewards)}, {"coinRedPoint", 0}, {"exchangeCoin", coins - price}});
}

Json buyPackage(Call& call) {
    for (const Json& tab : design()["packs"]) {
        const Json* pack = findIn(tab["giftList"], "productId", call["id"]);
        if (!pack) continue;
        const Count count = wholeWithinOr(call["buyCount"], 1).value_or(0);
        if (count < 1) return refuse("已达限购次数");
        const Count bought = purchasesWithin(call, "packs", (*pack)["limitType"])[call["id"].string()].count();
        // Unlike the exchange, a pack has no uncapped kind: a maxLimits of 0 or less cannot be
        // bought at all.
        if ((*pack)["maxLimits"].count() <= 0 || bought + count > (*pack)["maxLimits"].count())
            return refuse("已达限购次数");
        // Payment comes after the count and limit checks, so a purchase refused by them costs no
        // diamonds.
        if (!pay(call, diamonds((*pack)["price"].count() * count))) return refuse("钻石不足");
        purchasesWithin(call, "packs", (*pack)["limitType"]).set(call["id"].string(), bought + count);
        Json rewards = Json::array();
        for (const Json& award : (*pack)["giftContent"]) rewards.push(times(award, count));
        return ok({{"rewards", grant(call, rewards)}, {"contents", rewards}});
    }
    return refuse("礼包不存在");
}

}

const Feature banquetShop([] {
    on("Banquet.EnterExchangeMall", mall);
    on("Banquet.Exchange", exchange);
    on("Banquet.BuyPackage", buyPackage);
});

}
