#include "scenes/desertDungeon/shop/model.hpp"

#include <cmath>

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

Count zombiePrice(Count integral, Count made) {
    return static_cast<Count>(
        std::floor(static_cast<double>(integral) * std::pow(priceGrowth, static_cast<double>(made))));
}

Count getNeedExchange(Count integral, Count made, Count count) {
    Count total = 0;
    for (Count step = 0; step < count; ++step) total += zombiePrice(integral, made + step);
    return total;
}

Count getIntegralCanExchange(Count integral, Count made, Count points, Count left) {
    Count most = 0;
    for (Count spent = 0; most < left; ++most) {
        spent += zombiePrice(integral, made + most);
        if (spent > points) break;
    }
    return most;
}

void Model::request_enterShop(Outcome<MallData> outcome) {
    request(
        {{"cmd", "DesertBoss.Mall"}}, outcome.onFail,
        [outcome](const Json& body) {
            func::tryCall(outcome.onSuccess,
                          MallData{body["myScore"].count(), body["curShopPropList"].list(readEntry)});
        },
        outcome.onEnd);
}

void Model::request_exchangeProp(const Json& id, const Json& costType, Count num, const AwardTuple& buyItem,
                                 Outcome<> outcome) {
    const Json data = {{"cmd", "DesertBoss.Exchange"}, {"id", id}, {"costType", costType}, {"num", num}};
    request(
        data, outcome.onFail,
        [outcome, buyItem](const Json&) {
            goodsAwardMod::Award({buyItem});
            func::tryCall(outcome.onSuccess);
        },
        outcome.onEnd);
}

void Model::action4307(Outcome<> outcome) {
    request(
        roleCommand("Desert.ZombieEnter"), outcome.onFail,
        [outcome](const Json& body) {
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
        },
        outcome.onEnd);
}

void Model::action4308(Count number, Count needExchange, int id, Outcome<> outcome) {
    const Json data =
        roleCommand("Desert.ZombieExchange", {{"Integral", needExchange}, {"PropsID", id}, {"Num", number}});
    request(
        data, outcome.onFail,
        [outcome, number, needExchange, id](const Json&) {
            goodsAwardMod::Award({{2, id, 0, static_cast<double>(number)}});
            Json& counts = gConfigure::bossExchange();
            if (!counts.isObject()) counts = Json::object();
            const std::string key = text::cat("pop", id);
            counts.set(key, counts[key].count() + number);
            gConfigure::worldBoss().integral -= needExchange;
            func::tryCall(outcome.onSuccess);
        },
        outcome.onEnd);
}

}
