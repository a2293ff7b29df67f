/*
 * Turns the JSON of the server's replies into the banquet's typed records. Small readers each take
 * one row, and the larger ones build a whole reply from them by passing them to `list` or by
 * looping over the rows. They keep no state and change nothing in the JSON, so they can run in any
 * order. Where a missing value means something else than 0 or an empty list, the field stays
 * optional; ids that are only handed back or compared stay raw JSON.
 */
#include "scenes/banquet/records.hpp"

#include "lib/common/characters.hpp"

namespace banquet {

// Looks at the small type alone. `chargeEventCost` takes the price from the diamonds whenever this
// is false.
bool isGoldCost(const AwardTuple& cost) { return cost.smallType == Resource::gold; }

namespace {

// `upperLimitPolularity` is spelled as the key is looked up; changing the text in the brackets
// would read a different field. An `id` of 0 must not be used by a real row, since `getNoticeStr`
// takes it for an unknown banquet.
BanquetCfg readBanquetCfg(const Json& row) {
    return {.id = row["id"].integer(),
            .type = row["type"].integer(),
            .name = row["name"].string(),
            .holdItems = readAwards(row["holdItems"]),
            .limitNum = row["limitNum"].count(),
            .duration = row["duration"].count(),
            .upperLimitPolularity = row["upperLimitPolularity"].count(),
            .isSprint = row["isSprint"].boolean(),
            .inviteNum = row["inviteNum"].integer()};
}

GiftCfg readGiftCfg(const Json& row) {
    return {.id = row["id"].integer(),
            .name = row["name"].string(),
            .cost = readAward(row["cost"]),
            .addPopularity = row["addPopularity"].count()};
}

// `deductNum` stays optional, so that a row without the number can be told from one that deducts
// 0. `costItem` and `handleCostItem` are separate prices, read from separate keys.
DisturbCfg readDisturbCfg(const Json& row) {
    return {.type = row["type"].integer(),
            .eventName = row["eventName"].string(),
            .strTips = row["strTips"].string(),
            .deductNum = row["deductNum"].optCount(),
            .handleTxt = row["handleTxt"].string(),
            .costItem = readAward(row["costItem"]),
            .handleCostItem = readAward(row["handleCostItem"])};
}

SupportCfg readSupportCfg(const Json& row) {
    return {.type = row["type"].integer(),
            .eventName = row["eventName"].string(),
            .costItem = readAward(row["costItem"]),
            .needNum = row["needNum"].count()};
}

PrayCfg readPrayCfg(const Json& row) {
    return {.id = row["id"].integer(),
            .prayName = row["prayName"].string(),
            .addPerson = row["addPerson"].count(),
            .addUnion = row["addUnion"].count(),
            .costItem = readAward(row["costItem"]),
            .limitNum = row["limitNum"].count()};
}

GameCfg readGameCfg(const Json& row) {
    return {.type = row["type"].integer(),
            .name = row["name"].string(),
            .passScore = row["passScore"].count(),
            .passLimitTime = row["passLimitTime"].count()};
}

// Serves the holder and the guests alike, so a field added here reaches both.
Person readPerson(const Json& row) {
    return {.userId = row["userId"].string(),
            .areaId = row["areaId"].count(),
            .name = row["name"].string(),
            .headId = row["headId"].integer(),
            .headFrameId = row["headFrameId"].integer(),
            .headMark = row["headMark"].string(),
            .seatType = row["seatType"].integer(),
            .isMe = row["isMe"].boolean(),
            .isUnion = row["isUnion"].boolean()};
}

// The end is a plain stamp here, unlike the optional ones of `readEventInfo`:
// `getLastDisturbTimeEndOn` orders the disturbances by it and needs a value in each.
Disturb readDisturb(const Json& row) {
    return {.disturbId = row["disturbId"].count(),
            .type = row["type"].integer(),
            .roleId = row["roleId"].string(),
            .name = row["name"].string(),
            .headMark = row["headMark"].string(),
            .disturbEndOn = UnixStamp(row["disturbEndOn"].count())};
}

// The frame round the head comes under `headWearId` here, where persons and invitees have
// `headFrameId`; the two keys are not interchangeable.
SupportLog readSupportLog(const Json& row) {
    return {.id = row["id"],
            .name = row["name"].string(),
            .roleId = row["roleId"].string(),
            .headId = row["headId"].integer(),
            .headWearId = row["headWearId"].integer(),
            .type = row["type"].integer(),
            .num = row["num"].count()};
}

// Keeps "no time given" apart from the stamp 0, which a plain count could not do.
std::optional<UnixStamp> readStamp(const Json& seconds) {
    if (const auto value = seconds.optCount()) return UnixStamp(*value);
    return std::nullopt;
}

}

BanquetData readBanquetData(const Json& body) {
    // Only `addActiveEvent` and the disturbances sit inside `eventCfgList`; the support, prayer
    // and game rows are read from the body itself. This is a reference into `body` and lives no
    // longer than it.
    const Json& events = body["eventCfgList"];
    return {.isSprint = body["isSprint"].boolean(),
            .sprintLeftTime = body["sprintLeftTime"].count(),
            .timeStr = body["timeStr"].string(),
            .chatId = body["chatId"].count(),
            .endNum = body["endNum"].count(),
            .isInvited = body["isInvited"].boolean(),
            .disturbRed = body["redPoint"]["disturbRed"].integer(),
            .banquetCfgList = body["banquetCfgList"].list(readBanquetCfg),
            .giftCfgList = body["giftCfgList"].list(readGiftCfg),
            .addActiveEvent = events["addActiveEvent"].count(),
            .disturbEventCfg = events["disturbEventCfg"].list(readDisturbCfg),
            .supportCfgList = body["supportCfgList"].list(readSupportCfg),
            .unionAddCfg = body["unionAddCfg"].list(readPrayCfg),
            .gameCfg = body["gameCfg"].list(readGameCfg)};
}

Banquet readBanquet(const Json& record) {
    return {.id = record["id"].count(),
            .banquetCfgId = record["banquetCfgId"].integer(),
            .holder = readPerson(record["holder"]),
            .guestList = record["guestList"].list(readPerson),
            .curNum = record["curNum"].count(),
            .limitNum = record["limitNum"].count(),
            .curPopularity = record["curPopularity"].count(),
            .leftTime = record["leftTime"].count(),
            .isUnion = record["isUnion"].boolean(),
            .type = record["type"].integer()};
}

// The list and the map are set only when the reply brings them. So a reader can tell "not sent"
// from "sent and empty", and has to check before using either.
EventInfo readEventInfo(const Json& record) {
    EventInfo info{.timeRefreshEndOn = readStamp(record["timeRefreshEndOn"]),
                   .activeEndOn = readStamp(record["activeEndOn"])};
    if (record["disturbEventList"].isArray()) info.disturbEventList = record["disturbEventList"].list(readDisturb);
    // The counts come either as an object keyed by type or as a plain list; both end in one map
    // from type to count.
    if (record["supportEventAniNums"].isObject() || record["supportEventAniNums"].isArray()) {
        std::map<int, Count>& counts = info.supportEventAniNums.emplace();
        for (const auto& [key, value] : record["supportEventAniNums"].members()) {
            // Keys are text and have to become numbers: {"2": 4} gives type 2 the count 4. A key
            // that is no number, or too large for an int, makes `std::stoi` throw before the map
            // is touched, so only that entry is lost and the rest of the reply survives.
            try {
                counts[std::stoi(key)] = value.count();
            } catch (const std::exception&) {
            }
        }
        if (record["supportEventAniNums"].isArray()) {
            // A list counts its types from 0.
            int type = 0;
            // For example, [3, 0, 5] gives type 0 the count 3, type 1 the count 0 and type 2 the
            // count 5.
            for (const Json& value : record["supportEventAniNums"]) counts[type++] = value.count();
        }
    }
    return info;
}

// The banquet and the events are written into the objects that the new reply already points to.
// Those are the ones that `Model::storeFeast` keeps, so whoever holds the reply shares them with
// the model.
FeastReply readFeastReply(const Json& body) {
    FeastReply reply{.timestamp = body["timestamp"],
                     .supportEventLogList = body["supportEventLogList"].list(readSupportLog),
                     .gameType = body["gameType"].optInteger()};
    *reply.banquet = readBanquet(body["banquet"]);
    *reply.eventInfo = readEventInfo(body["eventInfo"]);
    return reply;
}

// One shape for friends to invite, invitations pending and invitations received, as the requests
// in the model all hand on `Invitee` rows. The banquet's two ids let an answer name the banquet
// that the row belongs to.
Invitee readInvitee(const Json& row) {
    return {.userId = row["userId"].string(),
            .name = row["name"].string(),
            .headId = row["headId"].integer(),
            .headFrameId = row["headFrameId"].integer(),
            .state = row["state"].integer(),
            .seatType = row["seatType"].integer(),
            .areaId = row["areaId"].count(),
            .banquetId = row["banquetId"].count(),
            .banquetCfgId = row["banquetCfgId"].integer(),
            .isUnion = row["isUnion"].boolean(),
            .freeJoinState = row["freeJoinState"].integer()};
}

std::vector<Invitee> readInvitees(const Json& rows) { return rows.list(readInvitee); }

InviteLists readInviteLists(const Json& body) {
    return {.friendList = readInvitees(body["friendList"]),
            .crossFriendList = readInvitees(body["crossFriendList"]),
            .unionFriendList = readInvitees(body["unionFriendList"])};
}

/// The notices wait on the ticker and pile up on the list page after page, so a row keeps no more of its texts than
/// it draws.
Notice readNotice(const Json& row) {
    // The numbers in brackets are fallbacks for a row that lacks the field. The one for `areaId`
    // is above 0, so such a row still gets an area in front of the name in the paged list.
    return {.noticeId = row["noticeId"],
            .noticeType = row["noticeType"].integer(1),
            .subId = row["subId"].integer(1),
            .count = row["count"].count(),
            .popularity = row["popularity"].count(),
            .name = common::clipped(row["name"].string(), common::longestRowText),
            .time = common::clipped(row["time"].string(), common::longestRowText),
            .areaId = row["areaId"].count(1001)};
}

// The two lists have different rows: banquets held carry a configuration id and a time, banquets
// joined carry the other player. Rows keep the order of the reply, and `time` stays as it came.
Records readRecords(const Json& body) {
    Records records;
    for (const Json& row : body["myBanquetList"]) {
        records.myBanquetList.push_back({.banquetCfgId = row["banquetCfgId"].integer(),
                                         .time = row["time"],
                                         .curNum = row["curNum"].count(),
                                         .limitNum = row["limitNum"].count(),
                                         .curPopularity = row["curPopularity"].count()});
    }
    for (const Json& row : body["joinBanquetList"]) {
        records.joinBanquetList.push_back({.areaId = row["areaId"].count(),
                                           .name = row["name"].string(),
                                           .headId = row["headId"].integer(),
                                           .joinBanquet = row["joinBanquet"].count(),
                                           .backBanquet = row["backBanquet"].count()});
    }
    return records;
}

TimeEvent readTimeEvent(const Json& info) {
    TimeEvent event{.eventId = info["eventId"].count(),
                    .imgPath = info["imgPath"].string(),
                    .questionText = info["questionText"].string()};
    // Answers keep the order of the reply, but it is `answerId`, not the position, that
    // `request_timeEventAnswer` sends back.
    for (const Json& answer : info["answerList"])
        event.answerList.push_back(
            {.answerId = answer["answerId"].count(), .answerText = answer["answerText"].string()});
    return event;
}

PrayData readPrayData(const Json& body) {
    PrayData data{.addPersonalTotal = body["addPersonalTotal"].count(),
                  .addUnionTotal = body["addUnionTotal"].count(),
                  .addUnionLimit = body["addUnionLimit"].count()};
    // Keyed by prayer kind. If a kind came twice, the later row would win; a kind that is missing
    // counts as having no purchases left in `getRemainUnionPrayNum`.
    for (const Json& row : body["unionAddList"]) data.remainNum[row["id"].integer()] = row["remainNum"].count();
    for (const Json& row : body["addLogList"])
        data.addLogList.push_back({.name = row["name"].string(), .id = row["id"].integer(), .num = row["num"].count()});
    return data;
}

ShopData readShopData(const Json& body) {
    ShopData shop{.exchangeCoin = body["exchangeCoin"].count()};
    for (const Json& tab : body["shopList"]) {
        // A tab gets its list even when it has no gifts, so positions in `shopList` match the tabs
        // of the reply. The reference holds until the next tab is appended, which may move the
        // lists.
        std::vector<GiftRow>& rows = shop.shopList.emplace_back();
        for (const Json& row : tab["giftList"]) {
            rows.push_back({.productId = row["productId"].string(),
                            .giftName = row["giftName"].string(),
                            .giftType = row["giftType"].integer(),
                            .reuseId = row["reuseId"].count(1),
                            .curPurchaseNum = row["curPurchaseNum"].count(),
                            .maxLimits = row["maxLimits"].count(),
                            .limitType = row["limitType"].integer(1),
                            .state = row["state"].integer(1),
                            .giftContent = readAwards(row["giftContent"])});
        }
    }
    // Only the first entry of `prices` is used, both for the price id and for the tiers.
    for (const Json& row : body["mall"]["products"]) {
        Product product{.id = row["id"],
                        .items = readAwards(row["items"]),
                        .priceId = row["prices"][0]["id"],
                        .hasBuy = row["hasBuy"].count(),
                        .limit = row["limit"].count(),
                        .limitType = row["limitType"].integer(1),
                        .preConditionValue = row["preConditionValue"].count()};
        // The order must be kept: `getExchangeCostValue` picks a tier by its position, so sorting
        // or skipping one here would change what a purchase costs. A tier without `consume` is
        // kept too, with the number left empty.
        for (const Json& tier : row["prices"][0]["dangWei"])
            product.dangWei.push_back(
                {.from = tier["from"].count(), .to = tier["to"].count(), .consume = tier["consume"].optCount()});
        shop.products.push_back(std::move(product));
    }
    return shop;
}

Awards readRewards(const Json& rewards) {
    // A single reward may come bare instead of inside a list. A first element that is a number
    // marks the bare form: [3, 1, 50] is one award, while [[3, 1, 50], [3, 2, 10]] is two. Either
    // way the caller gets a list.
    if (rewards[0].isNumber()) return {readAward(rewards)};
    return readAwards(rewards);
}

// Shared by the random event's answer, the handling of a disturbance, the support events and the
// small game, so a change of a field here touches all four.
EventResult readEventResult(const Json& body) {
    return {.state = body["state"].integer(),
            .addPopularity = body["addPopularity"].count(),
            .rewards = readRewards(body["rewards"])};
}

}
