// What the recharge screens need to know of the buyer (verified, without a spending limit), the player's orders,
// and the privileges of the VIP levels with their award boxes. A price of the list pays its gold. The player begins
// with one order that the store has not confirmed, so that it can be verified again.
#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int topVip = 21;

/// Two orders of the days before the first look at them.
Json& orders(Call& call) {
    const Count now = call.world.now();
    const auto order = [](Count at, int serial, int price, int state, const char* product) {
        return Json::array({inServersZone(at, "GM%Y%m%d") + text::cat("00", serial),
                            inServersZone(at, "%Y-%m-%d %H:%M:%S"), price, state, 0, product, 0});
    };
    return call.state("rechargeOrders", Json::array({order(now - 15 * 3600, 1, 30, 0, "court.gold.300"),
                                                     order(now - 40 * 3600, 7, 6, 1, "Vip-Card-2")}));
}

Json orderList(Call& call) { return okLegacy({{"orderInfo", orders(call)}}); }

void recordOrder(Call& call, Json&) {
    Json& list = orders(call);
    const std::string id = text::cat("GM", call.world.now(), list.size());
    list.push(Json::array({id, "刚刚", call["price"], 1, 0, call["productId"], 0}));
}

/// The tiers of the recharge list whose first purchase, which brings their gold twice, has been made.
Json& firstPurchases(Call& call) { return call.state("firstPurchases"); }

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
void creditGold(Call& call, Json& body) {
    for (const auto& [id, product] : dataModule("settings/rechargeProducts").members()) {
        if (product["code"] != call["productId"]) continue;
        const bool isFirst = !firstPurchases(call).has(id);
        firstPurchases(call).set(id, true);
        const Count bought = product["gold"].count();
        body.set("awards", grant(call, Json::array({gold(bought * (isFirst ? 2 : 1) + product["present"].count())})));
        countRecharge(call, bought);
        tellStanding(call, body);
        return;
    }
}

void verify(Call& call, Json&) {
    for (Json& order : orders(call).editItems()) {
        if (order[0] == call["orderId"]) order.editItems()[3] = 1;
    }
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

Json privileges(Call& call) {
    Json vipInfo = Json::object(), awards = Json::object();
    const Json& claimed = call.state("vipBoxes");
    for (int level = 0; level <= topVip; ++level) {
        vipInfo.set(std::to_string(level), privilegeLines(level));
        if (level > 0)
            awards.set(std::to_string(level),
                       {{"award", boxOf(level)}, {"isGet", claimed.has(std::to_string(level)) ? 1 : 0}});
    }
    return okLegacy({{"vipLv", vipOf(call)}, {"vipInfo", vipInfo}, {"awards", awards}});
}

Json claimBox(Call& call) {
    const int level = call["lv"].integer();
    if (level < 1 || level > topVip) return refuse("没有这一级");
    if (vipOf(call) < level) return refuse("VIP等级不足");
    Json& claimed = call.state("vipBoxes");
    if (claimed.has(std::to_string(level))) return refuse("奖励已领取");
    claimed.set(std::to_string(level), true);
    return okLegacy({{"awards", grant(call, boxOf(level))}});
}

const Feature recharge([] {
    on("Iap.Filtrate", [](Call&) { return ok({{"NewAPI", 1}, {"MaxRecharge", 0}, {"authentic", 1}}); });
    on("4012", orderList);
    on("6400", privileges);
    on("6401", claimBox);
    extend("Iap.Pay", recordOrder);
    extend("Iap.Pay", creditGold);
    extend("Old.Enter", tellFirstPurchases);
    extend("Order.SyncOrder", verify);
});

}
}
