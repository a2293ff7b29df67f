/*
 * Picks the next cell for automatic play. The owner hands in the cells, the blood and the start
 * place through mapBaseData and refreshes them with updateGridList; columnFirstAutoLoot then walks
 * the columns and returns the first cell that judgeIsCanInsert accepts. The search does not look
 * at the on flag, so the caller has to ask for it separately. Callers of tAutoLoot share one
 * object until unload.
 */
#include "scenes/desertDungeon/autoScriptManager.hpp"

#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "modules/navigation/logicMod.hpp"

namespace desertDungeon::autoScript {
namespace {

// These four tables sort event ids by the switch that allows them; an opened cell whose id is in
// none of them is never a target.
constexpr int tTrashMobEventId[] = {2, 3, 4, 5, 6, 7};
constexpr int tEliteEventId[] = {26, 27, 28};
constexpr int tRandomEventId[] = {14, 15, 24, 20};
constexpr int thandleHerbFarmingEventId[] = {9, 17};

template <std::size_t N>
bool isIn(const int (&ids)[N], int id) {
    return std::ranges::find(ids, id) != std::end(ids);
}

}

void AutoLoot::mapBaseData(const baseLogic::GridList* list, double blood, baseLogic::Pos origin,
                           const Json& autoLootOptions) {
    // Only the pointer is kept, so the list must outlive its use here or be replaced through
    // updateGridList.
    gridList = list;
    setAutoLootOptions(autoLootOptions);
    myBlood = blood;
    originPos = origin;
}

// A null list or an empty optional keeps the earlier value, so the blood can be refreshed alone.
void AutoLoot::updateGridList(const baseLogic::GridList* list, std::optional<double> blood,
                              std::optional<baseLogic::Pos> origin) {
    if (list) gridList = list;
    if (blood) myBlood = *blood;
    if (origin) originPos = *origin;
}

void AutoLoot::setAutoLootOptions(const Json& given) {
    if (!given.has("atkTrashMob") || !given.has("atkElite")) return;
    // All four switches are replaced together; a table that lacks the last two does not keep their
    // earlier values.
    options = {.atkTrashMob = given["atkTrashMob"].integer(1),
               .atkElite = given["atkElite"].integer(0),
               .handleRandomEvent = given["handleRandomEvent"].integer(1),
               .handleHerbFarmingEvent = given["handleHerbFarmingEvent"].integer(0)};
}

void AutoLoot::setAutoLootIsEnable(bool isEnable) {
    // Passing true is not enough: the flag stays off unless the desertNewContent switch is 1.
    autoLootIsEnable = logicMod::getKgState("desertNewContent") == 1 && isEnable;
}

std::optional<Target> AutoLoot::judgeIsCanInsert(const baseLogic::GridCell& cell) const {
    // Must come before the test for closed cells below, which would otherwise offer a forbidden
    // cell for opening.
    if (cell.isForbid == 1 && cell.isOpen == 0 && cell.isObstruct == 0) return std::nullopt;
    if (cell.isObstruct == 1 || cell.isTouchable == 0) return std::nullopt;
    // A closed cell is a target whatever the switches say; they matter only for events on opened
    // cells.
    if (cell.isOpen == 0 && cell.isForbidEvent == 0) return Target{.gridType = Target::Type::grid, .pos = cell.pos};
    const int id = cell.gridEventData.eventId;
    if (cell.isOpen != 1 || id <= 0) return std::nullopt;
    // Missing blood counts as 0.
    const double blood = cell.gridEventData.blood.value_or(0);
    const Target handle{.gridType = Target::Type::handleEvent, .pos = cell.pos};
    // This group needs strictly more blood than the monster, while the next accepts a tie: with
    // 100 against 100 this one refuses. Only this target carries the monster's blood.
    if (isIn(tTrashMobEventId, id) && options.atkTrashMob == 1 && myBlood > blood) {
        Target target = handle;
        target.monsterBlood = blood;
        return target;
    }
    if (isIn(tEliteEventId, id) && options.atkElite == 1 && myBlood >= blood) return handle;
    if (isIn(tRandomEventId, id) && options.handleRandomEvent == 1) return handle;
    if (isIn(thandleHerbFarmingEventId, id) && options.handleHerbFarmingEvent == 1) return handle;
    return std::nullopt;
}

// Needs a list that is not empty, since it reads the last column; columnFirstAutoLoot checks that
// first. Keys are sorted, so the last one is the largest.
AutoLoot::Bounds AutoLoot::getMapbounds() const {
    Bounds bounds{.right = gridList->rbegin()->first};
    for (const auto& [x, column] : *gridList) {
        if (!column.empty()) bounds.bottom = std::max(bounds.bottom, column.rbegin()->first);
    }
    return bounds;
}

std::optional<std::optional<Target>> AutoLoot::columnFirstAutoLoot() const {
    if (!gridList || gridList->empty()) return std::nullopt;
    const auto [left, top, right, bottom] = getMapbounds();
    const int b = originPos.x;
    // Column by column from the player's edge, each from the top down. Only the cells that exist are visited: the
    // places come from the server and may lie anywhere in the range.
    const auto firstIn = [this, top](const std::map<int, baseLogic::GridCell>& column) -> std::optional<Target> {
        for (auto cell = column.lower_bound(top); cell != column.end(); ++cell) {
            if (auto target = judgeIsCanInsert(cell->second)) return target;
        }
        return std::nullopt;
    };
    // The walk starts at the edge where the player started and moves away from it. With a single
    // column both edges are 0 and this branch is taken; a start on neither edge runs no loop.
    if (b == left) {
        for (auto column = gridList->lower_bound(left); column != gridList->end(); ++column) {
            if (auto target = firstIn(column->second)) return std::optional<Target>{target};
        }
    } else if (b == right) {
        for (auto column = gridList->rbegin(); column != gridList->rend() && column->first >= left; ++column) {
            if (auto target = firstIn(column->second)) return std::optional<Target>{target};
        }
    }
    // The inner type is spelled out because a bare nullopt would become the outer none, which
    // means that there are no cells.
    return std::optional<Target>{};
}

namespace {
ModuleState<AutoLoot> state{"scenes.desertDungeon.autoScriptManager", Until::restart};
}

AutoLoot& tAutoLoot() { return *state; }

void unload() { state.unload(); }

}
