/*
 * Turns the server's JSON replies into the plain records that the model and the pop-ups work with.
 * Each reader takes one object or list and returns a fresh value without touching shared state, so
 * callers may use them in any order. List readers keep the order of the reply and drop no rows.
 */
#include "scenes/9YearSilkroad/main/records.hpp"

#include "lib/common/characters.hpp"
#include "lib/func/recharge.hpp"

namespace silkRoad {
namespace {

/// An absent or empty tuple reads as an empty award.
AwardTuple readTuple(const Json& tuple) { return tuple.isArray() ? readAward(tuple) : AwardTuple{}; }

}

Cell readCell(const Json& cell) {
    Cell read{.index = cell["index"].count(), .propType = cell["propType"].integer(fixedAward)};
    // Without an array in the reply, gridReward stays unset rather than empty, so a cell with no
    // reward list can be told from one whose list has no entries.
    if (cell["gridReward"].isArray()) read.gridReward = readAwards(cell["gridReward"]);
    return read;
}

std::vector<Cell> readCells(const Json& cells) {
    std::vector<Cell> read;
    for (const Json& cell : cells) read.push_back(readCell(cell));
    return read;
}

Role readRole(const Json& role) {
    return {.gridIndex = role["gridIndex"].count(),
            .costProp = readTuple(role["costProp"]),
            .directionalProp = readTuple(role["directionalProp"]),
            .exchangeProp = readTuple(role["exchangeProp"]),
            .integralProp = readTuple(role["integralProp"]),
            .costUnit = role["costUnit"].count(1)};
}

std::vector<Achievement> readAchievements(const Json& list) {
    std::vector<Achievement> read;
    for (const Json& row : list) {
        read.push_back(
            {.step = row["step"].count(), .rewards = readAwards(row["rewards"]), .isGet = row["isGet"].integer()});
    }
    return read;
}

std::vector<ExchangeEntry> readExchangeEntries(const Json& list) {
    std::vector<ExchangeEntry> read;
    for (const Json& row : list) {
        ExchangeEntry entry{.id = row["id"],
                            .index = row["index"].count(),
                            .item = readTuple(row["item"]),
                            .limit = row["limit"].count(),
                            .curBuys = row["curBuys"].count()};
        // Tiers keep the reply's order and are neither sorted nor checked for gaps, so a price
        // must be looked up by nums, not by position. With curBuys at 2 the next exchange is the
        // third, priced by the tier whose nums is 3.
        for (const Json& tier : row["costCfg"])
            entry.costCfg.push_back({.nums = tier["nums"].count(), .cost = readTuple(tier["cost"])});
        read.push_back(std::move(entry));
    }
    return read;
}

GiftPack readGiftPack(const Json& pack) {
    GiftPack read{.price = pack["price"].number(),
                  .giftType = pack["giftType"].integer(realMoney),
                  .giftContent = readAwards(pack["giftContent"]),
                  .curPurchaseNum = pack["curPurchaseNum"].count(),
                  .maxLimits = pack["maxLimits"].count(),
                  .state = pack["state"].integer(packNormal),
                  .productId = pack["productId"].string(),
                  .reuseId = pack["reuseId"].integer(1),
                  .giftName = pack["giftName"].string(),
                  .limitType = pack["limitType"].integer(1)};
    // This has to follow the initialiser, since it needs both giftType and reuseId. Packs paid in
    // gold or diamonds keep an empty label.
    if (read.giftType == realMoney) read.priceLabel = func::getPayStr(read.reuseId);
    return read;
}

/// The notices wait on the ticker poll after poll, so each keeps no more of its name than a line draws.
Notice readNotice(const Json& notice) {
    return {.noticeId = notice["noticeId"],
            .areaId = notice["areaId"].integer(),
            .name = common::clipped(notice["name"].string(), common::longestRowText),
            .reward = readTuple(notice["reward"]),
            .time = notice["time"].count()};
}

}
