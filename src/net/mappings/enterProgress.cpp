// "Old.Enter": what the player has reached, and what adds to the empire's strength.
#include "lib/func/areas.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/minister/beastMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/mappings/enterBlocks.hpp"
#include "net/mappings/readers.hpp"
#include "store/beauty.hpp"
#include "store/court.hpp"
#include "store/desert.hpp"
#include "store/honors.hpp"
#include "store/immortals.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/role.hpp"
#include "store/settings/union.hpp"
#include "store/strength.hpp"
#include "store/union.hpp"

namespace mappings {
namespace {

void mapMentalHall(const Json& block) {
    auto& hall = gConfigure::mentalHall();
    Count position = 0;
    // The stored books set the length of the loop: the first takes position 1, the second position
    // 2, and so on. Surplus numbers in the block are ignored.
    for (double& percent : hall.tBooks) percent = block["Books"].nth(++position).number();
    hall.isFirst = block["IsFirst"].integer();
}

void mapProvinceStrength(const Json& strengths) { gConfigure::territory().provinceStrength = readQuadruple(strengths); }

void mapRecruiting(const Json& block) {
    // Filled by position: the minister first, then the talent he adds. A new block replaces both,
    // so the talent cannot end up with another minister.
    gConfigure::recruiting().addTalent = {block["ministerId"].integer(), block["addTalent"].number()};
}

void mapDiligence(const Json& block) {
    // The two levels go through take, while the reduction below is replaced as a whole. A block
    // with nothing but levels therefore resets the reduction.
    take(gConfigure::storage().moneyLv, block["MoneyLv"]);
    take(gConfigure::storage().foodLv, block["FoodLv"]);
    gConfigure::governor().redution = {.percent = block["Percent"].number(),
                                       .orignalMoney = block["OrignalMoney"].count(),
                                       .actualMoney = block["ActualMoney"].count()};
}

void mapRelicPower(const Json& block) {
    // The power is handed over as an award instead of being stored here. Mapping the same block
    // twice would hand it over twice, unlike the plain assignments around it.
    if (block.has("RelicPower")) goodsAwardMod::Award(readAwards(block["RelicPower"]));
}

void mapUnionFirstGift(const Json& block) {
    gConfigure::unionFirstGift() = {.awards = readAwards(block["awards"]), .state = block["state"].integer()};
}

void mapCampaign(const Json& block) {
    // Chapter, checkpoint and background each start at 1, not 0, so a missing number means the
    // beginning of the campaign.
    auto& level = gConfigure::mainGameLevel();
    level.chapterId = block["chapterId"].integer(1);
    level.checkPointId = block["checkPointId"].integer(1);
    level.changeBgValue = block["changeBgValue"].integer(1);
}

void mapKingsTalent(const Json& block) {
    // Constant and percent gains stay apart, since they add to strength in different ways. The
    // treasures have a percent only.
    gConfigure::kingsTalent() = {.strengthAdd = {.constant = readQuadruple(block["strengthAddConstant"]),
                                                 .percent = readQuadruple(block["strengthAddPercent"])},
                                 .treasureAdd = {.percent = block["treasureAddPercent"].number()}};
}

void mapUnionBuildings(const Json& buildings) {
    auto& buildInfo = gConfigure::union_().buildInfo;
    for (const Json& building : buildings) {
        const int type = building["type"].integer();
        const int lv = building["lv"].integer();
        // The level and its gain are kept in two tables under the same building type. The level is
        // stored as sent; the gain is looked up in the settings and keeps its value if they have
        // no row for that level.
        buildInfo.lev[type] = lv;
        if (const auto* level = gSetting::unionContribute().find(lv)) buildInfo.adds[type] = level->percent;
    }
}

void mapConfirmedDestinySkills(const Json& entries) {
    // Needs the zone flags that mapAccount stores, so this block must not be mapped before them.
    if (!func::isOpenRebornZoneSystem()) return;
    for (const Json& entry : entries) {
        auto* beauty = lookUp(gConfigure::beauty(), entry["beautyId"].integer());
        if (!beauty) continue;
        auto& skills = beauty->reBornSkillInfo;
        // Skills are numbered from 1, and a new one goes behind the highest number in use: after 1
        // and 2 comes 3. Entries are appended to what the beauty already has, not merged with it.
        const int next = skills.empty() ? 1 : skills.rbegin()->first + 1;
        skills[next] = readDestinySkill(entry);
        // Set after the skill is read, because the assignment above replaces the whole skill, its
        // state included.
        skills[next].confirmState = gConfigure::DestinyState::confirmed;
    }
}

void mapPrinceTotals(const Json& block) {
    // Written member by member because the same section holds limitNum and princeNoNobility, which
    // come with the harem reply. Assigning a new struct would wipe them.
    auto& princes = gConfigure::prince();
    princes.totalMember = block["totalMember"].count();
    princes.totalAttribute = block["totalAttribute"].number();
    princes.allAttribute = block["allAttribute"];
    princes.knightedTotalMember = block["knightedTotalMember"].count();
    princes.maxAttribute = block["maxAttribute"].number();
}

void mapBondManual(const Json& block) {
    gConfigure::trammelsManual() = {.actBuff = block["actBuff"].number(),
                                    .bloodBuff = block["bloodBuff"].number(),
                                    .trainBuff = block["trainBuff"].number()};
}

// Only the days are touched; other data about the banishment stays.
void mapBanishment(const Json& block) { gConfigure::ministerBanish().banishDays = block["banishDays"].integer(); }

void mapReikiEffect(const Json& effects) { gConfigure::reikiTreasureCfg().reikiTreasureUserEffect = effects; }

// Two entries depend on a switch besides their block: the bond manual and the beasts, whose mapper
// belongs to beastMod. The mappers differ in how they treat old data: most replace it, but the
// destiny skills append and the relic power is awarded.
constexpr EnterBlock progressBlocks[] = {
    {"MentalHall", mapMentalHall},
    {"provinceStrength", mapProvinceStrength},
    {"Recruit", mapRecruiting},
    {"QinZheng", mapDiligence},
    {"DuFu", mapRelicPower},
    {"unionFirstGift", mapUnionFirstGift},
    {"mainGameLevel", mapCampaign},
    {"kingsTalent", mapKingsTalent},
    {"unionMiracles", mapUnionBuildings},
    {"beautyReborn", mapConfirmedDestinySkills},
    {"prince", mapPrinceTotals},
    {"trammelsManual", mapBondManual, "trammelsManual"},
    {"banish", mapBanishment},
    {"reikiTreasureUserEffect", mapReikiEffect},
    {"beastBuff", beastMod::mapBeastAddition, "beast"},
};

void mapLevels(const Json& body) {
    // Both levels start at 1 when not sent. The values down to the honors are assigned on each
    // enter, present or not, while the group after them goes through take.
    gConfigure::nationLevel() = body["countryLv"].integer(1);
    gConfigure::kingLv() = body["kingLv"].integer(1);
    gConfigure::almanacInit() = body["HuangLi"].integer();
    gConfigure::isCompleteMainTask() = body["isCompleteMainTask"].integer();
    // Exactly 1 means complete; another number, or none, means that the mission is still open.
    gConfigure::mainTask().isComplete = body["mainMissionState"].integer() == 1;
    gConfigure::desertProgress() = body["desertProgress"].integer();
    // Title and trophy are kept as raw JSON, so their shape is left to the code that reads them.
    gConfigure::pastHonors() = {.title = body["pastHonors"]["title"], .honorTrophy = body["pastHonors"]["honorTrophy"]};

    take(gConfigure::provinceNum(), body["provinceCount"]);
    take(gConfigure::sevenDaySwitch(), body["sevenDaySwitch"]);
    take(gConfigure::beautyDestinySkillIntimacy(), body["beautyDestinySkillIntimacy"]);
    take(gConfigure::drillGround().jiaoChangStat, body["jiaoChangStat"]);
}

void mapUnionWorks(const Json& body) {
    // Cleared first so that a work no longer sent disappears. This is not run from the block
    // table, so a body without the list empties the section.
    gConfigure::miracleBuildData().clear();
    for (const Json& entry : body["miracleBuildData"]) {
        // An entry without an id counts as number 1, and a later entry with the same id replaces
        // the earlier one. The id is also stored inside the value, so the two must stay equal.
        const int id = entry["id"].integer(1);
        gConfigure::miracleBuildData()[id] = {.id = id,
                                              .lv = entry["lv"].integer(),
                                              .maxLv = entry["maxLv"].integer(1),
                                              .curExp = entry["curExp"].count()};
    }
    // The same rules as above, in a section of its own: old entries go first, then the id serves
    // as key and as member.
    gConfigure::kingStrengthData().clear();
    for (const Json& entry : body["kingStrengthData"]) {
        const int id = entry["id"].integer(1);
        gConfigure::kingStrengthData()[id] = {
            .id = id, .name = entry["name"].string(), .lv = entry["lv"].integer(), .maxLv = entry["maxLv"].integer(1)};
    }
}

void mapImmortalPalace(const Json& block) {
    const Json& stars = block["immortal"];
    auto& palace = gConfigure::xianGongData();
    // Assigning the whole palace also empties the blessings and miracles, so it has to come before
    // the loops that fill them. A star that was not sent counts as not owned, which is different
    // from a level of 0.
    palace = {.immortal = {.fuXingLv = stars["fuXingLv"].integer(gConfigure::starNotOwned),
                           .luXingLv = stars["luXingLv"].integer(gConfigure::starNotOwned),
                           .skillAddList1 = stars["skillAddList1"],
                           .skillAddList2 = stars["skillAddList2"]}};
    for (const Json& blessing : block["BlessData"]) {
        // Keyed by the id of the blessing, so a repeated id keeps its last expiry.
        palace.blessData[blessing["blessId"].integer()] = {.expiredOn = blessing["expiredOn"].count()};
    }
    for (const Json& miracle : block["MiracleList"]) {
        palace.miracleList[miracle["miracleId"].integer()] = {.extraTimes = miracle["extraTimes"].count()};
    }
}

/// A counter that the reply lacks keeps its value: awards and recharges go on adding to it.
void mapAchievementCounters(const Json& body) {
    auto& counters = gConfigure::achieveJudgeValue();
    // Tests presence and not the number, so a count of 0 that was sent replaces the old one.
    if (const auto shows = body["historyBeautyShows"].optCount()) counters.historyBeautyShows = shows;
    take(counters.paperTimes, body["paperTimes"]);
    take(counters.totalLogin, body["totalLogin"]);
    take(counters.rechargeValue, body["rechargeValue"]);
    take(counters.funTimes, body["funTimes"]);
    take(counters.getTreasureValue, body["getTreasureValue"]);
}

}  // namespace

void mapEnterProgress(const Json& body) {
    mapLevels(body);
    mapPresentBlocks(body, progressBlocks);
    mapUnionWorks(body);
    // Called without checking for the block, so a reply that lacks it resets the palace to stars
    // not owned and no blessings.
    mapImmortalPalace(body["xianGongData"]);
    // While the switch is off the counters keep their values, even if the reply holds new ones.
    if (logicMod::isKgOn("achievement")) mapAchievementCounters(body);
}

}  // namespace mappings
