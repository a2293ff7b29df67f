/*
 * Turns the server's JSON into the festival records, one reader for each kind of block, with small
 * private readers for the rows and bands nested inside them. The readers keep no state and hold no
 * reference to the JSON they are given. Both ranking replies begin with the same standing of the
 * player, which is read once here and placed in the base part of each record. Key spellings differ
 * between blocks and have to match the wire exactly.
 */
#include "modules/festival/records.hpp"

#include "lib/common/characters.hpp"

namespace commonActivityModel {
namespace {

Standing readStanding(const Json& body) {
    return {.myRank = body["myRank"].integer(),
            .myScore = body["myScore"].count(),
            .myUnion = body["myUnion"].string(),
            .myUnionRank = body["myUnionRank"].integer()};
}

// Only an isGet of exactly 1 counts as collected.
ScoreReward readScoreReward(const Json& row) {
    return {.score = row["score"].count(), .award = readAwards(row["award"]), .isGet = row["isGet"].integer() == 1};
}

PersonBand readPersonBand(const Json& band) {
    return {band["firstRank"].integer(), band["lastRank"].integer(), readAwards(band["award"])};
}

UnionBand readUnionBand(const Json& band) {
    const auto readShare = [](const Json& share) {
        return UnionBand::Share{share["position"].string(), readAwards(share["award"])};
    };
    return {band["firstRank"].integer(), band["lastRank"].integer(), band["rewards"].list(readShare)};
}

}

// The next exchange is number hasBuy + 1, counted from 1. With prices 10, 20, 30, a limit of 3 and
// one exchange made, the second price, 20, applies; after three it stays at 30. A list shorter
// than the limit also ends on its last price, and an empty list gives 0.
Count ExchangeEntry::price() const {
    if (const Count* next = nth(priceDangWei, hasBuy + 1); next && !isUsedUp()) return *next;
    return priceDangWei.empty() ? 0 : priceDangWei.back();
}

ImageEntry readImageEntry(const Json& entry) {
    return {.id = entry["id"].string(), .download = entry["download"].string(), .path = entry["path"].string()};
}

// The currency comes as a two-element array: [3, 7] becomes bigType 3 and smallType 7, the pair
// that costs() compares.
ShopEntry readShopEntry(const Json& entry) {
    return {.index = entry["index"].integer(),
            .item = readAward(entry["item"]),
            .name = entry["name"].string(),
            .detail = entry["detail"].string(),
            .num = entry["num"].count(),
            .hasBuy = entry["hasBuy"].count(),
            .limit = entry["limit"].count(),
            .price = entry["price"].count(),
            .biZhong = {.bigType = entry["biZhong"][0].integer(), .smallType = entry["biZhong"][1].integer()},
            .costType = entry["costType"],
            .date = UnixStamp(entry["date"].count()),
            .score = entry["score"].count(),
            .accumulate = entry["accumulate"].count()};
}

ExchangeEntry readExchangeEntry(const Json& entry) {
    return {.index = entry["index"].integer(),
            .item = readAward(entry["item"]),
            .limit = entry["limit"].count(),
            .hasBuy = entry["hasBuy"].count(),
            .priceDangWei = entry["priceDangWei"].counts()};
}

/// The pages of notices pile up as the player reads back, so a row keeps no more of its texts than it draws.
Notice readNotice(const Json& row) {
    return {.name = common::clipped(row["name"].string(), common::longestRowText),
            .useItem = readAward(row["useItem"]),
            .item = readAwards(row["item"]),
            .time = common::clipped(row["time"].string(), common::longestRowText)};
}

// Rows stay in the order in which they were sent; nothing here sorts them by score.
PersonAwardList readPersonAwardList(const Json& block) {
    return {block["currentPersonScore"].count(), block["scoreList"].list(readScoreReward)};
}

RankData readRankData(const Json& body) {
    // The braces fill only the Standing base; the union score, the settled flag and both lists
    // follow below.
    RankData data{readStanding(body)};
    data.myUnionScore = body["myUnionScore"].count();
    // Counts as settled unless the server sends 0, in line with the default in RankData.
    data.unionSettled = body["unionSettled"].integer(1) != 0;
    for (const Json& row : body["personRank"])
        data.personRank.push_back({row["rank"].integer(), row["name"].string(), row["score"].count()});
    // Union rows are numbered by their place in the list, so the third row gets rank 3, whereas
    // personal rows bring their own rank.
    for (int position = 0; const Json& row : body["unionRank"])
        data.unionRank.push_back({++position, row["UnionName"].string(), row["Score"].count()});
    return data;
}

// The values are matched to the members by position, the Standing base first, so a change in the
// order of the members of RankRewardData must be repeated here. A status that cannot be read falls
// back to notCollectable, which offers no claim.
RankRewardData readRankRewardData(const Json& body) {
    return {readStanding(body), body["personRankReward"].list(readPersonBand),
            body["unionRankReward"].list(readUnionBand), body["personRewardStatus"].as(RewardStatus::notCollectable),
            body["unionRewardStatus"].as(RewardStatus::notCollectable)};
}

}
