/*
 * Sends the desert boss commands and turns each reply into a record for the caller's outcome.
 * Entering the fight stores the server's queue position, which later queue commands fall back on,
 * so it comes before refreshing. Rankings are polled until the server has them, while the other
 * commands are single requests. Gold totals and awards are applied before onSuccess runs, so a
 * callback that reads the player's state finds it up to date. Which boss is meant comes from
 * isCrossBoss in the model, not from the replies.
 */
#include "scenes/desertDungeon/bossTheme/model.hpp"

#include <algorithm>
#include <charconv>

#include "lib/common/characters.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/mappings/readers.hpp"
#include "net/routeRtUtils.hpp"

namespace desertDungeon::boss {
namespace {

// Rankings are asked for once a second for at most five seconds. The queue's interval is in
// seconds, as the server sends it, and is converted in request_fight.
constexpr Millis rankPollInterval = 1000, rankPollLimit = 5000;
constexpr Count defaultRequestSeconds = 2;

Json command(std::string_view cmd) { return {{"cmd", std::string(cmd)}}; }

// Keeps a list that was not sent apart from an empty one, which the box results pass on to their
// views.
std::optional<Awards> optAwards(const Json& list) {
    if (!list.exists()) return std::nullopt;
    return readAwards(list);
}

/// Enter and Revive replies carry the player's new gold total; no event goes out, the fight view reads it again.
void updateTotalGold(const Json& body) {
    // The value replaces the gold total rather than adding to it; a reply without it leaves the
    // gold as it is.
    if (body["curTotalGold"].exists()) roleRtUtils::setGoldNum(body["curTotalGold"].count());
}

void applyAwards(const std::optional<Awards>& awards) {
    if (awards && !awards->empty()) goodsAwardMod::Award(*awards);
}

DispatchMinister readMinister(const Json& row) {
    return {.ministerId = row["ministerId"].integer(),
            .fightValue = readAmount(row["fightValue"]),
            .state = row["state"].as(MINISTER_STATE::FREE),
            .reviveTimes = row["reviveTimes"].count()};
}

/// Copies the player's rank, name and score of the boss that the result names.
Json completeResult(Json result, const Json& local, const Json& cross) {
    // The result is the function's own copy, so the reply stays unchanged. Keys that the ranking
    // lacks keep the value the result came with, and without a myRankData object nothing is
    // copied.
    const Json& boss = mappings::readFlag(result["isCrossBoss"]) ? cross : local;
    const Json& mine = boss["myRankData"];
    if (!mine.isObject()) return result;
    for (const char* key : {"rank", "name", "score"}) {
        if (mine.has(key)) result.set(key, mine[key]);
    }
    return result;
}

}

// Amounts may come as a number or as text. Text counts only if all of it parses: "12500" gives
// 12500, while "12500x" and an empty string give 0.
double readAmount(const Json& value) {
    if (const auto number = value.optNumber()) return *number;
    if (const auto words = value.optString()) {
        double parsed = 0;
        const auto [end, error] = std::from_chars(words->data(), words->data() + words->size(), parsed);
        if (error == std::errc() && end == words->data() + words->size()) return parsed;
    }
    return 0;
}

// Turns pairs into a list where index n - 1 holds the price of revive n. Prices for revives 1 and
// 3 of 10 and 50 give {10, 0, 50}: a gap costs 0.
std::vector<Count> readReviveCosts(const Json& pairs) {
    Count most = 0;
    for (const Json& pair : pairs.items()) most = std::max(most, pair["reviveTimes"].count());
    // The size follows the largest count sent, so it is capped at 1000 to keep one odd number from
    // claiming huge memory. It cannot be negative, as the search starts from 0.
    std::vector<Count> costs(static_cast<std::size_t>(std::min<Count>(most, 1000)), 0);
    for (const Json& pair : pairs.items()) {
        const Count times = pair["reviveTimes"].count();
        // Counts below 1 or beyond the cap have no slot and are dropped. If a count is listed
        // twice, the later price stands.
        if (times >= 1 && times <= std::ssize(costs))
            costs[static_cast<std::size_t>(times - 1)] = pair["consumeGold"].count();
    }
    return costs;
}

// A row without an area is taken to come from the player's own area.
QueueEntry readQueueEntry(const Json& row) {
    return {.queueId = row["queueId"].count(),
            .isExit = mappings::readFlag(row["isExit"]),
            .isMyMinister = mappings::readFlag(row["isMyMinister"]),
            .ministerId = row["ministerId"].integer(),
            .skinId = row["skinId"].integer(),
            .areaId = row["areaId"].integer(routeRtUtils::getCurAreaId()),
            // The queue waits as long as the fights take to play, however many polls come meanwhile.
            .userName = common::clipped(row["userName"].string(), common::longestRowText),
            .fightValue = readAmount(row["fightValue"])};
}

// The caller's queue id goes first, then the one stored on entering, and with neither the field is
// left out. After an Enter that answered 40, a refresh without an id sends 40, and one with 43
// sends 43.
Json Model::queueCommand(std::string_view cmd, std::optional<Count> clientFoughtQueueId) const {
    Json data = command(cmd).set("isCrossBoss", isCrossBoss);
    if (clientFoughtQueueId)
        data.set("clientFoughtQueueId", *clientFoughtQueueId);
    else if (serverStartFoughtQueueId)
        data.set("clientFoughtQueueId", *serverStartFoughtQueueId);
    return data;
}

// Fills only what Enter and Refresh have in common; the boss and minister fields keep their
// defaults until request_fight sets them.
FightRecord Model::readQueue(const Json& body) const {
    FightRecord record;
    record.ministerQueue = body["ministerQueue"].list(readQueueEntry);
    record.isBossFightEnd = mappings::readFlag(body["isBossFightEnd"]);
    record.curQueueMinisterNum = body["curQueueMinisterNum"].count();
    record.isCrossBoss = isCrossBoss;
    return record;
}

void Model::request_fight(std::optional<Count> clientFoughtQueueId, Outcome<FightRecord> outcome) {
    request({.data = queueCommand("DesertBoss.Enter", clientFoughtQueueId),
             .noLoading = false,
             .funcCallBack = onBody([this, outcome](const Json& body) {
                 // A reply without this id leaves the stored one in place.
                 if (body["serverFoughtQueueId"].exists()) serverStartFoughtQueueId = body["serverFoughtQueueId"];
                 FightRecord record = readQueue(body);
                 record.bossIconId = body["bossIconId"].integer(1);
                 record.ministerReviveGoldCfg = readReviveCosts(body["ministerReviveGoldCfg"]);
                 // Seconds to milliseconds: 3 becomes 3000, and a missing value becomes 2000.
                 record.requestInterval = body["requestInterval"].count(defaultRequestSeconds) * 1000;
                 // A total that was not sent becomes 1 rather than 0, so that a share of the
                 // boss's blood can still be worked out.
                 record.bossTotalBlood = body.has("bossTotalBlood") ? readAmount(body["bossTotalBlood"]) : 1;
                 record.bossCurBlood = readAmount(body["bossCurBlood"]);
                 updateTotalGold(body);
                 record.ministerList = body["ministerList"].list(readMinister);
                 // Strongest first. The sort is stable, so ministers of equal strength keep the
                 // server's order and do not swap places between two entries.
                 std::ranges::stable_sort(record.ministerList, std::greater{}, &DispatchMinister::fightValue);
                 func::tryCall(outcome.onSuccess, record);
             })},
            outcome);
}

// Delivers only the queue part of a FightRecord, so its boss blood, minister list and revive costs
// must not replace those from entering.
void Model::request_refresh(std::optional<Count> clientFoughtQueueId, bool noLoading, Outcome<FightRecord> outcome) {
    request({.data = queueCommand("DesertBoss.Refresh", clientFoughtQueueId),
             .noLoading = noLoading,
             .funcCallBack =
                 onBody([this, outcome](const Json& body) { func::tryCall(outcome.onSuccess, readQueue(body)); })},
            outcome);
}

// Options that are unset are not sent at all, so the server can tell an explicit false from no
// choice. The reply's body is not read; success only reports that the request went through.
void Model::request_dispatchMinister(const DispatchOptions& options, Outcome<> outcome) {
    Json data = command("DesertBoss.Send").set("isCrossBoss", isCrossBoss);
    if (options.isOneKey) data.set("isOneKey", *options.isOneKey);
    if (options.ministerId) data.set("ministerId", *options.ministerId);
    if (options.isAscendingDispatch) data.set("isAscendingDispatch", *options.isAscendingDispatch);
    request(data, outcome, [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void Model::request_reviveMinister(int ministerId, Outcome<> outcome) {
    request(command("DesertBoss.Revive").set("isCrossBoss", isCrossBoss).set("ministerId", ministerId), outcome,
            [outcome](const Json& body) {
                // The gold is set first because the callback may redraw the total.
                updateTotalGold(body);
                func::tryCall(outcome.onSuccess);
            });
}

// localBossData is an object even when none was sent, whereas crossBossData may be absent and has
// to be checked.
RankRecord Model::readRank(const Json& body) const {
    RankRecord record{.localBossData = body["localBossData"].isObject() ? body["localBossData"] : Json::object(),
                      .crossBossData = body["crossBossData"],
                      .isOpenCrossBoss = isOpenCrossBoss};
    // Must run before the cross boss data is dropped below, as a result for the cross boss takes
    // its rank, name and score from there.
    if (const Json& result = body["myBossRankData"]; result.exists())
        record.myBossRewardData = completeResult(result, record.localBossData, record.crossBossData);
    // Applies only when the local boss was fought. If that ranking has kill data, the cross boss
    // ranking is hidden; otherwise, if there is a cross boss ranking, the second tab opens first.
    // For a cross boss fight both rankings stay as read.
    if (!isCrossBoss) {
        if (record.localBossData["killData"].exists())
            record.crossBossData = Json();
        else if (record.crossBossData.exists())
            record.showTabIdx = 2;
    }
    return record;
}

// The predicate also delivers the result: true asks for another round, false ends the poll after
// the outcome has been told. onOvertime is handed to the poll along with the time limit.
void Model::rankPoll(std::string_view cmd, Fn<void()> onOvertime, Outcome<RankRecord> outcome) {
    Json data = command(cmd);
    if (isDebug && isCrossBoss) data.set("isCrossBoss", true);
    // A `tryAgain` asks for another round, anything else is the ranking.
    repeat({.data = std::move(data),
            .interval = rankPollInterval,
            .limitTime = rankPollLimit,
            .isUnfinished =
                [this, outcome](const Json& body) {
                    // Leaves before anything is read, so an unfinished ranking reaches neither
                    // myBossResult nor the caller.
                    if (mappings::readFlag(body["tryAgain"])) return true;
                    const RankRecord record = readRank(body);
                    // Stored before onSuccess, so that a view opened by it finds the result. A
                    // ranking without one does not overwrite what was received earlier.
                    if (record.myBossRewardData.exists()) myBossResult.receive(record.myBossRewardData);
                    func::tryCall(outcome.onSuccess, record);
                    return false;
                },
            .onOvertime = std::move(onOvertime)},
           outcome);
}

// This and the older command differ only in name; both replies go through readRank.
void Model::request_rank(Fn<void()> onOvertime, Outcome<RankRecord> outcome) {
    rankPoll("DesertBoss.EnterRank", std::move(onOvertime), std::move(outcome));
}

void Model::request_rankOld(Fn<void()> onOvertime, Outcome<RankRecord> outcome) {
    rankPoll("DesertBoss.DamageRank", std::move(onOvertime), std::move(outcome));
}

// Sends one quiet request, without loading sign or error message; repeating it is up to the
// caller. A tryAgain in the reply is not looked at here.
void Model::boxPoll(std::string_view cmd, std::string_view key, Outcome<Json> outcome) {
    Json data = command(cmd);
    if (isDebug) data.set("isCrossBoss", true);
    request({.data = std::move(data),
             .noLoading = true,
             .noShowErr = true,
             .isNotPrint = true,
             .funcCallBack = onBody([outcome, key = std::string(key)](const Json& body) {
                 // The key is copied into a string because the reply arrives after this function
                 // has returned, when a string_view may no longer point at anything.
                 func::tryCall(outcome.onSuccess, body["crossBossData"][key]);
             })},
            outcome);
}

void Model::request_refreshWatchCrossBox(Outcome<Json> outcome) {
    boxPoll("DesertBoss.EnterRank", "boxList", std::move(outcome));
}

void Model::request_refreshWatchCrossBoxOld(Outcome<Json> outcome) {
    boxPoll("DesertBoss.DamageRank", "boxData", std::move(outcome));
}

// Both reward lists are passed on as raw JSON. isCrossBoss is read when the reply arrives, not
// when the request is sent.
void Model::request_award(Outcome<RewardRecord> outcome) {
    request(command("DesertBoss.RewardInfo"), outcome, [this, outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, RewardRecord{isCrossBoss, body["localReward"], body["crossReward"]});
    });
}

void Model::request_awardOld(Outcome<RewardRecord> outcome) {
    request(command("DesertBoss.RewardResponse"), outcome, [this, outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, RewardRecord{isCrossBoss, body["localReward"], body["crossReward"]});
    });
}

// The awards are given to the player here, so the view that receives awardList should only display
// them.
void Model::request_openCrossBox(int boxId, Outcome<OpenBoxResult> outcome) {
    request(command("DesertBoss.OpenBox").set("boxId", boxId), outcome, [outcome](const Json& body) {
        OpenBoxResult result{.name = body["name"].string(),
                             .awardList = optAwards(body["awardList"]),
                             .leftNumList = body["leftNumList"].list([](const Json& n) { return n.count(); })};
        applyAwards(result.awardList);
        func::tryCall(outcome.onSuccess, result);
    });
}

// The older form has a single box, hence no box id to send and one leftNum instead of a list.
void Model::request_openCrossBoxOld(Outcome<OpenBoxOldResult> outcome) {
    request(command("DesertBoss.RecieveTreasureBox"), outcome, [outcome](const Json& body) {
        OpenBoxOldResult result{
            .name = body["name"].string(), .award = optAwards(body["award"]), .leftNum = body["leftNum"].count()};
        applyAwards(result.award);
        func::tryCall(outcome.onSuccess, result);
    });
}

// Opens boxes by score. The icon ids stay as the server sent them and still need
// getClientBoxIconId before a picture is chosen.
void Model::request_killerOpenCrossBox(Count score, Outcome<KillerResult> outcome) {
    request(command("DesertBoss.SubmitScore").set("score", score), outcome, [outcome](const Json& body) {
        KillerResult result;
        for (const Json& row : body["openBoxList"].items())
            result.openBoxList.emplace_back(row["boxIconId"], row["boxNum"].count());
        const std::optional<Awards> awards = optAwards(body["awardList"]);
        applyAwards(awards);
        // Unlike in OpenBoxResult, awards that were not sent and an empty list look the same to
        // the caller.
        result.awardList = awards.value_or(Awards{});
        func::tryCall(outcome.onSuccess, result);
    });
}

// Builds a box record from the reply and marks it open itself. The award goes in as raw JSON and
// only if it was sent, while the parsed copy is given to the player.
void Model::request_killerOpenCrossBoxOld(Count score, Outcome<Json> outcome) {
    request(command("DesertBoss.ChooseTreasureBox").set("score", score), outcome, [outcome](const Json& body) {
        const std::optional<Awards> awards = optAwards(body["award"]);
        applyAwards(awards);
        Json box = {{"isOpen", true},
                    {"name", body["name"].string()},
                    {"leftNum", body["leftNum"].count()},
                    {"totalNum", body["totalNum"].count()},
                    {"boxIconId", body.has("boxIconId") ? body["boxIconId"] : Json(1)},
                    {"cdTime", body["cdTime"].count()}};
        if (body["award"].exists()) box.set("award", body["award"]);
        func::tryCall(outcome.onSuccess, box);
    });
}

// Without any table there is one threshold, score 0 with box 1, so each score from 0 up reaches a
// box. A table that was sent empty stays empty.
void Model::request_scoreCfg(Outcome<std::vector<ScoreThreshold>> outcome) {
    request(command("DesertBoss.EnterKillerPlayCaves"), outcome, [outcome](const Json& body) {
        std::vector<ScoreThreshold> thresholds = body["boxScoreCfg"].list([](const Json& row) {
            return ScoreThreshold{row["needScore"].count(), row.has("boxIconId") ? row["boxIconId"] : Json(1)};
        });
        if (!body["boxScoreCfg"].exists()) thresholds = {ScoreThreshold{0, 1}};
        func::tryCall(outcome.onSuccess, thresholds);
    });
}

}
