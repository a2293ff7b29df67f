/*
 * Keeps the state of a hunt board and turns the server's replies into records for the views.
 * `init` fills the state from the opening data, and the request methods then send the command that
 * `variant` names, which lets one model serve both the single-server and the team board. Lightings
 * of either kind meet in `mapLighting`, which moves the map on, grants the rewards and returns the
 * steps for playback.
 */
#include "scenes/dragonVeinLocal/game/model.hpp"

#include <algorithm>

#include "lib/common/bounded.hpp"
#include "lib/common/characters.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace dragonVeinLocal {
namespace {

constexpr int columns = 15, rows = 13;
constexpr double pitch = 34;

}

MapRecord readMap(const Json& map) {
    MapRecord record{.pointScore = map["pointScore"].count(),
                     .passScore = map["passScore"].count(),
                     .godAnimal = map["godAnimal"].integer(1)};
    const Json& tactic = map["tactic"];
    record.tactic.reserve(tactic.size());
    // Each pair is a point's index and its lit value; `mapLighting` takes a value of 0 or less as
    // unlit.
    for (const Json& pair : tactic) record.tactic.emplace_back(pair[0].integer(), pair[1].integer());
    const Json& lines = map["tacticLine"];
    record.tacticLine.reserve(lines.size());
    for (const Json& line : lines) {
        std::vector<int>& positions = record.tacticLine.emplace_back();
        positions.reserve(line.size());
        for (const Json& position : line.items()) positions.push_back(position.integer());
    }
    return record;
}

void BoardModel::init(const Json& data) {
    map = readMap(data["curMap"]);
    power = data["power"].count();
    // A reply without `maxPower` falls back to the variant's own default.
    maxPower = data["maxPower"].count(variant.defaultMaxPower);
    myPassed = data["myPassed"].count();
    myScore = data["myScore"].count();
    curStrategy = data["curStrategy"].integer();
    advertisingGift = advertisingBenefits::readOffer(data["advertisingGift"]);
}

Point2 BoardModel::getPointsXY(int index) {
    // Points are numbered from 1, row by row: 15 ends the first row at {476, 0}, 16 starts the
    // second at {0, 34}, and 17 lies at {34, 34}.
    const int row = (index - 1) / columns, column = (index - 1) % columns;
    (void)rows;
    return {column * pitch, row * pitch};
}

std::string BoardModel::getGodAnimalName(int index) {
    static constexpr const char* names[] = {"青龙", "白虎", "朱雀", "玄武"};
    return index >= 1 && index <= 4 ? names[index - 1] : "";
}

Awards BoardModel::getStrategyLightingItemList() const {
    // Alike only in kind, id and attribute, as the award merge goes.
    return goodsAwardMod::filterAward(oneKeyItems);
}

void BoardModel::request_selectStrategy(int strategy, Outcome<> outcome) {
    send(variant.commands.selectStrategy, {{"strategy", strategy}}, outcome, [this, strategy, outcome](const Json&) {
        // Set only once the reply is in, so a failed request leaves the former strategy in force.
        curStrategy = strategy;
        func::tryCall(outcome.onSuccess);
    });
}

void BoardModel::request_enterRank(Outcome<RankRecord> outcome) {
    send(variant.commands.rank, {}, outcome, [outcome](const Json& body) {
        const Json& person = body["person"];
        RankRecord record{.myRank = person["myRank"].count(),
                          .limitRank = person["limitRank"].count(),
                          .myScore = person["myScore"].count()};
        for (const Json& row : person["ranks"]) {
            record.ranks.push_back(
                {row["name"].string(), row["score"].count(), row["title"].integer(), row["vip"].integer()});
        }
        func::tryCall(outcome.onSuccess, record);
    });
}

void BoardModel::request_enterTeamRank(Outcome<dragonVeinTeam::RankRecord> outcome) {
    // The same command as `request_enterRank`, but the body is read in the team board's form, so
    // the caller must choose the method that fits its variant.
    send(variant.commands.rank, {}, outcome,
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, dragonVeinTeam::readRankRecord(body)); });
}

