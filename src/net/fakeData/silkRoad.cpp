// The Silk Road: its board, and a move along it.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Builds a board of 60 cells, 30 lap rewards and two shops on entry, and answers moves from the
// request alone. Both replies lay freshly built fields over stored samples, and both take their
// cells from the same builder. The shops come from one function and differ in currency and in
// their random draws.
constexpr int cellCount = 60, lapCount = 30, highestRoll = 6;
constexpr int shopRowCount = 6, purchaseLimit = 6;
constexpr int points = 101, exchangeToken = 102;

Json resource(int kind, Count num) { return award(1, kind, 0, num); }

Json cell(int index, int itemId) {
    return {{"index", index}, {"propType", between(1, 2)}, {"gridReward", Json::array({item(itemId)})}};
}

Json lapReward(int circle) {
    return {{"circle", circle},
            {"rewards", Json::array({item(between(1, 231))})},
            {"isFinalRewards", circle == lapCount},
            {"isGet", 0}};
}

Json shopPricedIn(int currency) {
    // The ladder counts from zero, so nums 0 costs 1 and nums 5 costs 6. It is built once, outside
    // the row builder, to give all six rows the same prices.
    const Json tiers = rows(purchaseLimit, [=](int tier) -> Json {
        return {{"nums", tier - 1}, {"cost", resource(currency, tier)}};
    });
    return rows(shopRowCount, [&](int index) -> Json {
        return {{"id", cat("1", index)},
                {"index", index},
                {"item", item(between(1, 230))},
                {"limit", purchaseLimit},
                {"curBuys", between(0, purchaseLimit)},
                {"costCfg", tiers}};
    });
}

Reply enter() {
    return ok(with(sample("SilkRoad", "#enter"),
                   {{"mapInfo", rows(cellCount, [](int index) { return cell(index, index); })},
                    {"circleRewards", rows(lapCount, lapReward)},
                    {"shopInfo", {{"lower", shopPricedIn(points)}, {"senior", shopPricedIn(exchangeToken)}}}}));
}

/// Nothing is remembered, so the new cells always follow the board of `enter`.
Reply move(const Json& request) {
    // A start of 58 with 4 steps gives a myStep of 62, a walked list of 59 to 62, and new cells 61
    // to 64.
    const Count start = request["gridIndex"].integer(1);
    // The random roll is the fallback for a request that names no step.
    const int steps = request["step"].integer(between(1, highestRoll));
    const Json newCells = rows(steps, [](int step) { return cell(cellCount + step, 1); });
    const Json view = with(sample("SilkRoad", "#viewAfterMove"), {{"myStep", start + steps}, {"newMapData", newCells}});
    const Json walked = rows(steps, [=](int step) { return Json(start + step); });
    return ok({{"rewards", resource(points, 1)}, {"viewData", view}, {"gridIndexList", walked}});
}

const Module silkRoad("SilkRoad", {{"SilkRoad.Enter", enter}, {"SilkRoad.Move", move}});

}
}
