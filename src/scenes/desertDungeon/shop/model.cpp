#include "scenes/desertDungeon/shop/model.hpp"

#include <cmath>
#include <limits>

#include "engine/core/text.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/desert.hpp"

namespace desertDungeon::shop {
namespace {

constexpr double priceGrowth = 1.1;

ShopEntry readEntry(const Json& row) {
    const Json& price = row["prices"].items().empty() ? Json() : row["prices"].items().front();
    return {.id = row["id"],
            .award = readAward(row["award"]),
            .limit = row["limit"].count(),
            .hasBuy = row["hasBuy"].count(),
            .costType = price["id"],
            .dangWei = price["dangWei"].counts()};
}

}

Count getBuyOneNeed(const std::vector<Count>& dangWei, Count index) {
    if (dangWei.empty()) return 0;
    const auto tier = static_cast<std::size_t>(std::clamp<Count>(index, 1, static_cast<Count>(dangWei.size())));
    return dangWei[tier - 1];
}

Count getBuyNeed(const std::vector<Count>& dangWei, Count hasBuy, Count count) {
    if (dangWei.empty() || count <= 0) return 0;
    // Exchanges before the first tier cost the first tier's price and those past the last the last's: they are
    // counted in one step, so that a wild count from the server does not walk them one by one.
    const Count tiers = std::ssize(dangWei);
    const Count first = hasBuy + 1, last = hasBuy + count;
    const Count below = std::clamp<Count>(std::min<Count>(last, 0) - first + 1, 0, count);
    const Count from = std::clamp<Count>(first, 1, tiers + 1), to = std::clamp<Count>(last, 0, tiers);
    Count listed = 0, total = 0;
    for (Count index = from; index <= to; ++index, ++listed) total += dangWei[static_cast<std::size_t>(index - 1)];
    const Count above = count - below - listed;
    return saturatedSum(saturatedSum(total, saturatedProduct(below, dangWei.front())),
                        saturatedProduct(above, dangWei.back()));
}

Count zombiePrice(Count integral, Count made) {
    // A price below nothing is charged as nothing, and one past the range as its end.
    return toCount(std::floor(static_cast<double>(std::max<Count>(integral, 0)) *
                              std::pow(priceGrowth, static_cast<double>(made))));
}

Count getNeedExchange(Count integral, Count made, Count count) {
    // Free exchanges stay free however many the count asks.
    if (integral <= 0) return 0;
    Count total = 0;
    for (Count step = 0; step < count && total < std::numeric_limits<Count>::max(); ++step)
        total = saturatedSum(total, zombiePrice(integral, made + step));
    return total;
}

Count getIntegralCanExchange(Count integral, Count made, Count points, Count left) {
    // Free exchanges do not grow dearer: the points pay for all that are left, without walking them one by one.
    if (integral <= 0) return points >= 0 ? std::max<Count>(left, 0) : 0;
    Count most = 0;
    for (Count spent = 0; most < left; ++most) {
        const Count price = zombiePrice(integral, made + most);
        if (price > points - spent) break;
        spent += price;
    }
    return most;
}

void Model::request_enterShop(Outcome<MallData> outcome) {
    request({{"cmd", "DesertBoss.Mall"}}, outcome, [onSuccess = outcome.onSuccess](const Json& body) {
        func::tryCall(onSuccess, MallData{body["myScore"].count(), body["curShopPropList"].list(readEntry)});
    });
}

void Model::request_exchangeProp(const Json& id, const Json& costType, Count num, const AwardTuple& buyItem,
                                 Outcome<> outcome) {
    const Json data = {{"cmd", "DesertBoss.Exchange"}, {"id", id}, {"costType", costType}, {"num", num}};
    request(data, outcome, [outcome, buyItem](const Json&) {
        goodsAwardMod::Award({buyItem});
        func::tryCall(outcome.onSuccess);
    });
}

void Model::action4307(Outcome<> outcome) {
    request(roleCommand("Desert.ZombieEnter"), outcome, [outcome](const Json& body) {
        auto& points = gConfigure::worldBoss();
        if (body.has("CurlZombieIntegral")) points.integral = body["CurlZombieIntegral"].count();
        if (body.has("totalZombieIntegral")) points.integralTotal = body["totalZombieIntegral"].count();
        if (body.has("UserExchange")) {
            points.UserExchange = body["UserExchange"];
            // Today's counts are this reply's, whole: an item it leaves out has made none today.
            Json counts = Json::object();
            for (const Json& pair : body["UserExchange"]) {
                counts.set(text::cat("pop", pair.items().empty() ? 0 : pair.items().front().integer()),
                           pair.items().size() > 1 ? pair.items()[1].count() : 0);
            }
            gConfigure::bossExchange() = counts;
        }
        func::tryCall(outcome.onSuccess);
    });
}

void Model::action4308(Count number, Count needExchange, int id, Outcome<> outcome) {
    const Json data =
        roleCommand("Desert.ZombieExchange", {{"Integral", needExchange}, {"PropsID", id}, {"Num", number}});
    request(data, outcome, [outcome, number, needExchange, id](const Json&) {
        goodsAwardMod::Award({{2, id, 0, static_cast<double>(number)}});
        Json& counts = gConfigure::bossExchange();
        if (!counts.isObject()) counts = Json::object();
        const std::string key = text::cat("pop", id);
        counts.set(key, counts[key].count() + number);
        gConfigure::worldBoss().integral -= needExchange;
        func::tryCall(outcome.onSuccess);
    });
}

}