void BoardModel::request_rewardHistory(std::optional<Count> pageIndex, Outcome<> outcome) {
    Json fields = Json::object();
    // No page means reading from the start: the remembered total is dropped and neither field is
    // sent. Later pages send back the total of the reply before.
    if (!pageIndex) {
        recordTotal = Json();
    } else {
        fields.set("Page", *pageIndex);
        if (recordTotal.exists()) fields.set("total", recordTotal);
    }
    send(variant.commands.rewardHistory, fields, outcome, [this, outcome](const Json& body) {
        recordTotal = body["total"];
        recordNowPage = body["current"].count(1);
        // The pages pile up as the player reads back, so a row keeps only what it draws.
        recordNowPageList = Json::array();
        if (body["rows"].isArray()) {
            for (const Json& row : common::readFirst(body["rows"], recordPageSize, [](const Json& row) {
                     return Json{{"time", common::clipped(row["time"].string(), common::longestRowText)},
                                 {"award", row["award"]}};
                 }))
                recordNowPageList.push(row);
        }
        func::tryCall(outcome.onSuccess);
    });
}

void BoardModel::request_rewardsPreview(Outcome<RewardsPreview> outcome) {
    send(variant.commands.previewMapRewards, {}, outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess,
                      RewardsPreview{readAwards(body["passRewards"]), readAwards(body["lightingRewards"])});
    });
}

void BoardModel::request_strategyLighting(Outcome<LightingResult> outcome) {
    send(variant.commands.autoLightVein, {}, outcome,
         [this, outcome](const Json& body) { func::tryCall(outcome.onSuccess, mapLighting(body, true)); });
}

void BoardModel::request_lighting(int answer, Outcome<LightingResult> outcome) {
    send(variant.commands.lightVein, {{"answer", answer}}, outcome,
         [this, outcome](const Json& body) { func::tryCall(outcome.onSuccess, mapLighting(body, false)); });
}

LightingResult BoardModel::mapLighting(const Json& body, bool isOneKey) {
    LightingResult result;
    const MapRecord cur = readMap(body["curMap"]);
    if (body.has("nextMap")) {
        // Counted before `map` is replaced just below. It is the number of unlit points as the map
        // stood before this reply.
        const Count unlit = std::ranges::count_if(map.tactic, [](const auto& pair) { return pair.second <= 0; });
        map = readMap(body["nextMap"]);
        MapRecord passed = cur;
        passed.surplusLight = unlit;
        // The team board keeps no passed map.
        if (!variant.isTeam) lastMap = passed;
        result.isNext = true;
        result.lastMap = passed;
    } else {
        map = cur;
    }
    result.passRewards = readAwards(body["passRewards"]);
    // Granted only when the totem was passed, though the result carries whatever the reply listed.
    if (result.isNext) goodsAwardMod::Award(result.passRewards);
    // The list covers the latest one-key lighting alone; a single lighting leaves it untouched.
    if (isOneKey) oneKeyItems.clear();
    for (const Json& entry : body["lightingResult"]) {
        LitPoint point{.index = entry["index"].integer(1),
                       .answer = entry["answer"].integer(1),
                       .solution = entry["solution"].integer(1),
                       .rewards = readAwards(entry["rewards"])};
        if (isOneKey) oneKeyItems.insert(oneKeyItems.end(), point.rewards.begin(), point.rewards.end());
        goodsAwardMod::Award(point.rewards);
        // Uses `cur`, because `map` may already be the next totem with another `pointScore`. The
        // running totals give playback a value for each step: from 100, two points worth 10 each
        // show 110 and 120.
        myScore += cur.pointScore;
        point.curScore = myScore;
        power -= skillPower;
        if (point.answer == point.solution) power += wrongReturnPower;
        point.curPower = power;
        result.lightingResult.push_back(point);
    }
    // The server's totals replace the running ones at the end, so a difference between them does
    // not carry into the next lighting.
    myScore = body["myScore"].count();
    power = body["power"].count();
    if (variant.isTeam) myPassed = body["myPassed"].count();
    return result;
}

}
