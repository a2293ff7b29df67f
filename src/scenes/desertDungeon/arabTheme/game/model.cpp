/*
 * Holds the state of a map run and sends the commands that change it. init fills the state from
 * the enter data; afterwards the replies to opening, checking and handling are written into
 * gameData first, and only then is the caller's callback run, so the scene can redraw straight
 * from the model. Checking an event also remembers its position, which the handling of that event
 * relies on.
 */
#include "scenes/desertDungeon/arabTheme/game/model.hpp"

#include "lib/func/calls.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/readers.hpp"

namespace desertDungeon::arabGame {

using namespace baseLogic;

// Starts from a fresh gameData, so nothing of an earlier board or role remains in it.
void Model::init(const Json& data) {
    gameData = {.roleData = RoleData{}};
    const UnixStamp midnight = timeMod::getZeroTime();
    // The window arrives as minutes after midnight: 540 becomes 540 * 60 = 32400 seconds, or 9:00
    // on the day of this call.
    dailyBeginedOnStamp = midnight + data["dailyBeginOn"].count() * secondsPerMinute;
    dailyEndOnStamp = midnight + data["dailyEndOn"].count() * secondsPerMinute;
    curChapterId = data["curChapterId"].integer();
    const Json& role = data["roleData"];
    // Missing blood counts as 1, not 0, so the scene doesn't take the role for dead.
    gameData.roleData = RoleData{.blood = role["blood"].optNumber().value_or(1),
                                 .maxBlood = role["maxBlood"].optNumber().value_or(1),
                                 .headId = role["headId"].integer(1001),
                                 .headWearId = role["headWearId"].integer(1)};
    gameData.mapData = mappingMapData(data["mapData"]);
    updateMapData(gameData.mapData);
}

// Does nothing without a position, as for the boss, for a cell that isn't found, or for an event
// that has no blood. If a monster of 500 is left with 320, the scene's next check compares the
// role with 320, so a role of 400 may fight on.
void Model::keepMonsterBlood(std::optional<Pos> pos, double blood) {
    GridCell* cell = pos ? gameData.mapData.cell(*pos) : nullptr;
    if (cell && cell->gridEventData.blood) cell->gridEventData.blood = blood;
}

// Passes the reply on as it came and leaves gameData alone.
void Model::requestEnterArabTheme(Outcome<Json> outcome) {
    request(roleCommand("Desert.EnterArab"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

void Model::requestOpenGrid(Pos pos, Outcome<OpenResult> outcome) {
    request(roleCommand("Desert.TurnArabSquare", {{"pos", writePos(pos)}}), outcome,
            [this, pos, outcome](const Json& body) {
                MapData& map = gameData.mapData;
                // The result takes its own copy of the event, because the cell's event may be
                // cleared below while the scene still has to show it.
                OpenResult result{.isGridEventDisappear = mappings::readFlag(body["isGridEventDisappear"]),
                                  .gridEventData = readGridEventData(body["gridEventData"])};
                if (GridCell* cell = map.cell(pos)) {
                    cell->isOpen = 1;
                    cell->gridEventData = result.gridEventData;
                    cell->isForbidEvent = body["isForbidEvent"].integer();
                }
                updateMapData(map);
                mappingAwardPunishData(body["awardPunishData"], gameData);
                // Must follow the writing of the cell, which would otherwise put the event back.
                if (result.isGridEventDisappear) setPosNotingEvent(map, pos);
                func::tryCall(outcome.onSuccess, result);
            });
}

void Model::requestCheckEvent(std::optional<Pos> pos, Outcome<std::optional<GridEvent>> outcome) {
    Json fields = Json::object();
    if (pos) fields.set("pos", writePos(*pos));
    request(roleCommand("Desert.TriggerArabEvent", fields), outcome, [this, pos, outcome](const Json& body) {
        mappingAwardPunishData(body["awardPunishData"], gameData);
        // Kept for requestHandleEvent, which is not told the position. It is set before the
        // callback, since that is where the event's dialog opens. Without a position it becomes
        // empty, and the next handling then leaves "pos" out too.
        curCheckPos = pos;
        const std::optional<GridEvent> event = mappingGameEventData(body["eventData"], pos);
        setMapDataByEvent(gameData, event);
        // A quick fight that did not kill stores the monster's remaining blood.
        if (event && event->handleName == "fastFightEvent" && !event->isKillBoss)
            keepMonsterBlood(pos, event->monsterBlood);
        if (mappings::readFlag(body["isGridEventDisappear"])) setPosNotingEvent(gameData.mapData, pos);
        updateMapData(gameData.mapData);
        func::tryCall(outcome.onSuccess, event);
    });
}

// Works on the event checked last, by curCheckPos. optionId is sent only when the dialog offered a
// choice. The callback gets both the event that follows, if there is one, and the result of this
// one.
void Model::requestHandleEvent(const std::string& handleName, const HandleData& data, std::optional<int> optionId,
                               Outcome<std::optional<GridEvent>, HandleResult> outcome) {
    Json fields = Json::object();
    if (curCheckPos) fields.set("pos", writePos(*curCheckPos));
    if (optionId) fields.set("optionId", *optionId);
    request(roleCommand("Desert.HandleArabEvent", fields), outcome,
            [this, handleName, data, outcome](const Json& body) {
                mappingAwardPunishData(body["awardPunishData"], gameData);
                const std::optional<GridEvent> event = mappingGameEventData(body["eventData"], curCheckPos);
                setMapDataByEvent(gameData, event);
                const HandleResult result = mappingHandleEventResult(handleName, data, body["result"]);
                // Comes before the clearing below, so an event that disappears does so with its
                // blood already settled.
                if (handleName == "fightEventView") keepMonsterBlood(curCheckPos, result.monsterBlood);
                if (mappings::readFlag(body["isGridEventDisappear"])) setPosNotingEvent(gameData.mapData, curCheckPos);
                updateMapData(gameData.mapData);
                func::tryCall(outcome.onSuccess, event, result);
            });
}

}
