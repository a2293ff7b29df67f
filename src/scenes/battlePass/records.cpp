/*
 * Reads the battle pass's reply bodies into plain records, from single rows up to whole replies.
 * The functions keep no state, and a missing field gets a default instead of failing, so callers
 * receive a complete record even from a sparse body. Levels, tasks and the prizes of a track are
 * read only up to a fixed number, which bounds the work a long reply can cause. Some values stay
 * as Json, either to be sent back as they came or to be read by their user.
 */
#include "scenes/battlePass/records.hpp"
#include "lib/common/bounded.hpp"

#include "lib/func/lists.hpp"

namespace battlePass {
namespace {

/// A pass has some tens of levels and tasks, and a track grants a few prizes at a level; the rows of a list beyond
/// these are never read.
constexpr std::size_t mostLevels = 1000, mostTasks = 1000, mostTrackPrizes = 100;

// A missing state reads as locked, so a level doesn't look claimable for want of a field.
Track readTrack(const Json& block) {
    return {.rewards = func::firstAwards(block["rewards"], mostTrackPrizes),
            .state = block["state"].as(TrackState::locked)};
}

// A row without `payInfo` still gets a pay track, empty and locked, so both tracks can be read
// without a check.
LevelRecord readLevel(const Json& row) {
    return {
        .level = row["level"].integer(), .freeInfo = readTrack(row["freeInfo"]), .payInfo = readTrack(row["payInfo"])};
}

// `layer` falls back to 1, but `index`, `isDeluxe` and `quality` to 0. `isDeluxe` is a number and
// not a flag; readSpinResult tests the field of that name for 1.
Slot readSlot(const Json& row) {
    return {.award = readAward(row["award"]),
            .layer = row["layer"].integer(1),
            .index = row["index"].integer(),
            .isDeluxe = row["isDeluxe"].integer(),
            .quality = row["quality"].integer()};
}

// A missing quality reads as -3 here but as 0 in readSlot, so the same prize can differ between
// the two when the field is left out.
PoolEntry readPoolEntry(const Json& row) {
    return {.award = readAward(row["award"]),
            .ability = row["ability"].string(),
            .quality = row["quality"].integer(-3),
            .isDeluxe = row["isDeluxe"].integer(),
            .remain = row["remain"].count()};
}

// `id` keeps whatever type it was sent in, while `productId`, which the purchases send, is always
// text.
Gift readGift(const Json& row) {
    return {.id = row["id"],
            .price = row["price"].count(),
            .giftType = row["giftType"].integer(),
            .curPurchaseNum = row["curPurchaseNum"].count(),
            .maxLimits = row["maxLimits"].count(),
            .limitType = row["limitType"].integer(),
            .state = row["state"].integer(),
            .productId = row["productId"].string(),
            .reuseId = row["reuseId"].count(),
            .giftName = row["giftName"].string(),
            .giftContent = readAwards(row["giftContent"])};
}

}

// Rows after the first 1000 are dropped without notice.
std::vector<LevelRecord> readLevelList(const Json& list) { return common::readFirst(list, mostLevels, readLevel); }

// `maxLevel` falls back to 100, because 0 would make any level look like the last one.
// `singlePrices` is passed on unread.
MyLevel readMyLevel(const Json& block) {
    return {.level = block["level"].integer(),
            .curLevelExp = block["curLevelExp"].count(),
            .totalLevelExp = block["totalLevelExp"].count(),
            .maxLevel = block["maxLevel"].integer(100),
            .singlePrices = block["singlePrices"]};
}

Task readTask(const Json& row) {
    // The id stays Json so that completing or previewing the task sends it back unchanged; a
    // missing one becomes the number 0.
    Task task{.taskId = row["taskId"].exists() ? row["taskId"] : Json(0),
              .title = row["title"].string(),
              .curNum = row["curNum"].count(),
              .needNum = row["needNum"].count(),
              .exp = row["exp"].count(),
              .state = row["state"].integer(1),
              .sceneId = row["sceneId"].integer(),
              .param = row["param"]};
    // An award has four parts, as in {kind, 134, 0, 1}. A shorter or missing one is not read, and
    // the task keeps its default award.
    if (row["award"].size() >= 4) task.award = readAward(row["award"]);
    return task;
}

EnterData readEnterData(const Json& body) {
    const Json& activity = body["activity"];
    const Json& shop = body["shopInfo"];
    // A missing `limit` reads as 1 and not 0, which DiamondGift takes to mean no limit at all.
    return {.activity = {.bg = activity["bg"].integer(1),
                         .title = activity["title"].integer(1),
                         .headId = activity["headId"].string("31_3"),
                         .deadLineCountDown = activity["deadLineCountDown"].count()},
            .myLevel = readMyLevel(body["myLevel"]),
            .levelList = readLevelList(body["levelList"]),
            .fightTaskList = common::readFirst(body["fightTaskList"], mostTasks, readTask),
            .heightLevels = body["heightLevels"].integers(),
            .shopInfo = {.productId = shop["productId"].string(),
                         .reuseId = shop["reuseId"].count(),
                         .limit = shop["limit"].count(1),
                         .giftName = shop["giftName"].string()},
            .isOwn = body["isOwn"].boolean(),
            .taskRedPoint = body["taskRedPoint"].boolean(),
            .awardRedPoint = body["awardRedPoint"].boolean()};
}

RouletteData readRoulette(const Json& body) {
    const Json& list = body["list"];
    // The slots and the spin's prices lie under `list.mainList`, `subList` beside that, and
    // `isDeluxeEmpty` on the body itself. `subList` is handed on unread.
    const Json& spin = list["mainList"]["spin"];
    return {.awardList = list["mainList"]["awardList"].list(readSlot),
            .spin = {.oneNeedPropNum = spin["oneNeedPropNum"].count(),
                     .tenNeedPropNum = spin["tenNeedPropNum"].count(),
                     .curPropNum = spin["curPropNum"].count()},
            .subList = list["subList"],
            .isDeluxeEmpty = body["isDeluxeEmpty"].boolean()};
}

std::vector<Pool> readPools(const Json& body) {
    // The body is itself the list of pools, with no field around it; readGiftTabs expects the same
    // shape.
    return body.list([](const Json& pool) {
        return Pool{.poolType = pool["poolType"].integer(), .awardList = pool["awardList"].list(readPoolEntry)};
    });
}

WagerLog readWagerLog(const Json& body) {
    // The rows lie one step deeper than the count of spins, inside `page`. A row without a type
    // counts as a single spin.
    return {.lotteryTimes = body["lotteryTimes"].count(), .rows = body["page"]["rows"].list([](const Json& row) {
                return WagerRow{.spinType = row["spinType"].integer(SpinType::single),
                                .awardList = readAwards(row["awardList"]),
                                .time = row["time"].string()};
            })};
}

std::vector<GiftTab> readGiftTabs(const Json& body) {
    return body.list([](const Json& tab) {
        return GiftTab{.Tag = tab["Tag"].string(), .giftList = tab["giftList"].list(readGift)};
    });
}

SpinResult readSpinResult(const Json& body) {
    SpinResult result{.deluxeReward = body["deluxeReward"].list([](const Json& entry) {
                          return DeluxeEntry{.award = readAward(entry["award"]), .index = entry["index"].integer()};
                      }),
                      .isDeluxeEmpty = body["isDeluxeEmpty"].boolean()};
    // Set only when the field is there, so that a missing list leaves the record's default in
    // place.
    if (body["deluxeIndex"].exists()) result.deluxeIndex = body["deluxeIndex"].integers();
    bool isFirst = true;
    // `reward` keeps the order of the entries. `index` ends as the first entry's own index, unless
    // a later entry is deluxe, which sets it to 1: with indexes 5 and 8 and the second one deluxe
    // it is 1, and with only the first one deluxe it is 5.
    for (const Json& entry : body["awardList"]) {
        result.reward.push_back(readAward(entry["award"]));
        if (entry["isDeluxe"].integer() == 1) {
            result.isDeluxe = 1;
            result.index = 1;
        }
        // Has to stay below the deluxe check: for the first entry it replaces the 1 just set there
        // with the entry's own index.
        if (isFirst) result.index = entry["index"].integer();
        isFirst = false;
    }
    return result;
}

}
