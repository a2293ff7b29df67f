/*
 * Talks to the server for the annual hall and its seasons: it turns replies into the types the
 * views use, applies what a claim or purchase changes, and keeps the red points. A typical method
 * sends one command and hands the parsed body to the outcome; rewards pass through payRewards on
 * the way, so they are applied before a view hears of them. Two paths differ: a purchase goes to
 * the payment view first, which sends the request through a callback, and request_enterNew also
 * rebuilds the red points that getRedPoint and setRedPoint work on.
 */
#include "scenes/annualTop/model.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "host/scenes/paymentView.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/events.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/purchase.hpp"

namespace annualHall {
namespace {

SeasonPlayer readSeasonPlayer(const Json& row) {
    return {.userId = row["userId"],
            .name = row["name"].string(),
            .areaId = row["areaId"].integer(),
            .score = row["score"].count(),
            .headMark = row["headMark"].string("1001")};
}

Season readSeason(const Json& row) {
    return {.seasonName = row["seasonName"].string(),
            .state = row["state"].integer(),
            .activityTime = row["activityTime"].string(),
            .posterHeadMark = row["posterHeadMark"].string("1001"),
            .topList = row["topList"].list(readSeasonPlayer),
            .starRedPoint = row["starRedPoint"].integer(),
            .rewardRedPoint = row["rewardRedPoint"].integer()};
}

// The outer form of the reply is read by annualYears; only the season rows are read here.
EnterData readEnter(const Json& body) { return annualYears::readEnter(body, readSeason); }

// Serves both the entry to the achievements and the claim of all at once, whose reply carries them
// in the same form.
Achievement readAchievement(const Json& block) {
    return {.currentProgress = block["currentProgress"].count(), .list = block["list"].list([](const Json& row) {
                return AchievementEntry{.maxProgress = row["maxProgress"].count(),
                                        .rewards = readAwards(row["rewards"]),
                                        .state = row["state"].integer()};
            })};
}

StarData readStar(const Json& body) {
    return {.endStamp = body["endStamp"].count(),
            .rankList = body["rankList"].list([](const Json& row) {
                return StarPlayer{.userId = row["userId"],
                                  .name = row["name"].string(),
                                  .areaId = row["areaId"].integer(),
                                  .headId = row["headId"].integer(1001),
                                  .headFrameId = row["headFrameId"].integer(),
                                  .score = row["score"].count()};
            }),
            .myRank = body["myInfo"]["rank"].count(),
            .myScore = body["myInfo"]["score"].count(),
            .state = body["state"].integer(),
            .starCount = body["starCount"].count(),
            .starRewards = readAwards(body["starRewards"])};
}

// A row without a discount gets 1, which chargedPrice takes as the full price.
Product readProduct(const Json& row) {
    return {.id = row["id"],
            .items = readAwards(row["items"]),
            .unlockCount = row["unlockCount"].count(),
            .cost = readAward(row["costInfo"]["item"]),
            .consumeProType = row["costInfo"]["consumeProType"],
            .hasBuy = row["hasBuy"].count(),
            .limit = row["limit"].count(),
            .discount = row["discount"].number(1)};
}

ShopData readShop(const Json& body) {
    return {.currentProgress = body["currentProgress"].count(),
            .rewardList = body["rewardList"].list([](const Json& row) {
                return ShopTab{.title = row["title"].string(), .products = row["products"].list(readProduct)};
            })};
}

// A missing year becomes 0, the same value that request_visit sends when it has none.
VisitData readVisit(const Json& body) {
    return {.year = body["year"].exists() ? body["year"] : Json(0),
            .name = body["name"].string(),
            .headId = body["headId"].integer(1001),
            .areaId = body["areaId"].integer(),
            .score = body["score"].count(),
            .recordList = body["recordList"].list([](const Json& row) {
                return VisitRecord{row["activiteName"].string(), row["times"].count()};
            }),
            .honorTrophy = body["honorTrophy"].list([](const Json& row) {
                return VisitData::Trophy{row["id"].integer(), row["lv"].integer(1)};
            })};
}

Json seasonFields(const Json& year, int seasonIndex) { return {{"year", year}, {"seasonIndex", seasonIndex}}; }

/// Applies the rewards of a claim before anyone hears of them.
Awards payRewards(const Json& body) {
    // To be called once per reply: each call applies the rewards again.
    Awards rewards = readAwards(body["rewards"]);
    goodsAwardMod::Award(rewards);
    return rewards;
}

}

// Rounds a discounted price up: 15 at 0.9 is 13.5 and costs 14. A discount of 1 or more leaves the
// price as it is, so the factor cannot raise it.
Count chargedPrice(const Product& product) {
    const double price = product.cost.num;
    return product.discount < 1 ? toCount(std::ceil(price * product.discount)) : toCount(price);
}

// Reads the same data as request_enterNew but leaves the red points as they are.
void Model::request_enter(Outcome<EnterData> outcome) {
    request(command("Annual.Enter"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readEnter(body)); });
}

