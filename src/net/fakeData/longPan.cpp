// The prize wheel and its shop.
#include "net/fakeData/prizeNotice.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// `enter` and `refresh` send this many slots, and `prize` draws its index from the same range, so
// that a prize points at a slot on the wheel.
constexpr int slotCount = 9, levelCount = 5;
constexpr int plainWheel = 1;

int drawCount(bool isTen) { return isTen ? 10 : 1; }

Json slot() {
    return {
        {"award", randomItem()}, {"level", between(1, levelCount)}, {"isGrey", coinToss()}, {"weight", between(1, 10)}};
}

// The bound applies to the dragon balls only, 15 on entering and 100 after a draw; the gold stays
// within 100 in both cases.
Json holdings(int mostDragonBalls) {
    return {{"mySilverDragonBallNum", between(0, mostDragonBalls)},
            {"myGoldDragonBallNum", between(0, mostDragonBalls)},
            {"myGoldNum", between(0, 100)}};
}

Reply enter(const Json& request) {
    Json body = with(sample("LongPan", "#terms"), holdings(15));
    body.set("awardList", rows(slotCount, slot));
    // A request without `wheelType` counts as the plain wheel. Only a type above 1 has the gold
    // prices merged in, after the slots are set.
    if (request["wheelType"].number(plainWheel) > plainWheel) body.merge(sample("LongPan", "#goldPrices"));
    return ok(body);
}

Json pastDraw() {
    // Drawn once, so that the flag and the length of the award list agree: ten awards for a
    // tenfold draw, one otherwise.
    const bool isTen = coinToss();
    return {{"isTen", isTen}, {"awardList", randomItems(drawCount(isTen))}, {"time", randomDateText()}};
}

Reply details() { return ok({{"historyList", rows(between(1, 50), pastDraw)}}); }

// The row number is the level, so `probDetails` covers each level from 1 to `levelCount` once.
Json prizesOfLevel(int level) { return {{"level", level}, {"awardList", randomItems(between(1, 10))}}; }

Reply probDetails() { return ok({{"wheelInfo", rows(levelCount, prizesOfLevel)}}); }

Reply notice(const Json& request) {
    return ok(noticePage(request, prizeNotice, {.total = prizeNoticeTotal, .defaultPage = newestPrizePage}));
}

Reply newNotice(const Json& request) { return ok(newNotices(request, prizeNotice)); }

Json prize() { return {{"index", between(1, slotCount)}, {"award", randomItem()}, {"level", between(1, levelCount)}}; }

/// An `isTen` of 0 counts as sent, and so asks for ten draws.
Reply draw(const Json& request) {
    const Json prizes = rows(drawCount(request["isTen"].isTruthy()), prize);
    // The positions are read from the prizes just drawn, so the slots reported as newly grey are
    // those that were won. Prizes are drawn independently: ten draws over nine slots hit at least
    // one slot twice, and nothing here removes the repeat.
    const Json positions = prizes.list([](const Json& won) { return won["index"]; });
    return ok(with(holdings(100), {{"awardList", prizes}, {"newGreyIdxArr", positions}}));
}

// The same slots as in `enter`, but under the key `response` instead of `awardList`.
Reply refresh() { return ok({{"response", rows(slotCount, slot)}, {"myGoldNum", between(0, 100)}}); }

/// Absent for a shop that belongs to no wheel.
Json currencyOf(const Json& mallId) {
    for (const Json& wheel : sample("LongPan", "#t_wheelCfg")) {
        // The first wheel whose shop matches decides; later ones are not looked at.
        if (wheel["shopId"] == mallId) return wheel["shopNeedProp"];
    }
    return {};
}

Reply enterMall(const Json& request) {
    const Json& mallId = request["mallId"];
    // Looked up once, before the rows are built, because the whole shop shares one currency. For a
    // shop without a wheel it stays empty, and the products are still listed.
    const Json currency = currencyOf(mallId);
    const auto product = [&](int id) -> Json {
        // Each product has a single price, yet `prices` and `dangWei` are both arrays and must
        // stay so for a reader that expects lists.
        const Json price = {{"id", 666666}, {"biZhong", currency}, {"dangWei", Json::array({between(1, 100)})}};
        return {{"mallId", mallId},
                {"id", id},
                {"limit", 1},
                {"hasBuy", between(0, 1)},
                {"prices", Json::array({price})},
                {"award", randomItem()}};
    };
    // The sample supplies the rest of the shop's data; only the product list, 5 to 30 entries, is
    // generated here.
    return ok(with(sample("LongPan", "#shop"), {{"curShopPropList", rows(between(5, 30), product)}}));
}

Reply buy() { return ok({{"award", randomItem()}, {"silverSoulNum", 0}, {"goldSoulNum", 0}}); }

const Module longPan("LongPan", {
                                    {"LongPan.Enter", enter},
                                    {"LongPan.Details", details},
                                    {"LongPan.ProbDetails", probDetails},
                                    {"LongPan.Notice", notice},
                                    {"LongPan.NewNotice", newNotice},
                                    {"LongPan.Draw", draw},
                                    {"LongPan.Refresh", refresh},
                                    {"LongPan.EnterMall", enterMall},
                                    {"LongPan.Buy", buy},
                                });

}
}
