// The gift-pack store. Every store type has the same shelves.
#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "server/features/battlePass.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int forMoney = 0, forGold = 1, forDiamonds = 2;
constexpr int perPeriod = 1, perDay = 2;
constexpr int buyable = 1, paid = 2;
constexpr Count mostAtOnce = 99;

struct Pack {
    std::string productId;
    std::string name;
    int giftType;
    Count price;  ///< for money, the recharge product that has the price
    Count limit;
    int limitType;
    Json contents;
};

std::vector<Pack> packs() {
    return {
        {"mall.gold.1", "勤政礼包", forGold, 100, 2, perDay, {item(1, 2), item(2, 2), item(3, 2)}},
        {"mall.gold.2",
         "安邦礼包",
         forGold,
         500,
         0,
         perPeriod,
         {item(4, 5), item(5, 5), item(6, 5), item(7, 2), item(8, 2)}},
        {"mall.gold.3", "定国礼包", forGold, 2000, 1, perPeriod, {item(20, 10), item(82, 5)}},
        {"mall.diamond.1", "珍宝礼包", forDiamonds, 60, 5, perDay, {gold(60), item(20, 1)}},
        {"mall.diamond.2", "琳琅礼包", forDiamonds, 300, 0, perPeriod, {gold(300), item(20, 5), item(9, 5)}},
        {"mall.money.1", "迎新礼包", forMoney, 1, 1, perPeriod, {gold(120), item(1, 10)}},
        {"mall.money.2", "盛世礼包", forMoney, 2, 3, perDay, {gold(600), item(2, 10), item(3, 10), item(82, 3)}},
    };
}

Count delivered(Call& call, const Pack& pack) { return call.state("deliveredPacks")[pack.productId].count(); }

/// The packs, by product, delivered on the servers' day: what a daily limit counts.
Json& deliveredToday(Call& call) { return countsOfDay(call.state("packsOfDay"), call.world.now()); }

/// Records a delivery of `pieces` of a product, for ever and for the day.
void recordDelivery(Call& call, const std::string& productId, Count pieces) {
    Json& ever = call.state("deliveredPacks");
    ever.set(productId, ever[productId].count() + pieces);
    Json& today = deliveredToday(call);
    today.set(productId, today[productId].count() + pieces);
}

/// A money pack is bought once its order is paid, and delivered when it is claimed: the orders paid and not claimed.
Count waiting(Call& call, const Pack& pack) {
    if (pack.giftType != forMoney) return 0;
    return std::max<Count>(0, call.state("paidOrders")[pack.productId].count() - delivered(call, pack));
}

/// What counts against a pack's limit: those delivered in its period, and those paid and waiting to be claimed.
Count bought(Call& call, const Pack& pack) {
    return packsDelivered(call, pack.productId, pack.limitType) + waiting(call, pack);
}

bool isInStock(Call& call, const Pack& pack, Count pieces) {
    return pieces >= 1 && pieces <= mostAtOnce && (pack.limit == 0 || bought(call, pack) + pieces <= pack.limit);
}

Json deliver(Call& call, const Pack& pack, Count pieces) {
    recordDelivery(call, pack.productId, pieces);
    Json rewards;
    for (const Json& award : pack.contents) rewards.push({award[0], award[1], award[2], award[3].count() * pieces});
    return ok({{"rewards", grant(call, rewards)}});
}

Json shelf(Call& call, const char* title, int giftType) {
    Json giftList;
    for (const Pack& pack : packs()) {
        if (pack.giftType != giftType) continue;
        giftList.push({{"productId", pack.productId},
                       {"giftName", pack.name},
                       {"giftType", giftType},
                       {giftType == forGold ? "price" : "reuseId", pack.price},
                       {"curPurchaseNum", bought(call, pack)},
                       {"maxLimits", pack.limit},
                       {"limitType", pack.limitType},
                       {"state", waiting(call, pack) > 0 ? paid : buyable},
                       {"giftContent", pack.contents}});
    }
    return {{"Tag", title}, {"giftList", giftList}};
}

// ---- The battle pass's packs and its collector track, sold as store 144 from its own design

constexpr int activityStore = 1, battlePassStore = 144;

/// The store that a command names: "Mall.Buy" as `serviceType`, the others as `storeType`, and the activity store where
/// it names none. Nothing for a store that is not kept here.
std::optional<Count> storeOf(Call& call) {
    const Json& named = call["serviceType"].exists() ? call["serviceType"] : call["storeType"];
    const std::optional<Count> store = wholeWithinOr(named, activityStore, activityStore, battlePassStore);
    if (store != activityStore && store != battlePassStore) return std::nullopt;
    return store;
}

