/*
 * Decides which event lies on a cell and builds the record of what happens there. The kind of a
 * cell is computed from its coordinates alone, so a map and a later event on it agree without any
 * stored state. eventRecord() settles the sub-kind first and then has moveData() choose the
 * payload, which for a random event passes on to randomMove(). Several kinds share one payload
 * builder, and a kind without one gets an empty object.
 */
#include "net/fakeData/ruinEvents.hpp"

#include "engine/core/clocks.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData::ruin {
namespace {

// A cell has a kind from 1 to 8 and a drawn sub-kind runs from 1 to 9. Enumerators with greater
// values appear only when a caller names them.
constexpr int kindsOnCells = 8, kindsDrawn = 9;
constexpr int gain = 1, loss = -1;

Json oneResource(int id) { return award(1, id, 0, 1); }
Json mirrorPower() { return oneResource(loulanLandmark::kunlunMirrorPowerPropId); }

// Four awards for a won fight: resources 1, 2 and 3, then mirror power.
Json fight() {
    Json awards = rows(3, oneResource);
    awards.push(mirrorPower());
    return {{"fightData", with(sample("Ruin", "#wonFight"), {{"npcType", between(1, 6)}, {"awardList", awards}})}};
}

// Price and healing come from one draw: 4 percent is sent as 0.04 and costs 40 gold.
Json healForGold() {
    const int percent = between(1, 10);
    return {{"goldRecoverBloodData", {{"recoverBloodPercent", percent / 100.0}, {"needGold", percent * 10}}}};
}

// The sign turns one draw into healing or harm: 3 with loss gives -0.03. The resulting blood is
// fixed and does not follow the change.
Json bloodChange(int sign) {
    return {{"bloodData",
             {{"bloodChangePercent", sign * between(1, 5) / 100.0},
              {"curBlood", "800000000000000000"},
              {"curBloodPercent", 0.8}}}};
}

Json displacement() { return {{"changePosData", {{"eventCeilPos", cellPos(-6, 1)}, {"newCeilPos", cellPos(-6, 3)}}}}; }
Json powerBox() { return {{"treasureBoxData", rows(1, mirrorPower)}}; }

/// Goods laid out in the same instant share their id: the whole milliseconds since the start.
Json good() {
    return {{"itemId", cat(toCount(clocks::uptime()))},
            {"item", randomItem()},
            {"needGold", between(1, 20)},
            {"isBuy", coinToss()}};
}

Json randomMove(RandomKind kind) {
    using enum RandomKind;
    switch (kind) {
        case BACKWARD:
        case FORWARD: return displacement();
        case TRAP: return bloodChange(loss);
        case NORMAL_BATTLE:
        case SPECIAL_BATTLE: return fight();
        case SHOP: return {{"shopData", rows(3, good)}};
        case FREE_HEAL: return bloodChange(gain);
        case NORMAL_TREASURE_BOX:
        case SPECIAL_TREASURE_BOX:
        case PROP_POWER: return powerBox();
    }
    // Reached by a value that no case names; without it the function would end without returning a
    // value.
    return Json::object();
}

Json moveData(EventKind kind, std::optional<RandomKind> subKind) {
    using enum EventKind;
    switch (kind) {
        case NORMAL_BATTLE:
        case SPECIAL_BATTLE: return fight();
        case HEAL: return healForGold();
        case LOCK_BOX: return {{"treasureBoxData", randomItems(4)}};
        // value() throws when there is no sub-kind, so a random event must come through
        // eventRecord(), which fills it in.
        case RAMDOM: return randomMove(subKind.value());
        case JUMP: return displacement();
        case PROP_JIXINGFU:
        case PROP_SUOLONGGOU:
        case PROP_POWER: return powerBox();
        case SCROLL_HEAL: return bloodChange(gain);
    }
    return Json::object();
}

}

Json cellPos(int x, int y) { return {{"x", x}, {"y", y}}; }

EventKind kindAt(int x, int y) {
    // In C++ the remainder takes the sign of the dividend, and x can be negative. For (-3, 1) it
    // is -3; adding 8 gives 5, so the kind is 6. The second remainder brings results that were
    // already positive back below 8.
    const int flooredRemainder = (x * y % kindsOnCells + kindsOnCells) % kindsOnCells;
    return static_cast<EventKind>(flooredRemainder + 1);
}

Json eventRecord(EventKind kind, std::optional<RandomKind> subKind) {
    // The draw is stored in the parameter, so eventSmallType and the payload below describe the
    // same sub-kind.
    if (kind == EventKind::RAMDOM && !subKind) subKind = static_cast<RandomKind>(between(1, kindsDrawn));
    return {{"eventBigType", kind}, {"eventSmallType", subKind}, {"moveData", moveData(kind, subKind)}};
}

}
