/*
 * Turns the server's JSON about the desert board into client records and applies its effects to
 * the game model. mappingMapData builds a board, and updateMapData must run on it afterwards,
 * since only that sets which cells are touchable or forbidden. mappingGameEventData names the
 * event of a cell through handleName; setMapDataByEvent and mappingHandleEventResult then branch
 * on that same name. Awards and gold go straight to the player through goodsAwardMod and
 * roleRtUtils, so handling one reply twice would count them twice.
 */
#include "scenes/desertDungeon/baseLogic.hpp"

#include <algorithm>

#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/mappings/readers.hpp"

namespace desertDungeon::baseLogic {
namespace {

// Offsets are {dx, dy} with y growing downwards, so {0, -1} is the cell above.
constexpr std::pair<int, int> neighbours[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr std::pair<int, int> surrounding[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// The option events' views by `eventViewId`.
const std::map<int, std::string> optionViews = {{0, "selectEventView"},
                                                {1, "effectEventView"},
                                                {2, "getRewardEventView"},
                                                {3, "fightEventView"},
                                                {4, "notHappenEvent"}};

// Keeps a field that was not sent apart from a sent 0.
std::optional<double> optNumber(const Json& value) { return value.exists() ? value.optNumber() : std::nullopt; }

// Without blood values both become 1, which reads as a full bar and leaves maxBlood usable as a
// divisor.
GridBossData readBoss(const Json& boss) {
    return {.id = boss["id"].integer(1),
            .blood = boss["blood"].optNumber().value_or(1),
            .maxBlood = boss["maxBlood"].optNumber().value_or(1),
            .killRewards = readAwards(boss["killRewards"])};
}

EventOption readOption(const Json& option) {
    return {.optionId = option["optionId"].integer(-1), .tip = option["tip"].string()};
}

// The reader is a plain function pointer, so the lambdas passed here must not capture anything.
std::vector<EventOption> readOptions(const Json& list, EventOption (*read)(const Json&)) {
    std::vector<EventOption> options;
    for (const Json& option : list.items()) options.push_back(read(option));
    return options;
}

// An eventViewId outside optionViews gives a record that keeps its avatar and options but has an
// empty handleName and no data.
GridEvent readOptionEvent(const Json& event) {
    GridEvent record{.avatarId = event["avatarId"].integer(),
                     .isHasNext = mappings::readFlag(event["isHasNext"]),
                     .optionList = readOptions(event["optionList"], readOption)};
    const int viewId = event["eventViewId"].integer();
    const auto view = optionViews.find(viewId);
    if (view == optionViews.end()) return record;
    record.handleName = view->second;
    const Json& data = event["data"];
    EventViewData shown{.tip = data["tip"].string(), .tip1 = data["tip1"].string(), .tip2 = data["tip2"].string()};
    // These fields belong to one view each; for the other views they keep the defaults of
    // EventViewData.
    if (viewId == 1) shown.isGainBuff = data["isGainBuff"].integer();
    if (viewId == 2) shown.rewards = readAwards(data["rewards"]);
    if (viewId == 3) shown.blood = data["blood"].optNumber().value_or(1);
    record.data = shown;
    return record;
}

}

Pos readPos(const Json& pos) { return {.x = pos[Count{0}].integer(), .y = pos[Count{1}].integer()}; }
Json writePos(const Pos& pos) { return Json::array({pos.x, pos.y}); }

// Uses find rather than operator[], because a lookup beside the board's edge would otherwise
// insert empty cells, even while updateMapData walks the same maps. The pointer refers into
// gridList and ends with it when the map is replaced.
GridCell* MapData::cell(const Pos& pos) {
    const auto column = gridList.find(pos.x);
    if (column == gridList.end()) return nullptr;
    const auto row = column->second.find(pos.y);
    return row == column->second.end() ? nullptr : &row->second;
}

// The const_cast lets both overloads share one lookup, which must therefore never write to the
// map.
const GridCell* MapData::cell(const Pos& pos) const { return const_cast<MapData*>(this)->cell(pos); }

GridEventData readGridEventData(const Json& event) {
    return {.eventId = event["eventId"].integer(),
            .blood = optNumber(event["blood"]),
            .maxBlood = optNumber(event["maxBlood"]),
            .reduceBloodPercent = optNumber(event["reduceBloodPercent"])};
}

// Input that is not an object gives an empty map with index 0. The old map is optional and only
// serves to keep cells open that the client has already seen open.
MapData mappingMapData(const Json& server, const MapData* old) {
    MapData map;
    if (!server.isObject()) return map;
    map.curMapIndex = server["curMapIndex"].integer();
    if (server["originPos"].isArray()) map.originPos = readPos(server["originPos"]);
    if (server["bossData"].isObject()) map.bossData = readBoss(server["bossData"]);
    // Cells are matched by position alone, so without this check an open cell of the previous map
    // would open the cell at the same place on the next one.
    const bool isSameMap = old && old->curMapIndex == map.curMapIndex;
    // The last cell listed at a place is the one that counts: the list is read from its end, and a place already
    // filled is passed over, so that each place is read once however often it is listed.
    const Json::Array& rows = server["gridList"].items();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const Json& row = *it;
        // A row without a position counts as the cell {0, 0}.
        const Pos pos = row.has("pos") ? readPos(row["pos"]) : Pos{};
        if (map.cell(pos)) continue;
        GridCell cell{.pos = pos, .isOpen = row["isOpen"].integer()};
        const GridCell* earlier = isSameMap ? old->cell(cell.pos) : nullptr;
        // Example: the client holds {2, 3} open with event 5 and the reply lists it closed; the
        // result is open with event 5. If the reply lists it open as well, its own event data is
        // taken.
        if (earlier && earlier->isOpen == 1 && cell.isOpen != 1) {
            // A reply older than what the client has seen: the cell stays open with what it held.
            cell.isOpen = 1;
            cell.gridEventData = earlier->gridEventData;
        } else {
            cell.gridEventData = readGridEventData(row["gridEventData"]);
        }
        // These two flags come from the reply in either case, also for a cell that was kept open.
        cell.isForbidEvent = row["isForbidEvent"].integer();
        cell.isObstruct = row["isObstruct"].integer();
        map.gridList[cell.pos.x][cell.pos.y] = cell;
    }
    return map;
}

// Clearing needs a pass of its own because marking writes to other cells: an open {1, 1} marks {2,
// 1}, and clearing {2, 1} on reaching it later would wipe that mark again. Run this after any
// change to isOpen or isForbidEvent.
void updateMapData(MapData& map) {
    for (auto& [x, column] : map.gridList) {
        for (auto& [y, cell] : column) cell.isTouchable = cell.isForbid = 0;
    }
    for (auto& [x, column] : map.gridList) {
        for (auto& [y, cell] : column) {
            if (cell.isOpen == 1) {
                for (const auto& [dx, dy] : neighbours) {
                    // Places off the board give null and are skipped: an open {0, 0} can mark only
                    // {0, 1} and {1, 0}. Neighbours that are open themselves are marked too.
                    if (GridCell* next = map.cell({x + dx, y + dy})) next->isTouchable = 1;
                }
            }
            // The cell's own place is not among the offsets, so it is forbidden only if another
            // such cell lies next to it.
            if (cell.isForbidEvent == 1) {
                for (const auto& [dx, dy] : surrounding) {
                    if (GridCell* next = map.cell({x + dx, y + dy})) next->isForbid = 1;
                }
            }
        }
    }
}

// Rewards are handed out even when the block has no blood. The blood it carries is a change to
// add, not a new total.
void mappingAwardPunishData(const Json& block, GameData& game) {
    if (!block.isObject()) return;
    if (block.has("rewards")) goodsAwardMod::Award(readAwards(block["rewards"]));
    if (!block.has("blood")) return;
    const double change = block["blood"].number();
    if (game.roleData) {
        RoleData& role = *game.roleData;
        // Held between 1 and maxBlood, so this block alone never brings the role to 0. With 30 of
        // 100, a change of -50 gives 1 and a change of +90 gives 100. The floor is applied last
        // and wins over the cap.
        role.blood = std::max(1.0, std::min(role.blood + change, role.maxBlood));
    }
    if (!game.teamDataList.isArray()) return;
    for (Json& member : game.teamDataList.editItems()) {
        // Only the player's own record changes here; the other members' blood is left as the
        // server sent it.
        if (mappings::readFlag(member["isMy"])) member.set("blood", std::max(1.0, member["blood"].number() + change));
    }
}

// The blocks are tried in this order and the first one present decides the record. Each branch
// assigns a whole new record, which is why pos is filled in only at the end.
std::optional<GridEvent> mappingGameEventData(const Json& eventData, std::optional<Pos> pos) {
    if (!eventData.isObject()) return std::nullopt;
    GridEvent record;
    if (const Json& event = eventData["optionEvent"]; event.exists()) {
        record = readOptionEvent(event);
    } else if (const Json& draw = eventData["drawCardEvent"]; draw.exists()) {
        record = {.handleName = "drawCardEventView", .tip = draw["tip"].string()};
        // Card options carry nothing but their id here; what was drawn comes later with the
        // handled result.
        record.optionList = readOptions(draw["optionList"], [](const Json& option) {
            return EventOption{.optionId = option["optionId"].integer(-1)};
        });
    } else if (const Json& wheel = eventData["turntableEvent"]; wheel.exists()) {
        record = {.handleName = "turntableEventView", .tip = wheel["tip"].string()};
        record.optionList = readOptions(wheel["optionList"], [](const Json& option) {
            // The reward stays raw JSON because it may be a percentage or an award tuple.
            return EventOption{.optionId = option["optionId"].integer(-1),
                               .reward = option["reward"],
                               .type = option["type"].integer()};
        });
    } else if (const Json& shop = eventData["shopEvent"]; shop.exists()) {
        record = {.handleName = "shopEventView", .tip = shop["tip"].string()};
        record.optionList = readOptions(shop["optionList"], [](const Json& option) {
            // A missing price becomes a very high one, so that an item is not offered for free by
            // omission. The id falls back to 0 here, not to -1 as for the other options.
            return EventOption{.optionId = option["optionId"].integer(0),
                               .reward = option["reward"],
                               .needGold = option["needGold"].optNumber().value_or(999999999),
                               .isBuyed = option["isBuyed"].integer()};
        });
    } else if (const Json& fight = eventData["fastFightEvent"]; fight.exists()) {
        record = {.handleName = "fastFightEvent",
                  .isUpdateCurPosGrid = false,
                  .monsterBlood = fight["monsterBlood"].number(),
                  .isKillBoss = mappings::readFlag(fight["isKillBoss"]),
                  .isEliteMonster = mappings::readFlag(fight["isEliteMonster"]),
                  .rewards = readAwards(fight["rewards"]),
                  .isKillAllEliteMonster = mappings::readFlag(fight["isKillAllEliteMonster"])};
    } else if (const Json& oasis = eventData["oasisEvent"]; oasis.exists()) {
        record = {.handleName = "oasisEvent",
                  .isUpdateCurPosGrid = false,
                  .addBloodPercent = oasis["addBloodPercent"].number()};
    } else if (eventData["rewardBoxEvent"].exists()) {
        record = {.handleName = "rewardBoxEvent", .isUpdateCurPosGrid = false};
    } else if (const Json& next = eventData["nextMapEvent"]; next.exists()) {
        // Mapped without an old map, so nothing of the current board carries over.
        record = {.handleName = "nextMapEvent", .mapData = mappingMapData(next["mapData"])};
    } else if (const Json& merchant = eventData["bloodShopEvent"]; merchant.exists()) {
        record = {.handleName = "bloodShopEvent",
                  .tip = merchant["tip"].string(),
                  .needGold = merchant["needGold"].optNumber().value_or(9999)};
    } else {
        // No known block means no event, which callers must tell apart from a record with an empty
        // handleName.
        return std::nullopt;
    }
    record.pos = pos;
    return record;
}

// Replaces the whole map, so cell pointers taken before are invalid afterwards. The new cells have
// no touchable or forbidden marks until updateMapData runs. Other events leave the map alone.
void setMapDataByEvent(GameData& game, const std::optional<GridEvent>& event) {
    if (event && event->handleName == "nextMapEvent" && event->mapData) game.mapData = *event->mapData;
}

// Reads only the part of the reply that belongs to the named view; for other names the result
// carries just the name.
HandleResult mappingHandleEventResult(const std::string& handleName, const HandleData& data, const Json& server) {
    HandleResult result{.handleName = handleName};
    if (handleName == "fightEventView") {
        result.monsterBlood = server["fightEventResult"]["monsterBlood"].number();
    } else if (handleName == "drawCardEventView") {
        const Json& draw = server["drawCardResult"];
        result.titleTip = draw["titleTip"].string();
        result.reward = draw["reward"];
        result.type = draw["type"].integer();
    } else if (handleName == "turntableEventView") {
        result.optionId = server["turntableResult"]["optionId"].integer();
    } else if (handleName == "shopEventView") {
        // The price comes from what the view handed over, not from the reply: needGold 300 takes
        // 300 off, and an absent price takes nothing. Call this once per purchase.
        roleRtUtils::addGoldNum(-toCount(data.needGold.value_or(0)));
    }
    return result;
}

// Does nothing without a position, as for the boss, or for a cell that is not on the map. The
// marks this cell put on its surroundings remain until updateMapData runs again.
void setPosNotingEvent(MapData& map, std::optional<Pos> pos) {
    if (!pos) return;
    GridCell* cell = map.cell(*pos);
    if (!cell) return;
    cell->gridEventData.eventId = 0;
    cell->gridEventData.blood.reset();
    cell->isForbidEvent = 0;
}

}
