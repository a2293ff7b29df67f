/*
 * Sends the commands of one team game and turns each reply into the shared record in `gameData`
 * and the typed members beside it. A full snapshot, from the scene's start, a poll or a new run,
 * goes through `init`; the replies to single moves patch the record instead. Such a patch notes
 * the reply's stamp, books awards and punishments, copies the own blood over, touches the map if
 * it is still the one the player acted on, and then calls the outcome. `requestCheckEvent` must
 * come before `requestHandleEvent`, which reuses the position it left in `curCheckPos`.
 */
#include "scenes/desertDungeon/gobiTheme/game/model.hpp"

#include <algorithm>
#include <set>

#include "engine/core/moduleState.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/marks.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/autoScriptManager.hpp"
#include "scenes/frame/outcomes.hpp"
#include "store/guide.hpp"

namespace desertDungeon::gobiGame {

using namespace baseLogic;

namespace {

/// Flags that are only tested for presence: any value but absent or false, 0 included.
bool isPresent(const Json& flag) { return flag.exists() && !flag.isNull() && !(flag.isBool() && !flag.boolean()); }

// Missing numbers get defaults that keep a bar drawable: blood 0 of 1. `isMy` goes by presence, so
// a row with `isMy` 0 still counts as the player's own.
Member readMember(const Json& row) {
    Member member{.index = row["index"].integer(),
                  .name = row["name"].string(),
                  .headMark = row["headMark"].string(),
                  .headWearId = row["headWearId"].integer(1),
                  .isCaptain = mappings::readFlag(row["isCaptain"]),
                  .blood = row["blood"].optNumber().value_or(0),
                  .maxBlood = row["maxBlood"].optNumber().value_or(1),
                  .isMy = isPresent(row["isMy"]),
                  .areaId = row["areaId"].integer(),
                  .areaType = row["areaType"],
                  .roleId = row["roleId"],
                  .originPos = row.has("originPos") ? readPos(row["originPos"]) : Pos{},
                  .curPos = row.has("curPos") ? readPos(row["curPos"]) : Pos{}};
    if (row.has("headId")) member.headId = row["headId"].integer(1001);
    // The head mark wins over the row's `headId`, but only if it yields an id; otherwise the row's
    // value or the default 1001 stands.
    if (!member.headMark.empty()) {
        if (const auto id = func::getHeadIdByHeadMark(member.headMark).id) member.headId = *id;
    }
    return member;
}

// The fallback stands in for a list that is not an array; an empty array stays empty. An entry
// that is no number becomes 0 rather than being dropped, so later entries keep their position:
// [10, "x", 30] gives 10, 0, 30.
std::vector<double> numbers(const Json& list, std::vector<double> fallback) {
    if (!list.isArray()) return fallback;
    std::vector<double> out;
    for (const Json& value : list.items()) out.push_back(value.optNumber().value_or(0));
    return out;
}

}

// Two copies of the team exist: the raw rows in `gameData`, which the grid rules work on, and the
// typed `teamDataList` that the scene draws. Call this after `mappingAwardPunishData`, or the
// scene shows and tests the blood from before the move.
void Model::syncMembers() {
    if (!gameData.teamDataList.isArray()) return;
    for (const Json& row : gameData.teamDataList.items()) {
        // Teammates' rows are passed over; their blood is refreshed when the next snapshot goes
        // through `init`.
        if (!isPresent(row["isMy"])) continue;
        for (Member& member : teamDataList) {
            if (member.isMy) member.blood = row["blood"].optNumber().value_or(member.blood);
        }
    }
}

namespace {
/// The bosses whose kill rewards this login has applied: a later poll that still shows one fallen pays nothing.
ModuleState<std::set<std::string>> creditedBosses{"scenes.desertDungeon.gobiTheme.game.creditedBosses", Until::login};
}

// Everything but the map is replaced on each call. The map is mapped anew if
// `isHandleGridListData` is set or none is held yet, so a stale poll still refreshes members and
// counters without putting old cells back.
void Model::init(const Json& given, bool isHandleGridListData) {
    const Json data = given.isObject() ? given : Json::object();
    hasGameData = true;
    teamDataList.clear();
    for (const Json& row : data["teamDataList"].items()) teamDataList.push_back(readMember(row));
    gameData.teamDataList = data["teamDataList"].isArray() ? data["teamDataList"] : Json::array();
    if (isHandleGridListData || !hasMap) {
        // A copy, because the mapping reads the previous map while its result is meant for the
        // same field. With no map held yet it gets null instead.
        const MapData old = gameData.mapData;
        gameData.mapData =
            mappingMapData(data["mapData"].isObject() ? data["mapData"] : Json::object(), hasMap ? &old : nullptr);
        hasMap = true;
    }
    updateMapData(gameData.mapData);

    const Json& info = data["continueMapInfo"];
    // A snapshot without both `isEnable` and `mapProp` leaves the earlier record standing; it does
    // not clear it.
    if (info["isEnable"].exists() && info["mapProp"].exists()) {
        continueMapInfo = ContinueMapInfo{.isEnable = info["isEnable"].integer(),
                                          .mapProp = readAward(info["mapProp"]),
                                          .curUseMapValue = info["curUseMapValue"].count(),
                                          .maxUseMapValue = info["maxUseMapValue"].count(),
                                          .isLastMap = info["isLastMap"].integer()};
    }
    // Automatic play reads the model's own cells, where they stand.
    if (!isInitMapScriptData) {
        // The script gets the address of the list inside `gameData`. Later maps are assigned into
        // that same member, so the address stays good as long as the model lives.
        autoScript::tAutoLoot().mapBaseData(
            &gameData.mapData.gridList, myBlood(), getMyOriginPos(),
            data["autoLootOptions"].isObject() ? data["autoLootOptions"] : Json::object());
        isInitMapScriptData = true;
        // The baseline from which `compareTeamListChange` finds out who left. It is taken once for
        // each setup of the script, not at every poll, or a departure could never show.
        originalTeamDataList = teamDataList;
        const Json& prop = info["mapProp"];
        // Elements 1 and 3 of the tuple are the prop's id and the number held, so [2, 237, 0, 5]
        // sets prop 237 to 5. This is done for the captain, and once for each setup.
        if (getMyIsCaptain() && prop.isArray() && prop[Count{1}].exists() && prop[Count{3}].exists())
            propMod::setPropNumber(prop[Count{1}].integer(), prop[Count{3}].count());
    } else {
        autoScript::tAutoLoot().updateGridList(&gameData.mapData.gridList, myBlood(), getMyOriginPos());
    }
    treasureChestState = data["treasureChestState"].integer(2);
    maxTreasureChest = data["maxTreasureChest"].integer(0);
    matchingTeamId = data["matchingTeamId"];
    // With both counters absent the result is 1 of 1, which the scene's `isAllElitesKilled` takes
    // as a finished map.
    killEliteMonster = data["killEliteMonster"].integer(1);
    allEliteMonster = data["allEliteMonster"].integer(1);
    treatment = data["treatment"].integer(0);
    allTreatment = data["allTreatment"].integer(1);
    treatmentNeedGoldList = numbers(data["treatmentNeedGoldList"], {10, 20});
    treatmentPercentList = numbers(data["treatmentPercentList"], {0.5, 0.5});
    if (data["bossPlot"].isObject()) {
        const Json& plot = data["bossPlot"];
        bossPlot = BossPlot{.avatarId = plot["avatarId"].integer(1),
                            .name = plot["name"].string("NPC"),
                            .dialog = plot["dialog"].string()};
    } else {
        bossPlot.reset();
    }
    endGameStamp = UnixStamp{data["endGameStamp"].count()};
    mapDiff = data["mapDiff"].integer(1);
    shareBlood = data["shareBlood"].optNumber().value_or(0);
    // The flag is raised here but never lowered; the scene lowers it once the next map or a new
    // run is drawn.
    if (logicMod::getKgState("desertNewContent") == 1 && killEliteMonster == allEliteMonster) pauseAutoScript = true;
}

// The pointer leads into `teamDataList`, which `init` clears and refills. Do not keep it across a
// request.
const Member* Model::me() const {
    for (const Member& member : teamDataList) {
        if (member.isMy) return &member;
    }
    return nullptr;
}

bool Model::getMyIsCaptain() const { return me() && me()->isCaptain == 1; }

Pos Model::getMyOriginPos() const { return me() ? me()->originPos : Pos{}; }

// With 100 held, a reply stamped 90 is stale and 90 is now held, so a following 95 passes as
// fresh. A reply without a stamp is never stale and clears the held one, so the reply after it
// cannot be stale either.
bool Model::compareAlignTime(const Json& body) {
    const std::optional<double> stamp = body["alignTime"].optNumber();
    const bool isStale = stamp && alignTime && *stamp < *alignTime;
    alignTime = stamp;
    return isStale;
}

// During automatic play the moves marked `autoSilent` run without loading sign and error pop-up,
// since they follow one another without the player. The same moves made by hand show both.
NetParams Model::gameRequest(std::string_view cmd, Json fields, bool autoSilent) {
    NetParams params{.data = roleCommand(cmd, std::move(fields))};
    if (autoSilent && isAutoLoot == 1) {
        params.noLoading = true;
        params.noShowErr = true;
    }
    return params;
}

// Runs after `init`, because it judges the boss by the record just read. Observers are left out,
// as the kill is not theirs.
void Model::applyBossKillRewards() {
    const auto& boss = gameData.mapData.bossData;
    if (!boss || boss->blood > 0 || isObserve == 1) return;
    // Team and map together name the boss: team "12" at map index 3 gives "12/3". `insert` reports
    // whether the key was new, so test and entry are one step and a repeated poll stops here.
    const std::string key = matchingTeamId.string() + "/" + std::to_string(gameData.mapData.curMapIndex);
    if (!creditedBosses->insert(key).second) return;
    goodsAwardMod::Award(boss->killRewards);
}

// Looks for the first member of the baseline who is absent from `members` and keeps the name for
// the scene's tip. The baseline then becomes the present team, so the same departure is found
// once. Someone who joined is no change.
bool Model::compareTeamListChange(const std::vector<Member>& members) {
    // The same role on the same server area; one who moved to another area has left.
    const auto compareSingle = [&members](const Member& old) {
        return std::ranges::any_of(members, [&old](const Member& member) {
            return member.roleId == old.roleId && member.areaId == old.areaId;
        });
    };
    for (const Member& old : originalTeamDataList) {
        if (!compareSingle(old)) {
            leaveTeamName = old.name;
            originalTeamDataList = members;
            return true;
        }
    }
    return false;
}

// The outcome gets the raw parts as well, because the scene needs `gameStage` and `matchingData`
// even when the model itself is left alone.
void Model::requestUpdate(Outcome<UpdateResult> outcome) {
    Json fields = {{"matchingTeamId", matchingTeamId}};
    if (isObserve == 1) fields.set("roomId", roomId);
    NetParams params{.data = roleCommand(isObserve == 1 ? "Desert.Watching" : "Desert.RefreshGobi", fields),
                     .noLoading = true,
                     .noShowErr = true,
                     .isNotPrint = true};
    // A silent poll: whatever ends it without a body, a refusal or no reply at all, fails it before its end.
    const Outcome<UpdateResult> quiet = failingAtEnd(std::move(outcome));
    params.funcCallBack = onBody([this, onSuccess = quiet.onSuccess](const Json& body) {
        UpdateResult result{
            .gameStage = body["gameStage"].exists() ? std::optional(body["gameStage"].integer()) : std::nullopt,
            .matchingData = body["matchingData"].isObject() ? body["matchingData"] : Json::object(),
            .gameData = body["gameData"].isObject() ? body["gameData"] : Json::object()};
        // The reply carries this block beside `gameData`, while `init` looks for it inside. If it
        // is absent, the empty object makes `init` keep the earlier record.
        result.gameData.set("continueMapInfo",
                            body["continueMapInfo"].isObject() ? body["continueMapInfo"] : Json::object());
        // Must precede `init`, which needs the verdict to decide whether the cells may be
        // replaced.
        const bool isStale = compareAlignTime(body);
        // At other stages the body need not hold a board, and `init` would then overwrite the
        // running record with defaults. A watcher's reply is taken whatever its stage.
        if (result.gameStage == 2 || isObserve == 1) {
            result.gameData.set("treasureChestState", body["treasureChestState"].integer(0));
            result.gameData.set("maxTreasureChest", body["maxTreasureChest"].integer(0));
            init(result.gameData, !isStale);
            applyBossKillRewards();
            compareTeamListChange(teamDataList);
            isDisband = body["isDisband"].integer(0);
        }
        onSuccess(result);
    });
    request(std::move(params), quiet);
}

void Model::requestExitTeam(Outcome<> outcome) {
    request(roleCommand("Desert.ExitTeam", {{"matchingTeamId", matchingTeamId}}), outcome,
            [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

// `mapIndex` goes along so that the reply can be matched with the map the player saw, even if a
// poll moved on in between.
void Model::requestOpenGrid(Pos pos, int mapIndex, Outcome<OpenResult> outcome) {
    NetParams params =
        gameRequest("Desert.TurnGobiSquare",
                    {{"pos", writePos(pos)}, {"mapIndex", mapIndex}, {"matchingTeamId", matchingTeamId}}, true);
    params.funcCallBack = onBody([this, pos, mapIndex, outcome](const Json& body) {
        // A reply that does not confirm the opening changes nothing, and `onSuccess` is not
        // called.
        if (!isPresent(body["isSuccess"])) return;
        compareAlignTime(body);
        MapData& map = gameData.mapData;
        OpenResult result{.isGridEventDisappear = isPresent(body["isGridEventDisappear"]),
                          .gridEventData = readGridEventData(body["gridEventData"])};
        // A poll may have brought the next map meanwhile: the cell belongs to the map that was left.
        const bool isSameMap = map.curMapIndex + 1 == mapIndex;
        // A cell opened at map index 2 was sent with 3. If the map is still at 2, 2 + 1 matches
        // and the cell is written; if a poll has brought index 3, 3 + 1 does not match and the new
        // map stays untouched.
        if (GridCell* cell = isSameMap ? map.cell(pos) : nullptr) {
            cell->isOpen = 1;
            cell->gridEventData = result.gridEventData;
            cell->isForbidEvent = body["isForbidEvent"].integer();
        }
        updateMapData(map);
        // Applied whichever map is current, for awards and blood belong to the player and not to
        // the cell.
        mappingAwardPunishData(body["awardPunishData"], gameData);
        syncMembers();
        if (isSameMap && result.isGridEventDisappear) setPosNotingEvent(map, pos);
        func::tryCall(outcome.onSuccess, result);
    });
    request(std::move(params), outcome);
}

// An empty `pos` stands for the boss, which has no cell; the field is then left out of the
// command.
void Model::requestCheckEvent(std::optional<Pos> pos, int mapIndex, Outcome<std::optional<GridEvent>> outcome) {
    Json fields = {{"mapIndex", mapIndex}, {"matchingTeamId", matchingTeamId}, {"isAutoLoot", isAutoLoot}};
    if (pos) fields.set("pos", writePos(*pos));
    NetParams params = gameRequest("Desert.TriggerGobiEvent", fields, true);
    params.funcCallBack = onBody([this, pos, mapIndex, outcome](const Json& body) {
        compareAlignTime(body);
        mappingAwardPunishData(body["awardPunishData"], gameData);
        syncMembers();
        const bool isSameMap = gameData.mapData.curMapIndex + 1 == mapIndex;
        // Remembered for the follow-up `requestHandleEvent`, whose caller passes no position. A
        // check of the boss empties it.
        curCheckPos = pos;
        const std::optional<GridEvent> event = mappingGameEventData(body["eventData"], pos);
        if (isSameMap) {
            setMapDataByEvent(gameData, event);
            if (isPresent(body["isGridEventDisappear"])) setPosNotingEvent(gameData.mapData, pos);
        }
        updateMapData(gameData.mapData);
        // Set before the outcome is called, so that a step of automatic play started from there
        // already finds the pause.
        if (logicMod::getKgState("desertNewContent") == 1 &&
            isPresent(body["eventData"]["fastFightEvent"]["isKillAllEliteMonster"]))
            pauseAutoScript = true;
        func::tryCall(outcome.onSuccess, event);
    });
    request(std::move(params), outcome);
}

// Answers the event that the last check raised. `handleName` and `data` are not sent; they are
// kept to read the reply's `result` in the form that kind of event needs.
void Model::requestHandleEvent(const std::string& handleName, const HandleData& data, std::optional<int> optionId,
                               int mapIndex, Outcome<std::optional<GridEvent>, HandleResult> outcome) {
    Json fields = {{"mapIndex", mapIndex}, {"matchingTeamId", matchingTeamId}, {"isAutoLoot", isAutoLoot}};
    if (curCheckPos) fields.set("pos", writePos(*curCheckPos));
    if (optionId) fields.set("optionId", *optionId);
    NetParams params = gameRequest("Desert.HandleGobiEvent", fields, true);
    params.funcCallBack = onBody([this, handleName, data, mapIndex, outcome](const Json& body) {
        compareAlignTime(body);
        mappingAwardPunishData(body["awardPunishData"], gameData);
        syncMembers();
        const bool isSameMap = gameData.mapData.curMapIndex + 1 == mapIndex;
        const std::optional<GridEvent> event = mappingGameEventData(body["eventData"], curCheckPos);
        if (isSameMap) {
            setMapDataByEvent(gameData, event);
            // A blow at the boss changes the boss's blood in the record too, so the scene does not
            // have to wait for the next poll to see it.
            if (event && event->handleName == "fastFightEvent" && event->isKillBoss && gameData.mapData.bossData)
                gameData.mapData.bossData->blood = event->monsterBlood;
        }
        const HandleResult result = mappingHandleEventResult(handleName, data, body["result"]);
        if (isSameMap && isPresent(body["isGridEventDisappear"])) setPosNotingEvent(gameData.mapData, curCheckPos);
        updateMapData(gameData.mapData);
        func::tryCall(outcome.onSuccess, event, result);
    });
    request(std::move(params), outcome);
}

void Model::requestTreatment(Outcome<double> outcome) {
    NetParams params{.data = roleCommand("Desert.GobiCure", {{"matchingTeamId", matchingTeamId}})};
    params.funcCallBack = onBody([this, outcome](const Json& body) {
        // The price belongs to the treatment just done, so it is read before the counter moves on.
        // With `treatment` 0 and the list {10, 20}, n is 1 and the price 10; next time n is 2 and
        // it is 20. Past the end of the list it is 0.
        const std::size_t n = static_cast<std::size_t>(treatment) + 1;
        const double price = n <= treatmentNeedGoldList.size() ? treatmentNeedGoldList[n - 1] : 0;
        // The difference from 0 makes the price negative, so a price of 10 is booked as -10 gold.
        roleRtUtils::addGoldNum(saturatedDifference(0, toCount(price)));
        const Json block = body["awardPunishData"].isObject() ? body["awardPunishData"] : Json::object();
        mappingAwardPunishData(block, gameData);
        syncMembers();
        treatment = body["treatment"].integer(treatment);
        func::tryCall(outcome.onSuccess, block["blood"].optNumber().value_or(0));
    });
    request(std::move(params), outcome);
}

// Writes the flag into the stored guide and then sends the whole guide, not just the flag. Without
// a guide object nothing is stored or sent.
void Model::saveOpenViewData(bool isOpenedGobiPassView) {
    Json& guide = gConfigure::tGuide();
    if (!guide.isObject()) return;
    guide.set("isOpenedGobiPassView", isOpenedGobiPassView);
    request({.data = roleCommand("Old.UpdateGuide", {{"State", guide}}), .noLoading = true, .noShowErr = true});
}

void Model::requestAutoLootOptions(const AutoLootOptions& options, Outcome<> outcome) {
    NetParams params{.data =
                         roleCommand("Desert.Setting", {{"atkTrashMob", options.atkTrashMob},
                                                        {"atkElite", options.atkElite},
                                                        {"handleRandomEvent", options.handleRandomEvent},
                                                        {"handleHerbFarmingEvent", options.handleHerbFarmingEvent}})};
    params.funcCallBack = onBody([outcome](const Json&) { func::tryCall(outcome.onSuccess); });
    request(std::move(params), outcome);
}

void Model::requestContinueMapOptions(int isEnable, Count maxUseMapValue, Outcome<> outcome) {
    NetParams params{.data = roleCommand("Desert.Switch", {{"isEnable", isEnable},
                                                           {"maxUseValue", maxUseMapValue},
                                                           {"matchingTeamId", matchingTeamId}})};
    params.funcCallBack = [this, isEnable, outcome](const Json&) {
        // The record is created if need be, because the scene reads `continueMapInfo->isEnable` in
        // its callback. The new maximum is not stored here; it arrives with a later
        // `continueMapInfo`.
        if (!continueMapInfo) continueMapInfo = ContinueMapInfo{};
        continueMapInfo->isEnable = isEnable;
        func::tryCall(outcome.onSuccess);
    };
    request(std::move(params), outcome);
}

// Serves both the player's next run and a change of the watched team; `isObserve` picks the
// command, so set it and the ids before the call.
void Model::request_enterTreasureMap(Outcome<int> outcome) {
    Json fields = {{"matchingTeamId", matchingTeamId}, {"roomId", roomId}};
    request(
        roleCommand(isObserve == 1 ? "Desert.Watching" : "Desert.EnterMultiMap", fields), outcome,
        [this, outcome](const Json& body) {
            // The blocks beside `gameData` are moved into it, since `init` reads a single object.
            Json game = body["gameData"].isObject() ? body["gameData"] : Json::object();
            game.set("continueMapInfo", body["continueMapInfo"].isObject() ? body["continueMapInfo"] : Json::object());
            game.set("autoLootOptions", body["autoLootOptions"].isObject() ? body["autoLootOptions"] : Json::object());
            game.set("treasureChestState", body["treasureChestState"].integer(0));
            game.set("maxTreasureChest", body["maxTreasureChest"].integer(0));
            // A new run or another watched game: its map replaces the present one whole.
            hasMap = false;
            gameData.mapData = {};
            init(game, true);
            func::tryCall(outcome.onSuccess, body["state"].integer(1));
        });
}

void Model::requestGameOverWaitExit(Outcome<> outcome) {
    NetParams params{.data = roleCommand("Desert.Leave", {{"matchingTeamId", matchingTeamId}})};
    params.funcCallBack = [outcome](const Json&) { func::tryCall(outcome.onSuccess); };
    request(std::move(params), outcome);
}

void Model::requestGameOverWaitSettingMap(int isEnable, Count maxUseMapValue, Outcome<> outcome) {
    Json fields = {{"isEnable", isEnable}, {"maxUseValue", maxUseMapValue}, {"matchingTeamId", matchingTeamId}};
    if (isObserve == 1) fields.set("roomId", roomId);
    NetParams params{.data = roleCommand("Desert.Proceed", fields)};
    params.funcCallBack = [outcome](const Json&) { func::tryCall(outcome.onSuccess); };
    request(std::move(params), outcome);
}

void Model::requestGameOverWatiLoop(Outcome<WaitState> outcome) {
    Json fields = {{"matchingTeamId", matchingTeamId}, {"isObserve", isObserve}};
    if (isObserve == 1) fields.set("roomId", roomId);
    NetParams params{.data = roleCommand("Desert.Waiting", fields), .noLoading = true};
    params.funcCallBack = onBody([outcome](const Json& body) {
        // The members stay raw rows, ready for the wait box, and are not merged into
        // `teamDataList`.
        func::tryCall(outcome.onSuccess,
                      WaitState{.teamDataList = body["teamDataList"].isArray() ? body["teamDataList"] : Json::array(),
                                .waitCd = body["waitCd"].count(),
                                .isEnable = body["isEnable"].integer()});
    });
    // A refusal or a lost connection fails the wait at once, and again when the player closes the error pop-up.
    params.errorCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); };
    params.netErrorCallBack = outcome.onFail;
    request(std::move(params), outcome);
}

void Model::requestGetObseverRewards(Outcome<Awards> outcome) {
    NetParams params{.data = roleCommand("Desert.Scramble", {{"matchingTeamId", matchingTeamId}})};
    params.funcCallBack = onBody([this, outcome](const Json& body) {
        // Set at once, without waiting for a poll, so that the scene's chest button is right when
        // the outcome redraws it.
        treasureChestState = 2;
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards);
    });
    request(std::move(params), outcome);
}

void Model::requestObserveList(Outcome<std::vector<ObservedTeam>> outcome) {
    request(roleCommand("Desert.Overview"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body.list(readObservedTeam)); });
}

}