void Model::request_enterNew(Outcome<EnterData> outcome) {
    request(command("Annual.EnterNew"), outcome, [this, outcome](const Json& body) {
        const EnterData data = readEnter(body);
        // Comes before the callback, because a view built there may ask for the red points at
        // once.
        buildRedData(data);
        func::tryCall(outcome.onSuccess, data);
    });
}

void Model::request_enterAchievement(const Json& year, int seasonIndex, Outcome<AchievementData> outcome) {
    request(command("XuanYuanSeason.EnterAchievement", seasonFields(year, seasonIndex)), outcome,
            [outcome](const Json& body) {
                func::tryCall(outcome.onSuccess, AchievementData{.endStamp = body["endStamp"].count(),
                                                                 .achievement = readAchievement(body["achievement"])});
            });
}

void Model::request_getAchievement(const Json& year, int seasonIndex, Count maxProgress, Outcome<Awards> outcome) {
    Json fields = seasonFields(year, seasonIndex);
    // The claim names its achievement by the progress it asks for, not by a position in the list.
    fields.set("maxProgress", maxProgress);
    request(command("XuanYuanSeason.GetAchievement", fields), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, payRewards(body)); });
}

void Model::request_getAchievementOneKey(const Json& year, int seasonIndex, Outcome<Awards, Achievement> outcome) {
    request(command("XuanYuanSeason.GetAchievementOneKey", seasonFields(year, seasonIndex)), outcome,
            [outcome](const Json& body) {
                const Awards rewards = payRewards(body);
                func::tryCall(outcome.onSuccess, rewards, readAchievement(body["achievement"]));
            });
}

void Model::request_enterStar(const Json& year, int seasonIndex, Outcome<StarData> outcome) {
    request(command("XuanYuanSeason.EnterStar", seasonFields(year, seasonIndex)), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readStar(body)); });
}

void Model::request_getStarRewards(const Json& year, int seasonIndex, Outcome<Awards> outcome) {
    request(command("XuanYuanSeason.GetStarRewards", seasonFields(year, seasonIndex)), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, payRewards(body)); });
}

void Model::request_shop(const Json& year, int seasonIndex, Outcome<ShopData> outcome) {
    request(command("XuanYuanSeason.Shop", seasonFields(year, seasonIndex)), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readShop(body)); });
}

void Model::request_buy(const BuyRecord& record, Outcome<Awards, Count> outcome) {
    // The payment view may send the order after this method has returned, so the closure holds the
    // model until then. shared_from_this needs a model that a shared_ptr already owns, and throws
    // otherwise.
    const auto keptAlive = std::static_pointer_cast<Model>(shared_from_this());
    // One price tier covers 1 up to the limit, so each unit costs the same and the charge below
    // can be a plain product.
    DiamondPurchase purchase{
        .cmd = "XuanYuanSeason.Buy",
        .product = {.id = record.id,
                    .hasBuy = record.hasBuy,
                    .limit = record.limit,
                    .prices = {{.biZhong = {record.item.bigType, record.item.smallType},
                                .dangWei = {{.from = 1, .to = record.limit, .consume = record.price}}}}},
        .productName = record.productName,
    };
    // The view sends nothing itself: the count that the player confirms goes out here.
    purchase.customReqInterface = [keptAlive, record, outcome](const DiamondPurchase::Order& order) {
        const Count buyCount = order._buyNum;
        // The server is told the product, the count and the kind of payment, but no price.
        Json fields = seasonFields(record.year, record.seasonIndex);
        fields.set("consumeProType", record.consumeProType);
        fields.set("id", record.id);
        fields.set("buyCount", buyCount);
        keptAlive->request(command("XuanYuanSeason.Buy", fields), outcome,
                           [outcome, record, buyCount](const Json& body) {
                               const Awards rewards = payRewards(body);
                               // The charge belongs to the reply, so it holds even when the shop has closed.
                               AwardTuple cost = record.item;
                               // The charge is passed to Award as a negative gain: 4 units at 30
                               // become -120. It is worked out on a copy, so the record keeps the
                               // item as it came.
                               cost.num = -static_cast<double>(record.price * buyCount);
                               cost.extra.clear();
                               goodsAwardMod::Award({cost});
                               // Both currencies are announced after a purchase: the charge has told its own.
                               func::dispatchEvent(cost.smallType == Resource::gold ? events::diamondNumChange
                                                                                    : events::goldNumChange);
                               func::tryCall(outcome.onSuccess, rewards, buyCount);
                           });
    };
    // The purchase is handed over here, so customReqInterface has to be set by now.
    logicMod::unityPayment(purchase);
}

