/*
 * Copies the minister entries of a reply into the stored records. Each entry goes through
 * mapDetail, which finds the record by id and passes it through one step for each group of fields.
 * The steps treat absent fields differently: some pass the stored value as the fallback, so a
 * partial entry leaves it alone, while others pass none or test for the key first. Later steps use
 * what earlier ones stored, so their order matters. Listeners are told only after the whole list
 * has been stored.
 */
#include "modules/minister/replies.hpp"

#include "config/gEnum/ministerSkill.hpp"
#include "config/haloInfo.hpp"
#include "engine/core/logging.hpp"
#include "lib/func/events.hpp"
#include "lib/func/marks.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/skills.hpp"
#include "modules/minister/specialties.hpp"
#include "modules/minister/treasures.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/court.hpp"

namespace ministerMod {
namespace {

using ministerSkillCfg::serverSkillOffset;

// A valueType of 1 marks a ratio, kept here as a fraction; any other type is a flat amount. The
// factor of 100 is applied only when the text is made.
SkillEffect readEffect(const Json& effect) {
    return {.effectStr = effect["effectStr"].string(),
            .effectValue = effect["effectValue"].number(),
            .isRatio = effect["valueType"].integer() == 1,
            .effectType = effect["effectType"].integer()};
}

NaturalGiftSkill readNaturalGiftSkill(const Json& sent) {
    NaturalGiftSkill skill{.skillId = sent["skillId"].integer(),
                           .initEffects = sent["initEffects"].list(readEffect),
                           .curLvEffects = sent["curLvEffects"].list(readEffect),
                           .nextLvEffects = sent["nextLvEffects"].list(readEffect),
                           .asSent = sent};
    // The texts are joined from the lists just read, so code that changes a list later has to
    // build its text again.
    skill.initDetail = ministerSkillEffectDetailJoint(skill.initEffects);
    skill.curLvDetail = ministerSkillEffectDetailJoint(skill.curLvEffects);
    skill.nextLvDetail = ministerSkillEffectDetailJoint(skill.nextLvEffects);
    return skill;
}

// The list is positional: attack, blood, then the four attributes in the order business,
// agriculture, politics, military.
KingsTalentAdd readKingsTalentAdd(const Json& list) {
    return {.attack = list[0].number(),
            .blood = list[1].number(),
            .attributes = {list[2].number(), list[3].number(), list[4].number(), list[5].number()}};
}

// Keys are read by name, but the result is positional, so the four calls must stay in attribute
// order. Within each key "addition" is the ratio and "extra" the flat part.
PerAttribute<Bonus> readDressCollectEffect(const Json& effects) {
    const auto read = [&](std::string_view key) {
        return Bonus{.ratio = effects[key]["addition"].number(), .flat = effects[key]["extra"].number()};
    };
    return {read("business"), read("agriculture"), read("political"), read("military")};
}

// Office levels count from 1, as nth does, so level 1 takes the first row. A level without a row
// adds nothing to any attribute.
Quadruple officeAttributes(int officeLv) {
    const auto* office = nth(gConfigure::drillGround().ministerOffice, officeLv);
    if (!office) return {};
    return {office->businessAdd, office->agricultureAdd, office->politicsAdd, office->militaryAdd};
}

// The level, star level, experience and debris keep their stored values when the entry lacks them.
// The zyLv and rebirthSkillLevel fields have no such fallback and are written anew each time.
void mapLevels(MinisterRecord& record, const Json& entry) {
    record.lv = entry["lv"].integer(record.lv);
    record.zyLv = entry["zyLv"].integer();
    // The call gets only the id, so both levels must already be in the record.
    refreshTotalLv(record.ministerIndex);
    record.experience = entry["upgrade"][0].count(record.experience);
    record.starLv = entry["starLv"].integer(record.starLv);
    record.debris.num = entry["ministerDebris"].count(record.debris.num);
    record.rebirthSkillLevel = entry["rebirthSkillLevel"].integer();
}

void mapSkin(MinisterRecord& record, const Json& entry) {
    const auto mark = entry["skinMark"].optString();
    // The id stays optional until the default skin has been judged, so that "no skin found" can be
    // told from skin 0.
    const std::optional<int> skinId = func::getSkinIdBySkinMark(mark.value_or("")).id;
    record.skinId = skinId.value_or(0);
    record.skinMark = mark.value_or("0");
    // A default skin overrides what was sent, and the mark is rebuilt to match: default skin 3
    // gives "3_0_0_0_0".
    if (const auto defaultSkin = judgeIsUseDefaultSpine(record.ministerIndex, skinId)) {
        record.skinId = *defaultSkin;
        record.skinMark = text::cat(*defaultSkin, "_0_0_0_0");
    }
}

// While the feature is closed the level is noTreasure whatever the entry says; an entry without a
// level gives the same.
void mapTreasure(MinisterRecord& record, const Json& entry) {
    const bool isOpen = logicMod::getKgState("ministerTreasure") != 0;
    record.treasureLv = isOpen ? entry["treasureLv"].integer(MinisterRecord::noTreasure) : MinisterRecord::noTreasure;
    // Cleared first because the loop adds up: rows of 5 and 10 give 15, and mapping the same entry
    // again still gives 15. Only the military part is ever filled.
    record.talentTreasure = {};
    for (const TreasureStrengthRow& row : getReachedTreasureStrengthData(record.ministerIndex)) {
        record.talentTreasure.military += row.addMilitaryTalent;
    }
}

/// The parts are: breakthrough, other, extra levels, skins, king's talent, rebirth, rebirth in percent.
void mapTalent(MinisterRecord& record, Attribute attribute, const Json& parts) {
    record.talentTb[attribute].breakthrough = parts[0].number();
    // The crown prince has no born qualification to add the parts to: his `talent` comes whole with his own block.
    if (isCrownPrinceId(record.ministerIndex)) return;

    // These parts are stored one by one as well as summed below, so that each can be read
    // separately.
    record.talentZy[attribute] = parts[2].number();
    record.talentSkin[attribute] = parts[3].number();
    record.talentKingstalent[attribute] = parts[4].number();
    record.rebornTalentFixAdd[attribute] = parts[5].number();
    record.rebornTalentPercentAdd[attribute] = parts[6].number();

    // A minister without a configuration starts from the talents of a default MinisterCfg.
    const double born = getMinisterCfg(record.ministerIndex).value_or(MinisterCfg{}).talent[attribute];
    // Breakthrough and the rebirth percentage are left out of this sum; both stay in fields of
    // their own, and getRebornTalentPercentAdd applies the percentage later. With 10 born, 2
    // other, 3 extra levels, 1 skins, 4 king's talent, 5 treasure and 6 rebirth, the talent is 31.
    record.talent[attribute] = born + parts[1].number() + record.talentZy[attribute] + record.talentSkin[attribute] +
                               record.talentKingstalent[attribute] + record.talentTreasure[attribute] +
                               record.rebornTalentFixAdd[attribute];
}

void mapTalents(MinisterRecord& record, const Json& entry) {
    for (const Attribute attribute : allAttributes) {
        // An attribute whose parts were not sent keeps its talent, even if the treasure share has
        // just changed.
        if (const Json& parts = entry["talent"].nth(numberOf(attribute)); parts.exists()) {
            mapTalent(record, attribute, parts);
        }
        const Json& attempts = entry["bt"].nth(numberOf(attribute));
        TalentTraining& training = record.talentTb[attribute];
        training.points = attempts[0].count(training.points);
        training.failures = attempts[1].integer(training.failures);
    }

    // The order decides here: setPoint first follows freeTalent, then isBuyTalent has the last
    // word. An entry with freeTalent 2 and isBuyTalent 0 therefore ends with setPoint false. With
    // neither key, setPoint stays as it was.
    record.freeTalent = entry["freeTalent"].count();
    if (entry.has("freeTalent")) record.setPoint = record.freeTalent > 1;
    if (entry.has("isBuyTalent")) record.setPoint = entry["isBuyTalent"].integer() == 1;
    if (entry.has("talentGrade")) record.talentGrade = entry["talentGrade"].integer();
    if (entry.has("specialty")) record.specialty = entry["specialty"].integer();
}

void mapStanding(MinisterRecord& record, const Json& entry) {
    record.kingName = entry["kingName"].string();
    record.isMaxJazz = entry["isMaxJazz"].integer() == 1;
    record.maxJazzExp = entry["maxJazzExp"].count();
    record.curJazzExp = entry["curJazzExp"].count();
    record.changeMinister = entry["huaLingLv"].integer(record.changeMinister);
    record.isToChange = entry["isToChange"].integer() == 1;
    record.nobilityMinister = entry["nobilityLv"].integer(record.nobilityMinister);
    record.exploit = entry["exploit"].count(record.exploit);
    record.contribution = entry["contribution"].count(record.contribution);
    record.strongTimes = entry["strongTimes"].integer(record.strongTimes);

    // The attributes are derived from the level, so both change together or not at all.
    if (const auto officeLv = entry["officeLv"].optInteger()) {
        record.officeLv = *officeLv;
        record.officeAttr = officeAttributes(*officeLv);
    }
    // The reply gives the seconds left, which become an end time on the server clock: 3600 means
    // one hour from now. Zero lifts the banishment and clears the time, whereas an absent key
    // leaves both fields alone.
    if (const auto secondsLeft = entry["banishEnd"].optCount()) {
        record.isBanish = *secondsLeft != 0;
        record.banishTime = record.isBanish ? timelib::getServer2010Stamp() + *secondsLeft : Stamp2010{};
    }
}

// One list carries three kinds of skill, told apart by id: the base skill, the attribute skills,
// and rare skills from serverSkillOffset upwards. The tests run in that order, and an id that fits
// none is ignored.
void mapSkill(MinisterRecord& record, const Json& skill) {
    const int skillId = skill["skillId"].integer();
    const Json& infos = skill["infos"];
    if (skillId == gEnum::MinisterBaseSkill::BASE_SKILL) {
        record.baseSkill = readBaseSkill(skill);
    } else if (const auto attribute = toAttribute(skillId)) {
        TalentTraining& training = record.talentTb[*attribute];
        training.skillLv = infos[0].integer(training.skillLv);
        training.skillStarLv = infos[1].integer(training.skillStarLv);
        training.skillExp = infos[3].count(training.skillExp);
    } else if (skillId >= serverSkillOffset) {
        // Records use the client's numbering, so an id equal to the offset becomes 0, the qingDi
        // halo.
        const int clientId = skillId - serverSkillOffset;
        // The stored skill is replaced whole. A missing third info counts as in use.
        record.skillList[clientId] = {.skillId = clientId, .lv = infos[0].integer(), .inUse = infos[2].integer(1) != 0};
    }
}

void mapSkills(MinisterRecord& record, const Json& entry) {
    if (entry.has("skillList")) {
        for (const Json& skill : entry["skillList"]) mapSkill(record, skill);
        // Runs after the loop because it reads the minister's own level from skillList and copies
        // it to the other members. A member's own entry later in the reply can overwrite that copy
        // and then spread its level in turn.
        setMinisterHaloLv(record.ministerIndex);
    }
    // Applied after skillList, so it wins when both name the same skill.
    if (!entry["reinforceSkill"].empty() && logicMod::isKgOn("optimize8_5")) {
        const MinisterSkill skill = readReinforceSkill(entry["reinforceSkill"]);
        record.skillList[skill.skillId] = skill;
    }
    // An empty or absent list keeps the stored gifts; any other replaces the whole map.
    if (!entry["upgrateNaturalGiftSkill"].empty()) {
        record.upgrateNaturalGiftSkill = readNaturalGiftSkills(entry["upgrateNaturalGiftSkill"]);
    }
}

void mapBooks(MinisterRecord& record, const Json& ownBook) {
    for (const Json& shelf : ownBook) {
        const auto attribute = toAttribute(shelf["attrType"].count());
        if (!attribute) continue;
        for (const Json& books : shelf["infos"]) {
            const int starLevel = books[0].integer();
            // Star level 2 is stored under 1, level 3 under 2, and so on; lower levels are not
            // stored. Counts that the reply does not mention stay as they were.
            if (starLevel > 1) record.book[*attribute][starLevel - 1] = books[1].count();
        }
    }
}

void mapBonuses(MinisterRecord& record, const Json& entry) {
    // Set on every entry, so closing the feature resets an earlier bonus to the defaults.
    record.kingsTalentAdd =
        logicMod::isKgOn("kingsTalent") ? readKingsTalentAdd(entry["kingsTalentAdd"]) : KingsTalentAdd{};
    if (entry.has("reikiTreasureEffect")) record.reikiTreasureEffect = readReikiEffect(entry["reikiTreasureEffect"]);
    if (entry.has("swordsmanEffect")) record.swordsmanEffect = readCombatAdd(entry["swordsmanEffect"]);
    if (entry.has("spiritAdd") && logicMod::isKgOn("spirit")) {
        // Cleared first so that a bonus no longer sent does not linger.
        record.spiritAdd.clear();
        for (const auto& [key, bonus] : entry["spiritAdd"].members()) record.spiritAdd[key] = bonus.number();
    }
    if (entry.has("dressCollectEffect")) {
        record.dressCollectEffect = readDressCollectEffect(entry["dressCollectEffect"]);
        logging::print("dressCollectEffect:", entry["dressCollectEffect"].dump());
    }
}

void mapDetail(const Json& entry) {
    const int id = entry["id"].integer();
    MinisterRecord* record = getMinisterData(id);
    // An id without a record is skipped; none is created for it.
    if (!record) return;

    // Set before the steps, which look up configuration and other data by this index.
    record->ministerIndex = id;
    record->isLock = false;
    mapLevels(*record, entry);
    mapSkin(*record, entry);
    mapTreasure(*record, entry);  // Before the qualifications, which include it.
    mapTalents(*record, entry);
    mapStanding(*record, entry);
    mapSkills(*record, entry);
    mapBooks(*record, entry["ownBook"]);
    mapBonuses(*record, entry);
}

}

void mapMinisterDetalInfo(const Json& list) {
    for (const Json& entry : list) mapDetail(entry);
    // A second pass, so that a listener reading any minister of the list finds the new values. Ids
    // that were skipped for want of a record are announced too.
    for (const Json& entry : list) {
        func::dispatchEvent(events::onMinisterTalentChange, {.ministerId = entry["id"].integer()});
    }
}

void updateAllMinisterTreasureDebrisNum(const Json& list) {
    for (const Json& pair : list) {
        setMinisterData(pair[0].integer(), &MinisterRecord::treasureDebrisNum, pair[1].count());
    }
}

void mapMinisterHaloCfg(const Json& list) { getHaloInfo().mapMinisterHaloCfg(list); }

// Returns the one shared store by reference, so callers see later changes to it.
const haloInfo::Store& getHaloInfo() { return haloInfo::store; }

std::map<int, NaturalGiftSkill> readNaturalGiftSkills(const Json& list) {
    std::map<int, NaturalGiftSkill> skills;
    // If a skill id comes twice, the later object wins.
    for (const Json& sent : list) skills[sent["skillId"].integer()] = readNaturalGiftSkill(sent);
    return skills;
}

MinisterSkill readReinforceSkill(const Json& skill) {
    const int lv = skill["curLv"].integer();
    // The same shift as in mapSkill, so the result fits the keys of skillList.
    return {.skillId = skill["skillNo"].integer() - serverSkillOffset, .lv = lv, .inUse = lv != 0};
}

}
