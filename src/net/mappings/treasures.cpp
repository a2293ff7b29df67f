// What the player holds: items, titles, medals, fragments and blessings, and the counters of the court.
#include "modules/minister/replies.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "net/mappings/mappings.hpp"
#include "net/mappings/readers.hpp"
#include "store/honors.hpp"
#include "store/immortals.hpp"
#include "store/looks.hpp"
#include "store/progress.hpp"
#include "store/recharge.hpp"
#include "store/role.hpp"
#include "store/settings/court.hpp"

namespace mappings {
namespace {

// The title id under which mapCrossAreaPowerOwner files both the holder and the time of obtaining.
constexpr int crossAreaPowerTitle = 7;
/// The third place of a holder: his title spans areas.
constexpr int crossAreaHolder = 3;

// Reads two lists in order: TreasureList sets the counts, then TreasureHaveLoseTimeList adjusts
// items that expire. The second pass works on the entry that getPropAttr finds, so an id without
// one is passed over. There endTime is assigned outright, so a row without a third value replaces
// an earlier end time with none.
void mapItemCounts(const Json& body) {
    for (const Json& row : body["TreasureList"]) {
        const int id = row.nth(1).integer();
        const std::optional<Count> number = row.nth(2).optCount();
        // A row without a number leaves the held count alone, whereas an explicit 0 is a number
        // and is stored.
        if (!number) continue;
        propMod::setPropNumber(id, *number);
        for (auto& [key, emoji] : gConfigure::payEmojiUnlockList()) {
            // This only ever unlocks: a count that falls to 0 does not lock the emoji again.
            if (emoji.mapSuperPropId == id && *number > 0) emoji.isUnlock = 1;
        }
    }
    for (const Json& row : body["TreasureHaveLoseTimeList"]) {
        if (auto* stock = propMod::getPropAttr(row.nth(1).integer())) {
            take(stock->number, row.nth(2));
            stock->endTime = row.nth(3).optCount();
        }
    }
}

// Needs all three fields, otherwise whatever stands for the title is kept. For userName "A" and
// areaId 12 the stored value is [["A", 12, 3, 12]]: a list of one holder, with the area in both
// the second and the fourth place.
void mapCrossAreaPowerOwner(const Json& owner) {
    if (!owner.has("userName") || !owner.has("areaId") || !owner.has("getTime")) return;
    const Json holder = Json::array({owner["userName"], owner["areaId"], crossAreaHolder, owner["areaId"]});
    gConfigure::titleUsers()[crossAreaPowerTitle] = Json::array({holder});
    // A time of 0 still names the holder above but records no title as obtained.
    if (const Count obtained = owner["getTime"].count(); obtained > 0) {
        gConfigure::haveTitleS()[crossAreaPowerTitle] = Stamp2010(obtained);
    }
}

// Both lists write into one map, so for the same id a row of HonorPlatform replaces one of
// HonorOwner, and the cross-area owner, read last, replaces either for title 7. Ids that the reply
// does not name keep their holders, while the custom holders are replaced as a whole.
void mapTitleHolders(const Json& body) {
    for (const char* list : {"HonorOwner", "HonorPlatform"}) {
        for (const Json& row : body[list]) gConfigure::titleUsers()[row.nth(1).integer()] = row.nth(2);
    }
    gConfigure::customTitleUsers() = body["HonorCustom"];
    if (logicMod::isKgOn("crossPowerRank")) mapCrossAreaPowerOwner(body["crossAreaPowerOwner"]);
}

/// Rows of [title id, time obtained, permanent].
void mapOwnTitles(const Json& rows) {
    // Titles are only added or overwritten, so one that is missing from the rows stays. The two
    // columns are independent: with the switch on, [5, null, 1] marks title 5 as permanent without
    // giving it a time.
    for (const Json& row : rows) {
        const int id = row.nth(1).integer();
        if (const auto obtained = row.nth(2).optCount()) gConfigure::haveTitleS()[id] = Stamp2010(*obtained);
        if (logicMod::isKgOn("honorTrophy") && row.nth(3).integer() == 1) gConfigure::permanentTitle().insert(id);
    }
}

// Rows name a medal by id, but the list is reached by position, so the index from id to position
// is rebuilt first. Positions count from 1, as nth does: medals with the ids 11 and 12 get 1 and
// 2. A row that leads to no medal is skipped.
void mapMedals(const Json& rows) {
    auto& positions = gConfigure::ahkMedalList();
    int position = 0;
    for (const auto& medal : gConfigure::ahkMedal()) positions[medal.id] = ++position;
    for (const Json& row : rows) {
        if (auto* medal = nth(gConfigure::ahkMedal(), valueOr(positions, row.nth(1).integer()))) {
            take(medal->num, row.nth(2));
        }
    }
}

void mapMinisterFragments(const Json& rows) {
    for (const Json& row : rows) {
        if (auto* minister = lookUp(gConfigure::minister(), row.nth(1).integer())) {
            take(minister->debris.num, row.nth(2));
        }
    }
}

gConfigure::HonorTrophy::Level readTrophyLevel(const Json& sent) {
    return {.level = sent["level"].integer(),
            .unlockDate = sent["unlockDate"].string(),
            .condition = sent["condition"].string(),
            .curValue = sent["curValue"].optCount(),
            .aimValue = sent["aimValue"].optCount()};
}

gConfigure::HonorTrophy readTrophy(const Json& sent) {
    return {.id = sent["id"].integer(1),
            .isCross = sent["isCross"].integer(),
            .name = sent["name"].string(),
            .detail = sent["detail"].list(readTrophyLevel)};
}

// Items and weapons are keyed by smallType and then attribute, rare items by smallType alone, so a
// second rare item of the same smallType replaces the first. Other kinds are ignored, and entries
// from earlier calls are not cleared.
void mapSwordsmanItems(const Awards& items) {
    auto& owned = gConfigure::swordsmanItemsSetting();
    for (const AwardTuple& item : items) {
        switch (item.bigType) {
            case AwardKind::swordsmanItem: owned.swordsmanItems[item.smallType][item.attribute] = item; break;
            case AwardKind::rareSwordsmanItem: owned.rareSwordsmanItems[item.smallType] = item; break;
            case AwardKind::swordsmanWeapon: owned.swordsmanWeaponItems[item.smallType][item.attribute] = item; break;
        }
    }
}

}  // namespace

void mappingTable_treasure(const Json& body) {
    mapItemCounts(body);
    // Runs before mapOwnTitles, so that a timed row for title 7 in Honors has the last word over
    // the time taken from crossAreaPowerOwner.
    mapTitleHolders(body);
    mapOwnTitles(body["Honors"]);
    mapMedals(body["MedalList"]);
    mapMinisterFragments(body["ministerDebris"]);
    // Without the switch or the key the trophies already held stay, unlike godMedals below, which
    // is overwritten on every call.
    if (logicMod::isKgOn("honorTrophy") && body.has("honorTrophy")) {
        gConfigure::honorTrophy() = body["honorTrophy"].list(readTrophy);
    }
    gConfigure::godMedals() = body["godMedals"];
    ministerMod::updateAllMinisterTreasureDebrisNum(body["ministerTreasure"]);
    mapSwordsmanItems(readAwards(body["xiaKeTreasures"]));
}

void mappingTable_Bless(const Json& blessList) {
    for (const Json& blessing : blessList) {
        // The first null ends the reading, not just its own row: [[3, 500], null, [4, 900]] sets
        // the end time of 3 and never reaches 4.
        if (blessing.isNull()) break;
        gConfigure::bless().tEndTime[blessing.nth(1).integer()] = blessing.nth(2).count();
    }
}

// Shares mapOwnTitles with mappingTable_treasure, so titles from both replies gather in the same
// store. The gift and paper flags are set on every call, whatever the body holds.
void mappingTable_throne(const Json& body) {
    gConfigure::userTitle() = body["MyHonors"];
    mapOwnTitles(body["Honors"]);
    gConfigure::gift().isClose = true;
    gConfigure::paper().hasDownload = true;
    takeVisitSkills(body["HelloWorldSkill"]);
}

void mappingTable_lookFor(const Json& reply) {
    auto& lookfor = gConfigure::lookfor();
    take(lookfor.luck, reply["Luck"]);
    take(lookfor.turnLuck, reply["FreeLuck"]);
    takeCoolingStart(lookfor.time1, gSetting::coolingTime().luck, reply["LuckTime"]);

    take(gConfigure::cost().energy, reply["Physical"]);
    takeCoolingStart(gConfigure::cost().energyTime1, gSetting::coolingTime().energy, reply["PhysicalTime"]);

    // The map count is held as an ordinary item count, in the same store that mapItemCounts
    // writes. A reply without MapNum leaves it unchanged.
    if (const auto maps = reply["MapNum"].optCount()) propMod::setPropNumber(propMod::treasureMapId, *maps);
    take(gConfigure::relieveNum(), reply["relieveNum"]);
}

}  // namespace mappings