// Both fields go out in every case: an absent year as 0, an absent userId as an empty text.
void Model::request_visit(const Json& year, const Json& userId, Outcome<VisitData> outcome) {
    request(command("Annual.Visit",
                    {{"year", year.exists() ? year : Json(0)}, {"userId", userId.exists() ? userId : Json("")}}),
            outcome, [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readVisit(body)); });
}

void Model::request_exchange(const Json& year, Outcome<Awards> outcome) {
    request(command("Annual.Exchange", {{"year", year.exists() ? year : Json(0)}}), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, payRewards(body)); });
}

void Model::buildRedData(const EnterData& data) {
    // Starts from nothing, so marks set since the last reply and years no longer listed are
    // dropped.
    redData.clear();
    for (const Year& entry : data.tabList) {
        YearNode& node = redData[yearText(entry.year)];
        // Replaces the node with one that has no seasons yet, so a year listed twice keeps its
        // last entry instead of collecting both season lists.
        node = {.year = entry.canAward};
        for (const Season& season : entry.seasonList)
            node.season.push_back(
                {.starRedPoint = season.starRedPoint == 1, .rewardRedPoint = season.rewardRedPoint == 1});
    }
}

// seasonIndex counts from 1 in the order of the reply: 1 is the first element. 0, a number beyond
// the list or an unknown year gives null. The pointer holds only until buildRedData runs again.
const Model::SeasonNode* Model::seasonNode(const Json& year, int seasonIndex) const {
    const auto found = redData.find(yearText(year));
    if (found == redData.end() || seasonIndex < 1 || seasonIndex > std::ssize(found->second.season)) return nullptr;
    return &found->second.season[seasonIndex - 1];
}

// Answers three kinds of question, the narrowest first: one named flag of a season, a season with
// either flag lit, or a whole year.
bool Model::getRedPoint(const RedPointQuery& query) const {
    const auto seasonFlag = [this, &query](int seasonIndex) {
        const SeasonNode* node = seasonNode(query.year, seasonIndex);
        return node && (node->starRedPoint || node->rewardRedPoint);
    };
    if (!query.key.empty()) {
        // A key without a season becomes index 0, which has no node, so the answer is false.
        const SeasonNode* node = seasonNode(query.year, query.seasonIndex.value_or(0));
        if (!node) return false;
        return query.key == "starRedPoint" ? node->starRedPoint : query.key == "rewardRedPoint" && node->rewardRedPoint;
    }
    if (query.seasonIndex) return seasonFlag(*query.seasonIndex);
    const auto found = redData.find(yearText(query.year));
    if (found == redData.end()) return false;
    bool result = false;
    // For a year, the seasons count unless onlyYear is set, and the year's own flag counts unless
    // onlySeason is set. If only season 2 has a star point, the plain query and onlySeason give
    // true and onlyYear gives false; with both set the result is false.
    if (!query.onlyYear)
        for (int index = 1; index <= std::ssize(found->second.season); ++index) result = result || seasonFlag(index);
    // The year's own flag may be without a value, which counts as not red.
    if (!query.onlySeason && !result) result = found->second.year.value_or(false);
    return result;
}

// Changes flags that buildRedData has made and adds none: an unknown year or season is passed
// over.
void Model::setRedPoint(const RedPointQuery& query, bool isRed) {
    const auto found = redData.find(yearText(query.year));
    if (found == redData.end()) return;
    // Without a season the year's own flag is meant, whatever the key says.
    if (!query.seasonIndex) return void(found->second.year = isRed);
    const int index = *query.seasonIndex;
    if (index < 1 || index > std::ssize(found->second.season)) return;
    SeasonNode& node = found->second.season[index - 1];
    // A season needs one of these two keys here; with an empty or other key both flags stay as
    // they are, though getRedPoint does answer for a season without a key.
    if (query.key == "starRedPoint") node.starRedPoint = isRed;
    if (query.key == "rewardRedPoint") node.rewardRedPoint = isRed;
}

}
