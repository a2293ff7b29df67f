/*
 * Sends the hub's commands and reads their replies, some into the model's fields and some straight
 * into the caller's callback. The entry reply fills the most: the boss, the daily windows and the
 * rewards, with part of them mirrored into the shared store. Countdowns arrive as seconds left and
 * daily hours as minutes after midnight; both become absolute stamps here, so that later checks
 * need only compare them with the clock. Boss rewards pass through a flag of what is owed, so that
 * one result pays once.
 */
#include "scenes/desertDungeon/main/model.hpp"

#include <charconv>

#include "engine/core/text.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/mappings/readers.hpp"
#include "store/desert.hpp"

namespace desertDungeon {
namespace {

constexpr Count showBeforeStart = secondsPerHour;

/// The fields of `defaults`, each as the server sent it if it did.
Json withDefaults(const Json& sent, Json defaults) {
    // The loop runs over the defaults, so a sent field that they lack is dropped. With
    // `lootOptions` as defaults and {"atkElite": 1} sent, the result has atkElite 1 and the other
    // three fields at their defaults.
    for (auto& [key, value] : defaults.editMembers()) {
        if (sent.has(key)) value = sent[key];
    }
    return defaults;
}

/// A sub-record of a game, from the reply's top level or from inside the game record.
const Json& gamePart(const Json& body, std::string_view key) {
    return body.has(key) ? body[key] : body["gameData"][key];
}

Json readGameData(const Json& body) {
    const Json lootOptions = {
        {"atkTrashMob", 1}, {"atkElite", 0}, {"handleRandomEvent", 1}, {"handleHerbFarmingEvent", 0}};
    const Json mapInfo = {
        {"isEnable", 0}, {"mapProp", {2, 237, 0, 0}}, {"curUseMapValue", 0}, {"maxUseMapValue", 0}, {"isLastMap", 0}};
    // Both sub-records are looked up in `body`, not in `game`, and are set whatever the reply
    // held. A screen can therefore read the fields of `autoLootOptions` and `continueMapInfo` even
    // when no game record came.
    Json game = body["gameData"].isObject() ? body["gameData"] : Json::object();
    game.set("autoLootOptions", withDefaults(gamePart(body, "autoLootOptions"), lootOptions));
    game.set("continueMapInfo", withDefaults(gamePart(body, "continueMapInfo"), mapInfo));
    return game;
}

/// A power may come as text; one that is no number is 0.
double readPower(const Json& power) {
    if (const auto number = power.optNumber()) return *number;
    if (const auto words = power.optString()) {
        double value = 0;
        const auto [end, error] = std::from_chars(words->data(), words->data() + words->size(), value);
        // `from_chars` stops at the first character that it can't use and still reports success,
        // so the end is checked too: "12.5" gives 12.5, while "12x" gives 0 and not 12.
        if (error == std::errc() && end == words->data() + words->size()) return value;
    }
    return 0;
}

TreasureMap readMap(const Json& row) {
    return {.id = row["id"].integer(1),
            .item = row.has("item") ? readAward(row["item"]) : AwardTuple{2, 1, 0, 1},
            .mapName = row["mapName"].string(),
            .star = row["star"].integer(1),
            .bossPower = readPower(row["bossPower"])};
}

BossSide readSide(const Json& record) {
    return {record.isObject() && !record.empty() ? record : Json{{"isOpenFunction", false}}};
}

BossData readBoss(const Json& block, UnixStamp now) {
    // The countdowns are all added to the one `now` of the entry, so the stamps agree with each
    // other. With 5400 seconds to the start, the start is `now` + 5400 and the boss's picture
    // shows from `now` + 1800.
    BossData boss{.localBossData = readSide(block["localBossData"]),
                  .crossBossData = readSide(block["crossBossData"]),
                  .todayBossStartStamp = now + block["todayBossStartCd"].count(),
                  .todayBossEndStamp = now + block["todayBossEndCd"].count(),
                  .openTimeStr = block["openTimeStr"].string(),
                  .dailyBeginOn = block["dailyBeginedOn"].integer(),
                  .dailyEndOn = block["dailyEndedOn"].integer()};
    boss.imgShowStartStamp = boss.todayBossStartStamp - showBeforeStart;
    // Without this countdown the stamp stays empty, and the hub's update asks for no refresh.
    if (const auto cd = block["nextBossRefreshCd"].optCount()) boss.nextBossRefreshStamp = now + *cd;
    return boss;
}

void setWindowStamps(DailyWindow& window) {
    // The stamps hold only for the day that they were counted on, so they are counted anew when
    // that may have changed. A begin of 600 minutes is midnight + 36000 seconds.
    const UnixStamp midnight = timeMod::getZeroTime();
    window.dailyBeginedOnStamp = midnight + window.dailyBeginOn * secondsPerMinute;
    window.dailyEndOnStamp = midnight + window.dailyEndOn * secondsPerMinute;
}

std::optional<gConfigure::DailyHours> storedHours(const Json& block) {
    // No block gives no hours at all, which a reader of the store can tell from a window of 0 to
    // 0.
    if (!block.exists()) return std::nullopt;
    return gConfigure::DailyHours{block["dailyBeginOn"].integer(), block["dailyEndOn"].integer()};
}

}

ObservedTeam readObservedTeam(const Json& row) {
    // Both ids stay as the raw JSON that came, because they are sent back unchanged when the
    // player chooses to watch this team.
    ObservedTeam team{.matchingTeamId = row["matchingTeamId"],
                      .roomId = row["roomId"],
                      .remainContinueMaps = row["remainContinueMaps"].count(),
                      .mapProp = row.has("mapProp") ? readAward(row["mapProp"]) : AwardTuple{2, 237, 0, 0},
                      .gameTime = row["gameTime"].count()};
    for (const Json& member : row["teamList"]) {
        team.teamList.push_back({.isCaptain = mappings::readFlag(member["isCaptain"]),
                                 .name = member["name"].string(),
                                 .headId = member["headId"].integer(),
                                 .headWearId = member["headWearId"].integer()});
    }
    return team;
}

void LastBossResult::receive(Json record) {
    myBossRewardData = std::move(record);
    isOwed = myBossRewardData.isObject() && !myBossRewardData["rewards"].empty();
    // With the screen gone nobody else would call `pay`. The flag has to be set before this, or
    // `endVisit` would find nothing owed.
    if (hasLeft) endVisit();
}

void LastBossResult::pay(const Awards& rewards) {
    // The flag is lowered before the rewards are given, so a second call, from the view or from
    // `endVisit`, returns here.
    if (!std::exchange(isOwed, false)) return;
    goodsAwardMod::Award(rewards);
}

void LastBossResult::endVisit() {
    hasLeft = true;
    pay(readAwards(myBossRewardData["rewards"]));
}

void Model::requestEnter(Outcome<> outcome) {
    request(roleCommand("Desert.Enter"), outcome, [this, outcome](const Json& body) {
        const UnixStamp now = timeMod::getTime();
        auto& store = gConfigure::desert_dungeon();

        // The store's copy is cleared first, so that a reply without a boss block leaves none
        // there.
        store.bossData.reset();
        if (const Json& block = body["bossData"]; block.exists()) {
            bossData = readBoss(block, now);
            myBossResult.receive(block["myBossRankData"]);
            store.bossData = gConfigure::DesertBossData{{bossData->dailyBeginOn, bossData->dailyEndOn},
                                                        bossData->localBossData.bossIconId()};
        }

        const Json& arab = body["arabData"];
        store.arabData = storedHours(arab);
        // Assigning the whole record clears its stamps, so `resetArabStamp` has to follow.
        arabData = {{.dailyBeginOn = arab["dailyBeginOn"].integer(), .dailyEndOn = arab["dailyEndOn"].integer()},
                    arab["curChapterId"].integer()};
        resetArabStamp();
        // Chapters count from 0 and the text from 1: chapter 0 reads 第1关.
        arabData.progressTip = text::cat("第", arabData.curChapterId + 1, "关");

        const Json& gobi = body["gobiData"];
        store.gobiData = storedHours(gobi);
        gobiData = {.dailyBeginOn = gobi["dailyBeginOn"].integer(), .dailyEndOn = gobi["dailyEndOn"].integer()};
        resetGobiStamp();

        const Json& maps = body["treasureMapData"];
        // The whole record is replaced, so the state, the map list and the team of an earlier
        // "Desert.EnterMultiMap" are gone after each entry.
        treasureMapData = {.rewards = readAwards(maps["rewards"])};
        store.treasureMapData.rewards = treasureMapData.rewards;
        propList = readAwards(maps["propList"]);
        for (const Json& prop : maps["propList"]) propMod::takeHeldNumber(prop);
        // The entry's map rewards are given here, before the callback; the congratulation view
        // that the hub opens afterwards only shows them.
        goodsAwardMod::Award(treasureMapData.rewards);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestEnterArabTheme(Outcome<Json> outcome) {
    request(roleCommand("Desert.EnterArab"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

void Model::requestEnterGobiTheme(Outcome<int, Json, Json> outcome) {
    request(roleCommand("Desert.EnterGobi"), outcome, [outcome](const Json& body) {
        const Json matching = body["matchingData"].isObject() ? body["matchingData"] : Json::object();
        const Json game = body["gameData"].isObject() ? body["gameData"] : Json::object();
        func::tryCall(outcome.onSuccess, body["gameStage"].integer(), matching, game);
    });
}

void Model::requestShowCrossArea(Outcome<std::vector<int>> outcome) {
    request(roleCommand("DesertBoss.CrossAreas"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body["areaList"].integers()); });
}

void Model::request_award(Outcome<BossRewards> outcome) {
    request({{"cmd", "DesertBoss.RewardInfo"}}, outcome, [outcome](const Json& body) {
        // The two reward requests read the same fields. They differ in their command and in the
        // tab flag, which is fixed here and not read from the reply.
        func::tryCall(outcome.onSuccess, BossRewards{false, body["localReward"], body["crossReward"]});
    });
}

void Model::request_awardOld(Outcome<BossRewards> outcome) {
    request({{"cmd", "DesertBoss.RewardResponse"}}, outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, BossRewards{true, body["localReward"], body["crossReward"]});
    });
}

void Model::request_enterTreasureMap(Outcome<> outcome) {
    request({{"cmd", "Desert.EnterMultiMap"}}, outcome, [this, outcome](const Json& body) {
        // The new record names no rewards, so those of the last entry are gone from the model once
        // this reply is read; the store keeps its own.
        treasureMapData = {.state = body["state"].as(MapState::choosing),
                           .treasureMapList = body["treasureMapList"].list(readMap),
                           .teamData = body["teamData"].isObject() ? body["teamData"] : Json::object(),
                           .gameData = readGameData(body),
                           .roomId = body["roomId"]};
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_useTreasureMap(int id, Outcome<> outcome) {
    request({{"cmd", "Desert.GenMultiMapTeam"}, {"id", id}}, outcome, [this, outcome](const Json& body) {
        treasureMapData.state = MapState::inLobby;
        treasureMapData.teamData = body["teamData"].isObject() ? body["teamData"] : Json::object();
        treasureMapData.roomId = body["roomId"];
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestGameOverWaitExit(Outcome<> outcome) {
    request(roleCommand("Desert.Leave"), outcome, [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void Model::requestGameOverWaitSettingMap(int isEnable, Count maxUseMapValue, Outcome<> outcome) {
    request(roleCommand("Desert.Proceed", {{"isEnable", isEnable}, {"maxUseValue", maxUseMapValue}}), outcome,
            [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void Model::requestGameOverWatiLoop(Outcome<WaitState> outcome) {
    // One failure callback serves both a refusal and a lost connection, so a caller that loops
    // hears of either.
    const Fn<void()> failed = outcome.onFail;
    request({.data = roleCommand("Desert.Waiting"),
             .noShowErr = true,
             .funcCallBack = onBody([outcome](const Json& body) {
                 func::tryCall(
                     outcome.onSuccess,
                     WaitState{.teamDataList = body["teamDataList"].isArray() ? body["teamDataList"] : Json::array(),
                               .waitCd = body["waitCd"].count(),
                               .isEnable = body["isEnable"].integer()});
             }),
             .errorCallBack = [failed](const Json&) { func::tryCall(failed); },
             .netErrorCallBack = failed},
            outcome);
}

void Model::requestCheckObserveDisplay(Outcome<int> outcome) {
    request({.data = roleCommand("Desert.Seeking"),
             .noLoading = true,
             .noShowErr = true,
             .isNotPrint = true,
             .funcCallBack =
                 onBody([outcome](const Json& body) { func::tryCall(outcome.onSuccess, body["display"].integer()); })},
            outcome);
}

void Model::requestObserveList(Outcome<std::vector<ObservedTeam>> outcome) {
    request(roleCommand("Desert.Overview"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body.list(readObservedTeam)); });
}

void Model::request_observeEnterTreasureMap(const Json& matchingTeamId, const Json& roomId, Outcome<Json> outcome) {
    const Json data = roleCommand("Desert.Watching", {{"matchingTeamId", matchingTeamId}, {"roomId", roomId}});
    request(data, outcome, [outcome](const Json& body) {
        // A watched game is read like a played one, because both are handed to the same team game
        // screen. The chest counts are set in every case, so that screen finds the fields present.
        Json game = readGameData(body);
        game.set("treasureChestState", body["treasureChestState"].count());
        game.set("maxTreasureChest", body["maxTreasureChest"].count());
        func::tryCall(outcome.onSuccess, game);
    });
}

// The hub calls these again before it checks a tap against the window, since it may have stayed
// open past midnight.
void Model::resetArabStamp() { setWindowStamps(arabData); }
void Model::resetGobiStamp() { setWindowStamps(gobiData); }

}
