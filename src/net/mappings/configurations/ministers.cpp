// The configurations of ministers: those whom the server defines, their groups, offices and grades.
#include "config/gEnum/ministerSkill.hpp"
#include "config/gEnum/specialty.hpp"
#include "config/ministerSkillCfg.hpp"
#include "lib/func/ministerRecords.hpp"
#include "modules/minister/replies.hpp"
#include "modules/minister/skills.hpp"
#include "net/mappings/configurations/configurations.hpp"
#include "store/court.hpp"
#include "store/minister.hpp"
#include "store/ministerRules.hpp"
#include "store/settings/minister.hpp"

namespace tFuncMappingCfg {
namespace {

using ministerSkillCfg::serverSkillOffset;

// Pairs a member of the server's `combineMinisterList` with the function that returns the group to
// fill. Holding the function rather than the group lets the table be a constant; the group is
// looked up when the lists are applied.
struct CombinedList {
    std::string_view serverMember;
    MinisterGroup& (*group)();
};
constexpr CombinedList combinedLists[] = {
    {"qingDi", gConfigure::qingDiT},     {"qianGu", gConfigure::qianGuT},   {"xiaGu", gConfigure::xiaGuT},
    {"zongHeng", gConfigure::zongHengT}, {"qianQiu", gConfigure::qianQiuT}, {"dunHuang", gConfigure::dunHuangT},
    {"mingYu", gConfigure::mingYuT},     {"hanmo", gConfigure::hanmoT},
};

// A missing `soundId` falls back to the minister's own id, which is why the id is read first. The
// specialty is kept twice, as the number that was sent and as the text that belongs to it.
AlmightyMinister readMinister(const Json& row) {
    const int id = row["id"].integer(1);
    const int specialty = row["speciality"].integer();
    return {.id = id,
            .name = row["name"].string(),
            .talent = readQuadruple(row["talent"]),
            .speciality = gEnum::MinisterSpecialtyInfo(gEnum::MinisterSpecialtyEnum{specialty}).str,
            .specialty = specialty,
            .soundId = row["soundId"].integer(id),
            .title = row["title"].string(),
            .skillList = row["skillList"],
            .reinforceSkill = row["reinforceSkill"],
            .upgrateNaturalGiftSkill = row["upgrateNaturalGiftSkill"]};
}

// Gives a server-made minister the form of the design data, so that it can be set into the same
// table under its id.
gSetting::Minister asDesignData(const AlmightyMinister& minister) {
    return {.id = minister.id,
            .name = minister.name,
            .talent = minister.talent,
            .speciality = minister.speciality,
            .title = minister.title,
            .specialty = minister.specialty,
            .soundId = minister.soundId,
            .skillList = minister.skillList,
            .reinforceSkill = minister.reinforceSkill,
            .upgrateNaturalGiftSkill = minister.upgrateNaturalGiftSkill};
}

void applyCombinedLists(const Json& lists) {
    std::vector<int>& neverBanished = gConfigure::ministerBanish().canNoBanishT;
    // The list is emptied here, and `ministerBanishSetting` adds its own ids to the end of it. So
    // `almightMinsiterSetting` has to run before `ministerBanishSetting`; the other way round, the
    // ids added there would be lost.
    neverBanished.clear();
    for (const auto& [serverMember, group] : combinedLists) {
        for (const int id : lists[serverMember].integers()) {
            // The groups are not cleared: ids are added to those that they already hold.
            group().insert(id);
            neverBanished.push_back(id);
        }
    }
}

void applySkills(MinisterRecord& record, const Json& skills) {
    for (const Json& skill : skills) {
        const int serverId = skill["skillId"].integer();
        const Json& infos = skill["infos"];
        // The base skill is tested first because it has its own reader and does not go into a
        // slot.
        if (serverId == gEnum::MinisterBaseSkill::BASE_SKILL) {
            record.baseSkill = readBaseSkill(skill);
        } else if (serverId >= serverSkillOffset && infos.exists()) {
            // The server's ids lie above the store's by the offset, so `serverSkillOffset + 3`
            // fills slot 3. An id below the offset, unless it is the base skill, or a skill
            // without `infos` is passed over.
            const int slot = serverId - serverSkillOffset;
            // `infos` is read by position: the level at 0 and the mark of use at 2, where any
            // number but 0 means in use.
            record.skillList[slot] = {.skillId = slot, .lv = infos[0].integer(), .inUse = infos[2].integer() != 0};
        }
    }
}

ministerSkillCfg::SkillLevel readSkillLevel(const Json& lvConfig) {
    ministerSkillCfg::SkillLevel level{.lvEffectStr = {lvConfig["effectDesc"].string()}};
    for (const Json& effect : lvConfig["effects"])
        level.valueByEffect[effect["effectType"].integer()] = effect["effectValue"].number();
    return level;
}

// The skill itself and its levels are handled apart: `skillNo` decides whether the record gets the
// skill, `lvConfigs` whether the upgrade costs are rewritten. The catalogue entry needs both.
void applyReinforceSkill(int ministerId, MinisterRecord& record, const Json& reinforce) {
    const Json& levels = reinforce["lvConfigs"];
    if (reinforce.has("skillNo")) {
        const MinisterSkill skill = ministerMod::readReinforceSkill(reinforce);
        record.skillList[skill.skillId] = skill;
        auto& catalogue = ministerSkillCfg::tSkillInfo();
        // An entry that the catalogue already has is left alone, so it is the first description of
        // a skill that counts.
        if (levels.exists() && !catalogue.contains(skill.skillId)) {
            catalogue.set(skill.skillId, {.skillId = skill.skillId,
                                          .name = reinforce["skillName"].string(),
                                          .skillType = gEnum::ministerSkillTypeEnum::STRENGTHEN_SKILL,
                                          .canUseToolUpgrade = true,
                                          .skillLvInfo = readIdTable(levels, readSkillLevel)});
        }
    }
    // Returning before the clear keeps the costs already held when no levels were sent.
    if (!levels.exists()) return;

    // A level's `consume` is the cost of reaching it; the store keeps the cost of leaving the one below.
    std::map<int, Json>& needs = gConfigure::tRareMinisterCfg().tSkillUpNeed[ministerId];
    needs.clear();
    for (const auto& [level, lvConfig] : levels.byId()) {
        // The `consume` of level 2 is stored under 1 and that of level 5 under 4. Level 1 has no
        // level below it, so its cost is not stored.
        if (level > 1) needs[level - 1] = lvConfig["consume"];
    }
}

void makeRecord(const AlmightyMinister& minister) {
    func::initMinisterConfig(minister.id);
    // Fetched after the initialisation, so everything below is written over what that call leaves.
    MinisterRecord& record = gConfigure::minister()[minister.id];
    record.isLock = true;
    record.specialty = minister.specialty;
    applySkills(record, minister.skillList);
    // Comes after `applySkills`, so if both name the same slot, the reinforce skill stands.
    applyReinforceSkill(minister.id, record, minister.reinforceSkill);
    if (!minister.upgrateNaturalGiftSkill.empty()) {
        record.upgrateNaturalGiftSkill = ministerMod::readNaturalGiftSkills(minister.upgrateNaturalGiftSkill);
    }
    // Reads a group that `applyCombinedLists` fills, so the lists must be applied first. The halo
    // gets only its id here; its other fields keep their defaults.
    if (gConfigure::qingDiT().contains(minister.id))
        record.skillList[ministerMod::rareSkill::qingDiHalo] = {.skillId = ministerMod::rareSkill::qingDiHalo};
}

gConfigure::MinisterOffice readOffice(const Json& row) {
    return {.index = row["index"].integer(),
            .name = row["name"].string(),
            .businessAdd = row["businessAdd"].number(),
            .agricultureAdd = row["agricultureAdd"].number(),
            .politicsAdd = row["politicsAdd"].number(),
            .militaryAdd = row["militaryAdd"].number(),
            .needNum = row["needNum"].count()};
}

gConfigure::KunlunGrades::Grade readGrade(const Json& row) {
    return {.grade = row["grade"].string(),
            .talentGrade = row["talentGrade"].integer(),
            .needTalent = row["needTalent"].number()};
}

}  // namespace

// Sent ministers are added to those already held or replace them by id. The later steps run over
// the whole store, so ministers from an earlier configuration get their design data and records
// again. The combined lists come before the records because `makeRecord` asks whether a minister
// belongs to the `qingDi` group.
void almightMinsiterSetting(const Json& cfg) {
    auto& ministers = gConfigure::almightyMinister();
    for (const AlmightyMinister& minister : cfg["almightMinsiterList"].list(readMinister))
        ministers[minister.id] = minister;
    for (const auto& [id, minister] : ministers) gSetting::minister().set(id, asDesignData(minister));
    applyCombinedLists(cfg["combineMinisterList"]);
    for (const auto& [id, minister] : ministers) makeRecord(minister);
}

void ministerBanishSetting(const Json& cfg) {
    auto& banish = gConfigure::ministerBanish();
    banish.banishDays = cfg["banishDay"].integer();
    banish.backMoney = cfg["backMoney"].count();
    banish.minNum = cfg["minNum"].integer();
    // Adds to the ids that `applyCombinedLists` put there instead of replacing them.
    for (const int id : cfg["canotBanishMinisterList"].integers()) banish.canNoBanishT.push_back(id);
}

// The list is replaced whole, so an empty configuration leaves no offices, unlike
// `kunlunAreaSetting` below, which then keeps its grades.
void ministerOfficeSetting(const Json& cfg) {
    gConfigure::drillGround().ministerOffice = cfg["ministerOfficeCfg"].list(readOffice);
}

void kunlunAreaSetting(const Json& cfg) {
    if (!cfg.empty()) gConfigure::KunlunArea() = {.gradeCfg = cfg["gradeCfg"].list(readGrade)};
}

void swordsmanSetting(const Json& cfg) { gConfigure::swordsmanSetting() = cfg; }

}  // namespace tFuncMappingCfg