Json sellBattlePass(Call& call, int giftType) {
    const Json& design = dataModule("server/battlePass");
    const std::string productId = call["productId"].string();
    if (giftType == forDiamonds && productId == design["collector"]["productId"].string()) {
        if (battlePass::ofRound(call)["isOwn"].boolean()) return refuse("已达购买上限");
        if (!pay(call, diamonds(design["collector"]["reuseId"].count()))) return refuse("钻石不足");
        battlePass::ofRound(call).set("isOwn", true);
        // The unlock opens the collector rewards of every level, claimed level by level, and pays its own bonus.
        return ok({{"rewards", grant(call, design["collector"]["rewards"])}});
    }
    const auto pack = std::ranges::find_if(
        design["packs"].items(), [&productId](const Json& each) { return each["productId"].string() == productId; });
    if (pack == design["packs"].items().end() || (*pack)["giftType"].integer() != giftType) return refuse("礼包不存在");
    const Count pieces = giftType == forDiamonds ? wholeWithin(call["buyCount"], 1, mostAtOnce).value_or(0) : 1;
    const Count limit = (*pack)["maxLimits"].count();
    const Count bought = packsDelivered(call, productId, (*pack)["limitType"].integer());
    if (pieces < 1 || pieces > mostAtOnce || (limit > 0 && bought + pieces > limit)) return refuse("已达购买上限");
    const Json cost =
        giftType == forDiamonds ? diamonds((*pack)["reuseId"].count() * pieces) : gold((*pack)["price"].count());
    if (!pay(call, cost)) return refuse(giftType == forDiamonds ? "钻石不足" : "元宝不足");
    recordDelivery(call, productId, pieces);
    Json rewards;
    for (const Json& award : (*pack)["giftContent"])
        rewards.push({award[0], award[1], award[2], award[3].count() * pieces});
    return ok({{"rewards", grant(call, rewards)}});
}

void onPack(std::string_view cmd, int giftType, Fn<Json(Call&, const Pack&)> handle) {
    on(cmd, [giftType, handle](Call& call) {
        const std::optional<Count> store = storeOf(call);
        if (!store) return refuse("礼包不存在");
        if (*store == battlePassStore) return sellBattlePass(call, giftType);
        const std::vector<Pack> all = packs();
        const auto pack = std::ranges::find(all, call["productId"].string(), &Pack::productId);
        return pack != all.end() && pack->giftType == giftType ? handle(call, *pack) : refuse("礼包不存在");
    });
}

const Feature commonStore([] {
    on("Mall.Enter", [](Call& call) {
        return ok({{"shopList",
                    {shelf(call, "元宝专区", forGold), shelf(call, "钻石专区", forDiamonds),
                     shelf(call, "超值特惠", forMoney)}}});
    });

    onPack("Mall.Purchase", forGold, [](Call& call, const Pack& pack) {
        if (!isInStock(call, pack, 1)) return refuse("已达购买上限");
        return pay(call, gold(pack.price)) ? deliver(call, pack, 1) : refuse("元宝不足");
    });

    onPack("Mall.Buy", forDiamonds, [](Call& call, const Pack& pack) {
        const Count pieces = wholeWithin(call["buyCount"], 1, mostAtOnce).value_or(0);
        if (!isInStock(call, pack, pieces)) return refuse("已达购买上限");
        return pay(call, diamonds(pack.price * pieces)) ? deliver(call, pack, pieces) : refuse("钻石不足");
    });

    onPack("Mall.Examine", forMoney,
           [](Call& call, const Pack& pack) { return isInStock(call, pack, 1) ? ok() : refuse("已达购买上限"); });

    onPack("Mall.Receive", forMoney, [](Call& call, const Pack& pack) {
        return waiting(call, pack) > 0 ? deliver(call, pack, 1) : refuse("奖励不可领取");
    });

    // The payment service needs a name for every product.
    extend("SendOut.Enter", [](Call&, Json& body) {
        for (const Pack& pack : packs())
            body.edit("productList").push({{"productId", pack.productId}, {"productName", pack.name}});
    });
});

}

Count packsDelivered(Call& call, const std::string& productId, int limitType) {
    return limitType == perDay ? deliveredToday(call)[productId].count()
                               : call.state("deliveredPacks")[productId].count();
}

}
