// The shop: blind boxes bought for money, packs for gold or diamonds, and the partner's shared keys.
#include "server/features/appraisal/appraisal.hpp"

namespace server::appraisal {
namespace {

constexpr int forMoneyType = 0, forGoldType = 1;
int giftTypeOf(const Json& gift) { return gift["giftType"].integer(forGoldType); }
bool forMoney(const Json& gift) { return giftTypeOf(gift) == forMoneyType; }

/// A gift bought for money is known by its paid orders, and waits to be opened until it is; what diamonds and
/// gold buy is delivered at once and only counts towards the limit.
Json& giftState(Call& call, const Json& id) { return game(call).edit("gifts").edit(id.string()); }

/// What counts against a gift's limit, under "limit": those bought, or for money opened, in its period, which for a
/// daily limit is the servers' day.
Json& limitedCount(Call& call, const Json& gift) {
    constexpr int daily = 2;
    if (gift["limitType"].integer(1) != daily) return giftState(call, gift["id"]);
    return countsOfDay(game(call).edit("giftsOfDay"), call.world.now()).edit(gift["id"].string());
}

Json shownState(Call& call, const Json& gift) {
    const Count opened = game(call)["gifts"][gift["id"].string()]["opened"].count();
    const Count paid = forMoney(gift) ? call.state("paidOrders")[gift["id"].string()].count() : 0;
    const Count waiting = std::max<Count>(0, paid - opened);
    return {{"limit", waiting + limitedCount(call, gift)["limit"].count()},
            {"getState", waiting > 0 ? unopened : onSale}};
}

/// A partner shares a pack of keys when he joins the player's team: while he has one, its gift waits for the player
/// from that moment on, or has been taken.
Json mateGifts(Call& call) {
    Json gifts = Json::array();
    if (!hasTeam(call) || team(call)["members"].size() < 2 || !game(call)["partnerSince"].exists()) return gifts;
    const Count since = game(call)["partnerSince"].count();
    const bool isToday = calendar::dayOf(since) == calendar::dayOf(call.world.now());
    const std::string when = inServersZone(since, isToday ? "今日 %H:%M" : "%-m月%-d日 %H:%M");
    for (Json gift : design()["shop"]["teammateGiveList"].items()) {
        const bool isTaken = game(call)["gifts"]["mate" + gift["id"].string()].exists();
        gifts.push(gift.set("buyTime", when).set("getState", isTaken ? 1 : unopened));
    }
    return gifts;
}

Json giftsOf(Call& call) {
    Json shop = design()["shop"];
    for (Json& category : shop.edit("shopData").editItems()) {
        for (Json& gift : category.edit("giftData").editItems()) {
            const Json shown = shownState(call, gift);
            gift.set("getState", shown["getState"]).set("limit", shown["limit"]);
        }
    }
    return shop.set("teammateGiveList", mateGifts(call));
}

}

/// A box that he bought waits to be opened, or his partner's shared keys to be taken.
bool hasGiftWaiting(Call& call) {
    const Json shop = giftsOf(call);
    const auto waits = [](const Json& gift) { return gift["getState"] == unopened; };
    if (std::ranges::any_of(shop["teammateGiveList"].items(), waits)) return true;
    return std::ranges::any_of(shop["shopData"].items(), [&](const Json& category) {
        return std::ranges::any_of(category["giftData"].items(), waits);
    });
}
namespace {

const Json* giftById(const Json& id) {
    for (const Json& category : design()["shop"]["shopData"].items()) {
        for (const Json& gift : category["giftData"].items()) {
            if (gift["id"] == id) return &gift;
        }
    }
    return nullptr;
}

/// What one box gives: its sure contents, and the first of its random ones.
Json contentsOf(const Json& gift) {
    Json rewards = Json::array();
    for (const Json& row : gift["mustRewards"].items()) rewards.push(row["rewards"]);
    if (gift["randomRewards"].size() > 0) rewards.push(gift["randomRewards"].nth(1)["rewards"]);
    return rewards;
}

Json openBlindBox(Call& call) {
    const Json* gift = giftById(call["id"]);
    if (!gift || shownState(call, *gift)["getState"] != unopened) return refuse("礼盒尚未购买");
    Json& kept = giftState(call, call["id"]);
    kept.set("opened", kept["opened"].count() + 1);
    Json& counted = limitedCount(call, *gift);
    counted.set("limit", counted["limit"].count() + 1);
    return ok({{"rewards", grant(call, contentsOf(*gift))}});
}

/// What `count` of a gift hold together.
Json contentsTimes(const Json& gift, Count count) {
    Json rewards = Json::array();
    const Json contents = contentsOf(gift);
    for (Count i = 0; i < count; ++i) {
        for (const Json& award : contents.items()) rewards.push(award);
    }
    return rewards;
}

/// A gift is sold in its own currency only: gold buys none of those sold for money or diamonds.
Json goldBuy(Call& call) {
    const Json* gift = giftById(call["productId"]);
    const Count count = wholeWithinOr(call["buyNum"], 1).value_or(0);
    if (!gift || giftTypeOf(*gift) != forGoldType) return refuse("礼包不存在");
    if (count < 1) return refuse(wrongFigure);
    const Count bought = limitedCount(call, *gift)["limit"].count();
    if (bought + count > (*gift)["maxLimit"].count()) return refuse("已达购买上限");
    if (!pay(call, gold((*gift)["reuseId"].count() * count))) return refuse("元宝不足");
    limitedCount(call, *gift).set("limit", bought + count);
    return ok({{"rewards", grant(call, contentsTimes(*gift, count))}});
}

/// A diamond purchase delivers at once: the client applies `contents`, and no claim step follows. Diamonds buy the
/// packs sold for them and, where the client recharges in diamonds, the boxes sold for money, at their price tier in
/// diamonds; never a pack sold for gold.
Json buyPackage(Call& call) {
    const Json* gift = giftById(call["id"]);
    const Count count = wholeWithinOr(call["buyCount"], 1).value_or(0);
    if (!gift || giftTypeOf(*gift) == forGoldType) return refuse("礼包不存在");
    if (count < 1) return refuse(wrongFigure);
    if (shownState(call, *gift)["limit"].count() + count > (*gift)["maxLimit"].count()) return refuse("已达购买上限");
    if (!pay(call, diamonds((*gift)["reuseId"].count() * count))) return refuse("钻石不足");
    Json& counted = limitedCount(call, *gift);
    counted.set("limit", counted["limit"].count() + count);
    return ok({{"contents", grant(call, contentsTimes(*gift, count))}});
}

Json teammateRewards(Call& call) {
    const Json gifts = mateGifts(call);
    for (const Json& gift : gifts.items()) {
        if (gift["id"] != call["id"]) continue;
        Json& kept = game(call).edit("gifts").edit("mate" + gift["id"].string());
        if (kept.exists()) return refuse("奖励已领取");
        kept = true;
        return ok({{"rewards", grant(call, gift["keyGift"])}});
    }
    return refuse("奖励不存在");
}

}

const Feature appraisalShop([] {
    on("DoubleAppraisal.EnterShop", [](Call& call) { return ok(giftsOf(call)); });
    on("DoubleAppraisal.ShopCheckBuy", [](Call& call) {
        const Json* gift = giftById(call["id"]);
        if (!gift) return refuse("礼包不存在");
        const Json shown = shownState(call, *gift);
        if (shown["getState"] == unopened) return refuse("请先领取已购买的礼盒");
        if (shown["limit"].count() >= (*gift)["maxLimit"].count()) return refuse("已达购买上限");
        // Only the paid order makes the purchase: the check itself records nothing.
        return ok();
    });
    on("DoubleAppraisal.OpenBlindBox", openBlindBox);
    on("DoubleAppraisal.goldBuyGifts", goldBuy);
    on("DoubleAppraisal.BuyPackage", buyPackage);
    on("DoubleAppraisal.GetTeamateRewards", teammateRewards);
});

}
