// The beauties and their palaces. These replies are lists read by position.
#include "store/harem.hpp"

#include <cmath>

#include "lib/func/areas.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/beautyMod.hpp"
#include "modules/player/propMod.hpp"
#include "net/mappings/mappings.hpp"
#include "net/mappings/readers.hpp"
#include "store/prince.hpp"
#include "store/settings/court.hpp"
#include "store/settings/harem.hpp"
#include "store/switches.hpp"

namespace mappings {
namespace {

using gConfigure::Beauty;

/// The item whose count opens the list of counters.
constexpr int haremItemId = 19;
// What a locked place of designation shows as its remaining times, since no row is sent for it.
constexpr int designationsPerPlace = 3;

/// Unlocks and maps each beauty that a row names first, if she has a record.
void mapBeauties(const Json& rows, void (*mapRow)(Beauty&, const Json& row)) {
    // Shared by the short and the full list. They agree on the id in position 1, and the rest of
    // the row is left to mapRow. A beauty without a record is skipped and not created.
    for (const Json& row : rows) {
        const int id = row.nth(1).integer();
        auto* beauty = lookUp(gConfigure::beauty(), id);
        if (!beauty) continue;
        beauty->isLock = 0;
        mapRow(*beauty, row);
        // Comes after mapRow, when the destiny skills of a full row are already stored.
        beautyMod::setBeautyCanConfirmDestinySkill(id);
    }
}

void mapShortRow(Beauty& beauty, const Json& row) {
    take(beauty.intimacy, row.nth(2));
    beauty.force = row.nth(3).count();
    beauty.lifePhoto.version = row.nth(4).integer();
    // The short row serves only to tell that there is a photo, not where. A marker is stored in
    // place of the address until a full row brings the real one; an empty text leaves the old
    // address alone.
    if (!row.nth(5).string().empty()) beauty.lifePhoto.url = gConfigure::BeautyPhoto::addressUnknown;
    // The title is not sent. It is looked up in the settings under the beauty's own id, which is
    // position 1 again.
    beauty.title = gSetting::harem().get(row.nth(1).count()).name;
    beauty.isProtect = row.nth(7).integer();
}

void mapFullRow(Beauty& beauty, const Json& row) {
    beauty.isCodePalace = readFlag(row.nth(2));
    take(beauty.lv, row.nth(3));
    take(beauty.intimacy, row.nth(4));
    // Stored only when sent, so a row without a rite value does not erase a known one. A 0 that
    // was sent does count.
    if (const auto riteValue = row.nth(5).optCount()) beauty.riteValue = riteValue;
    take(beauty.charm, row.nth(6));
    take(beauty.force, row.nth(7));
    take(beauty.designateTimes, row.nth(8));
    take(beauty.ladiesList.bai, row.nth(9));
    take(beauty.ladiesList.qian, row.nth(10));
    take(beauty.ladiesList.wan, row.nth(11));
    // Replaces address and version together, so the marker left by a short row gives way to the
    // real address. An absent address becomes an empty one.
    beauty.lifePhoto = {.url = row.nth(13).string(), .version = row.nth(14).integer()};
    beauty.privatePhoto = {.url = row.nth(15).string(), .version = row.nth(16).integer()};
    beauty.hasProfile = row.nth(17).integer();
    beauty.profile = row.nth(18).string();
    beauty.nSachet = row.nth(19).count();
    beauty.nCulture = row.nth(20).count();
    beauty.nVisitTimes = row.nth(21).count();
    beauty.isProtect = row.nth(22).integer();
    beauty.childrenNum = row.nth(24).integer();
    beauty.isTreasureLock = readFlag(row.nth(25));
    beauty.treasureLv = row.nth(27).integer();

    // The skills come last so that this return skips nothing else: the plain values of the row are
    // stored even while the zone is closed.
    if (!func::isOpenRebornZoneSystem()) return;
    // The two skills lie apart in the row, at 23 and 26, and go to the numbers 1 and 2. A position
    // that holds no object leaves the stored skill as it was.
    if (row.nth(23).isObject()) beauty.reBornSkillInfo[1] = readDestinySkill(row.nth(23));
    if (row.nth(26).isObject()) beauty.reBornSkillInfo[2] = readDestinySkill(row.nth(26));
}

/// Only the first entry after login counts, so that a force milestone passed later can be noticed.
void rememberLoginForces() {
    for (auto& [id, beauty] : gConfigure::beauty()) {
        // An empty customCheck means that no force has been remembered yet, and setting it to
        // false below marks this as done. If the first entry finds a force of 500 and a later one
        // brings 800, loginForce stays 500.
        if (beauty.customCheck.has_value()) continue;
        beauty.loginForce = beauty.force;
        beauty.customCheck = false;
    }
}

void mapCounters(const Json& others) {
    auto& fun = gConfigure::haremFun();
    auto& advance = gConfigure::haremAdvance();
    auto& draft = gConfigure::haremNew().draftPalace;

    // The item count goes through propMod instead of into the harem's own data. It is set only
    // when sent, so a short list does not bring the number to 0.
    if (const auto number = others.nth(1).optCount()) propMod::setPropNumber(haremItemId, *number);
    take(fun.vimValue, others.nth(2));
    takeCoolingStart(fun.time1, gSetting::coolingTime().vim, others.nth(3));
    take(fun.integral, others.nth(4));
    take(advance.coolPalaceExpandValue, others.nth(5));
    take(gConfigure::prince().limitNum, others.nth(6));
    take(gConfigure::prince().princeNoNobility, others.nth(7));
    // The levels of both officials come first, at 8 and 9, then their experience at 10 and 11. The
    // positions do not alternate between the officials.
    take(advance.officialLv[0], others.nth(8));
    take(advance.officialLv[1], others.nth(9));
    take(advance.officialExp[0], others.nth(10));
    take(advance.officialExp[1], others.nth(11));
    take(draft.ladiesLimt, others.nth(12));
    take(draft.draftSpace, others.nth(13));
    take(draft.draftTimes, others.nth(14));
    take(draft.ladiesSum, others.nth(15));
    take(draft.draftFree, others.nth(16));
    fun.openPalace = others.nth(17).integer();
    // Only a 1 changes the switch. Another value leaves it as it was, so a later reply cannot undo
    // the change here.
    if (others.nth(18).integer() == 1) gConfigure::switch_().funBeauty = "-1";
}

void mapProtocolOfficials(const Json& rows) {
    // A missing list keeps the known officials and their number, whereas an empty list that was
    // sent sets the number to 0.
    if (rows.isNull()) return;
    auto& advance = gConfigure::haremAdvance();
    // The number of rows is itself the value: three rows mean 3. Rows must therefore be counted
    // even if two name the same official.
    advance.protocolExpandValue = static_cast<int>(rows.size());
    for (const Json& row : rows) {
        auto& official = advance.official[row.nth(1).integer()];
        takeCoolingStart(official.time1, gSetting::haremAdvance().protocolOfficer.coolingTime, row.nth(2));
        take(official.value, row.nth(3));
    }
}

void mapPalaceLevels(const Json& rows) {
    for (const Json& row : rows) {
        // Only palaces that already have a record receive a level; unknown ids are passed over.
        if (auto* palace = lookUp(gConfigure::haremUpgrade(), row.nth(1).integer())) take(palace->lv, row.nth(2));
    }
}

gConfigure::DraftPalace::Lady readLady(const Json& row) {
    return {.id = row.nth(1).integer(),
            .beautyId = row.nth(2).integer(),
            .type = row.nth(3).integer(),
            .coolTime = row.nth(4).count()};
}

void mapDraftPalace(const Json& body, Stamp2010 now) {
    auto& draft = gConfigure::haremNew().draftPalace;
    draft.ladiesList = body["LadiesList"].list(readLady);
    draft.ContentList = body["ContentList"];
    // Dates the cool times of the ladies, which are stored just as they were sent. The list and
    // this stamp must change together, or the time passed would be counted from the wrong moment.
    draft.oldTime = now;
    draft.addTimes = body["IsMultipleSelect"].integer();
}

gConfigure::JiaotaiPalace::Designation readDesignation(const Json& row, Stamp2010 now) {
    // No row means that the place is still locked. It shows its full number of times and no
    // beauty.
    if (row.isNull()) return {.isLock = true, .limitTimes = designationsPerPlace};
    const bool isOnDuty = readFlag(row.nth(4));
    // Duty time and its stamp have a meaning only on duty. With 120 sent, a beauty on duty gets
    // 120 and the present moment; off duty both are reset, whatever the row holds in position 3.
    return {.limitTimes = row.nth(5).integer(),
            .beautyId = row.nth(2).integer(),
            .isOnDuty = isOnDuty,
            .dutyTime = isOnDuty ? row.nth(3).count() : 0,
            .oldTime = isOnDuty ? now : Stamp2010()};
}

void mapJiaotaiPalace(const Json& body, Stamp2010 now) {
    auto& palace = gConfigure::haremNew().jiaotaiPalace;
    Count place = 0;
    // The stored places set the length of the loop, counted from position 1. A place without a row
    // is thus written too, and becomes locked.
    for (auto& slot : palace.designateList) slot = readDesignation(body["DesignateList"].nth(++place), now);

    const Json& quarrel = body["Bucket"];
    // Without a quarrel in the reply, the one already stored stays, and so does its award.
    if (quarrel.empty()) return;
    palace.struggle = gConfigure::JiaotaiPalace::Struggle{.struggleType = quarrel.nth(5).integer(),
                                                          .beautyId1 = quarrel.nth(1).integer(),
                                                          .beautyId2 = quarrel.nth(2).integer(),
                                                          .textId = quarrel.nth(3).integer()};
    // The award is kept with the settings, apart from the quarrel itself, so both must be written
    // from the same reply.
    gSetting::jiaotaiPalace().struggleAward = quarrel.nth(4);
}

void mapGarden(const Json& sent, Stamp2010 now) {
    if (sent.empty()) return;
    auto& garden = gConfigure::gardenPalace();
    // An empty name is treated like a missing one, so the garden keeps the name it has.
    if (const std::string name = sent.nth(1).string(); !name.empty()) garden.gardenName = name;
    take(garden.gardenLv, sent.nth(2));
    take(garden.gardenExp, sent.nth(3));
    garden.seedList = sent.nth(4);
    garden.beautyList = sent.nth(5);
    // Fractions are cut downwards, so 12.7 becomes 12.
    if (const auto seedTime = sent.nth(6).optNumber()) garden.seedTime = toCount(std::floor(*seedTime));
    take(garden.seedNum, sent.nth(7));
    // A 0 that was sent means that no time is running, so there is no stamp. Another number, or
    // none, gives the present moment, because an empty optional does not equal 0.
    garden.seedOldTime = sent.nth(8).optNumber() == 0 ? std::nullopt : std::optional(now);
    take(garden.totalTime, sent.nth(9));
    take(garden.times, sent.nth(10));
    garden.notUnlock = sent.nth(11).integer();
}

void mapJourney(const Json& sent) {
    // A null entry leaves a journey already stored untouched. Otherwise the end, a stamp counted
    // from 2010, and the travellers are replaced together.
    if (sent.isNull()) return;
    const std::vector<int> travellers = sent.nth(2).integers();
    gConfigure::visitWorld().tInVisit = {.endTime = Stamp2010(sent.nth(1).count()),
                                         .tBeautyList = {travellers.begin(), travellers.end()}};
}

void mapMultipliedRewards(const Json& body) {
    auto& reward = gConfigure::multipieReward();
    // Reset first, so a multiplier from an earlier reply does not outlive it. Each of the two is
    // then set only if this reply has it.
    reward = {};
    if (body.has("MultipleTreasures")) reward.treasures = body["MultipleTreasures"];
    if (body.has("MultipleTime")) reward.time = body["MultipleTime"];
}

}  // namespace

void mappingTable_harem(const Json& body) { mapBeauties(body["beautyList"], mapShortRow); }

void mappingTable_haremFunAndRite(const Json& body) {
    // Read once and passed on, so the draft, the designations and the garden count from the same
    // moment.
    const Stamp2010 now = timelib::getServer2010Stamp();
    mapCounters(body["Others"]);
    mapProtocolOfficials(body["ProtocolList"]);
    // The ids are added to those already at work; a beauty missing from this reply is not removed
    // here.
    for (const int id : body["BanquetBeautys"].integers()) gConfigure::taiHe().onWorkFeizi.insert(id);
    mapBeauties(body["BeautyList"], mapFullRow);
    // Must follow the mapping of the beauties, whose forces it copies. Run earlier, it would
    // remember the values from before this reply and not correct them later.
    rememberLoginForces();
    mapPalaceLevels(body["HaremList"]);
    mapDraftPalace(body, now);
    mapJiaotaiPalace(body, now);
    mapGarden(body["Garden"], now);
    mapJourney(body["HelloWorld"]);
    takeVisitSkills(body["HelloWorldSkill"]);
    mapMultipliedRewards(body);
    gConfigure::switch_().twinsEffect = readFlag(body["DoubleBobys"]);
    // While the switch is off the stored flag is not touched, even if the reply holds one.
    if (logicMod::isKgOn("coolPalaceAndBanMinister"))
        take(gConfigure::isCoolPalaceReturn(), body["isCoolPalaceReturn"]);
}

}  // namespace mappings
