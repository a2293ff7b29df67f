// What the recharge screens need to know of the buyer (verified, without a spending limit), the player's orders,
// and the privileges of the VIP levels with their award boxes. A price of the list pays its gold.
//
// A player's orders are those that he paid, kept in his record. Each is credited as it is paid; one that the store
// had not confirmed when it was paid (a past that a record may begin with) is credited when it is verified again,
// and only then.
#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int topVip = 21;
/// The state on the wire and in the record of an order that is credited; 0 is one paid and not yet confirmed.
constexpr int credited = 1;
constexpr Count diamondsPerYuan = 10;

/// The moment at which the player came to this world: his first login, which dates his role back by the days that his
/// record says he played before.
Count cameAt(Call& call) {
    const Json& role = call.player()["role"];
    if (!role.has("roleCreateTime")) return call.world.now();
    return role["roleCreateTime"].count() + calendar::start2010 + call.player()["daysPlayed"].count() * calendar::day;
}

/// The player's orders, oldest first. One that his record begins with says how many hours before he came it was paid,
/// and is dated then, however long after his coming the list is first read.
Json& orders(Call& call) {
    Json& list = call.state("rechargeOrders", Json::array());
    for (Json& order : list.editItems()) {
        if (!order.has("hoursAgo")) continue;
        order.set("at", cameAt(call) - order["hoursAgo"].count() * calendar::hour);
        order.erase("hoursAgo");
        if (!order.has("id")) order.set("id", inServersZone(order["at"].count(), "GM%Y%m%d%H%M%S"));
    }
    return list;
}

/// The order list as the screen reads it, newest first: id, time, amount, state, card payment, product, test order.
Json orderList(Call& call) {
    Json rows = Json::array();
    const Json& list = orders(call);
    for (Count index = std::ssize(list) - 1; index >= 0; --index) {
        const Json& order = list[index];
        rows.push(Json::array({order["id"], inServersZone(order["at"].count(), "%Y-%m-%d %H:%M:%S"), order["price"],
                               order["state"].integer(), 0, order["product"], 0}));
    }
    return okLegacy({{"orderInfo", rows}});
}

/// An order of the gold of the list is kept at that gold's price, whatever price the order named.
void recordOrder(Call& call, Json&) {
    Json price = call["price"];
    for (const auto& [id, product] : dataModule("settings/rechargeProducts").members())
        if (product["code"] == call["productId"]) price = product["price"];
    Json& list = orders(call);
    list.push({{"id", text::cat("GM", call.world.now(), list.size())},
               {"at", call.world.now()},
               {"price", price},
               {"state", credited},
               {"product", call["productId"]}});
}

/// The tiers of the recharge list whose first purchase, which brings their gold twice, has been made: among them
/// every tier of which an order of his was credited.
Json& firstPurchases(Call& call) {
    Json& made = call.state("firstPurchases");
    for (const Json& order : orders(call)) {
        if (order["state"].integer() != credited) continue;
        for (const auto& [id, product] : dataModule("settings/rechargeProducts").members())
            if (product["code"] == order["product"]) made.set(id, true);
    }
    return made;
}

/// What has been recharged raises the VIP level through the thresholds of the settings.
void countRecharge(Call& call, Count bought) {
    Json& progress = call.state("progress");
    const Count total = progress["rechargeValue"].count() + bought;
    progress.set("rechargeValue", total);
    Json& role = call.state("role");
    int level = role["curVipLv"].integer();
    for (int next = level + 1; next <= topVip; ++next) {
        const Json& threshold = dataModule("settings/recharge")["VIPmax"][std::to_string(next)]["recharge"];
        if (!threshold.exists() || total < threshold.count()) break;
        level = next;
    }
    role.set("curVipLv", level);
}

/// Which tiers still offer their first purchase.
void tellFirstPurchases(Call& call, Json& body) {
    Json debut = Json::array();
    for (const auto& [id, product] : dataModule("settings/rechargeProducts").members())
        debut.push({{"reuseId", std::stoi(id)}, {"isBuy", firstPurchases(call).has(id) ? 1 : 0}});
    body.set("debut", debut);
}

/// After a purchase, as the login tells them: the total recharged, the VIP level it reached and the first purchases.
void tellStanding(Call& call, Json& body) {
    body.set("rechargeValue", call.state("progress")["rechargeValue"].count());
    body.set("curVipLv", call.state("role")["curVipLv"].integer());
    tellFirstPurchases(call, body);
}

/// A price of the recharge list brings its gold and the gold given with it, its gold twice the first time.
void creditGold(Call& call, const Json& productCode, Json& body) {
    for (const auto& [id, product] : dataModule("settings/rechargeProducts").members()) {
        if (product["code"] != productCode) continue;
        const bool isFirst = !firstPurchases(call).has(id);
        firstPurchases(call).set(id, true);
        const Count bought = product["gold"].count();
        body.set("awards", grant(call, Json::array({gold(bought * (isFirst ? 2 : 1) + product["present"].count())})));
        countRecharge(call, bought);
        tellStanding(call, body);
        return;
    }
}

/// A recharge of diamonds brings ten for each yuan, and counts towards the VIP level as much as the gold of the list
/// that the same money buys. It is a recharge at its price, so the first at a price of the list is that price's
/// first purchase, and the gold screen offers its double no more.
void creditDiamonds(Call& call, Json& body) {
    const Count price = diamondPrice(call).value_or(0);
    for (const auto& [id, product] : dataModule("settings/rechargeProducts").members())
        if (product["price"].count() == price) firstPurchases(call).set(id, true);
    const Count bought = price * diamondsPerYuan;
    body.set("awards", grant(call, Json::array({diamonds(bought)})));
    countRecharge(call, bought);
    tellStanding(call, body);
}

/// Asks the store after the player's orders: one that it had not confirmed is credited now, as its payment would
/// have been. Without an order named, every order is already as the store has it.
Json syncOrder(Call& call) {
    if (call["orderId"].string().empty()) return ok();
    for (Json& order : orders(call).editItems()) {
        if (order["id"].string() != call["orderId"].string()) continue;
        if (order["state"].integer() == credited) return refuse("该订单已验证");
        Json body = Json::object();
        const Json product = order["product"];
        // Credited as its payment would have been: its tier's first purchase, where the tier had none before.
        creditGold(call, product, body);
        order.set("state", credited);
        if (!body.has("awards")) {
            // A pack of an activity waits in its shop to be claimed, as a payment leaves it.
            Json& paid = call.state("paidOrders");
            paid.set(product.string(), paid[product.string()].count() + 1);
        }
        return ok(body);
    }
    return refuse("订单不存在");
}

int vipOf(Call& call) { return call.player()["role"]["curVipLv"].integer(); }

/// Each level's box: items only, since the screen shows no resource in a box, neither before the claim nor after it.
Json boxOf(int level) { return Json::array({item(2, level), item(31, 1 + level / 5)}); }

Json privilegeLines(int level) {
    const Json& limits = dataModule("settings/recharge")["VIPmax"][std::to_string(level)];
    Json lines = Json::array();
    const auto line = [&](std::string content) { lines.push({{"content", std::move(content)}}); };
    if (level == 0) {
        line("累计充值即可成为VIP，尊享特权");
    } else {
        line(text::cat("累计充值", limits["recharge"].count(), "元宝即可享受"));
    }
    line(text::cat("每日处理政务 ", limits["paper"].count(), " 次"));
    line(text::cat("精力上限 ", limits["energy"].count(), " 点"));
    line(text::cat("征收次数上限 ", limits["levy"].count(), " 次"));
    line(text::cat("每日活力 ", limits["vim"].count(), " 点"));
    if (limits["freeLuck"].count() > 0) line(text::cat("每日免费转运 ", limits["freeLuck"].count(), " 次"));
    if (level >= dataModule("settings/recharge")["envoyVip"].integer())
        lines.push({{"content", "解锁特使出访"}, {"color", "newColor7"}});
    return lines;
}

/// The box of each VIP level, his once and for good.
constexpr std::string_view vipBoxClaim = "vipBoxes";
constexpr Count everyRound = 0;

Json privileges(Call& call) {
    Json vipInfo = Json::object(), awards = Json::object();
    for (int level = 0; level <= topVip; ++level) {
        vipInfo.set(std::to_string(level), privilegeLines(level));
        if (level > 0)
            awards.set(std::to_string(level),
                       {{"award", boxOf(level)},
                        {"isGet", claims::isTaken(call, vipBoxClaim, everyRound, std::to_string(level)) ? 1 : 0}});
    }
    return okLegacy({{"vipLv", vipOf(call)}, {"vipInfo", vipInfo}, {"awards", awards}});
}

Json claimBox(Call& call) {
    const std::optional<Count> asked = wholeWithin(call["lv"], 1, topVip);
    if (!asked) return refuse("没有这一级");
    const int level = static_cast<int>(*asked);
    if (vipOf(call) < level) return refuse("VIP等级不足");
    if (!claims::take(call, vipBoxClaim, everyRound, std::to_string(level))) return refuse("奖励已领取");
    return okLegacy({{"awards", grant(call, boxOf(level))}});
}

const Feature recharge([] {
    on("Iap.Filtrate", [](Call&) { return ok({{"NewAPI", 1}, {"MaxRecharge", 0}, {"authentic", 1}}); });
    on("4012", orderList);
    on("6400", privileges);
    on("6401", claimBox);
    // Credited before the order is kept, so that a tier's first order is its first purchase.
    extend("Iap.Pay", [](Call& call, Json& body) {
        if (call["productId"].string() == "diamonds") return creditDiamonds(call, body);
        creditGold(call, call["productId"], body);
    });
    extend("Iap.Pay", recordOrder);
    extend("Old.Enter", tellFirstPurchases);
    on("Order.SyncOrder", syncOrder);
});

}
}
