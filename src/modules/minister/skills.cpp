/*
 * Reads and changes the rare skills in a minister's record, and works out the buff that grows with
 * the number of ministers owned. The record holds only level and use; values, costs and
 * combinations come from the configuration tables. Both getters and setters reach a stored skill
 * through skillOf, and setMinisterHaloLv spreads one member's level over his combination.
 */
#include "modules/minister/skills.hpp"

#include <ranges>

#include "engine/core/search.hpp"
#include "modules/minister/groups.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/court.hpp"
#include "store/ministerRules.hpp"
#include "store/switches.hpp"

namespace ministerMod {
namespace {

constexpr int ministersPerExtraFight = 5;

// Points into the record's own map, so the setters below edit in place. It is null without a
// record or without the skill, which is why they change nothing then instead of adding a skill.
MinisterSkill* skillOf(int id, int skillId) {
    MinisterRecord* record = getMinisterData(id);
    return record ? lookUp(record->skillList, skillId) : nullptr;
}

}

const ministerSkillCfg::Skill* getRareSkillCfgInfo(int skillId) { return ministerSkillCfg::tSkillInfo().find(skillId); }

std::optional<double> getRareSkillValue(int skillId, int lv) {
    const auto level = ministerSkillCfg::tSkillInfo().get(skillId).getSkillLvInfo(lv);
    return level ? level->value : std::nullopt;
}

bool isRareSkillOpen(int skillId) {
    // A switch that the server never sent closes nothing.
    const auto isLeftOpen = [](std::string_view key) { return valueOr(gConfigure::activityKg(), key, 1) != 0; };
    if (skillId == rareSkill::qingDiHalo) return isLeftOpen("qingDiOpen");
    return skillId != rareSkill::avatar || isLeftOpen("fenshenOpen");
}

void initRareSkill(int id) {
    MinisterRecord* record = getMinisterData(id);
    if (!record) return;
    for (const auto& start : ministerSkillCfg::tMinisterRareSkill().get(id)) {
        // Assigns rather than inserts: a skill that the record already has goes back to its
        // starting level and use.
        record->skillList[start.skillId] = {start.skillId, start.level, start.isInUse};
    }
}

std::optional<std::vector<int>> getMinisterRareSkillList(int id) {
    const MinisterRecord* record = getMinisterData(id);
    if (!record) return std::nullopt;

    std::vector<int> open;
    for (const auto& [skillId, skill] : record->skillList) {
        if (isRareSkillOpen(skillId)) open.push_back(skillId);
    }
    return open;
}

bool isRareSkillInUse(int id, int skillId) {
    const MinisterSkill* skill = skillOf(id, skillId);
    return skill && skill->inUse;
}

void setRareSkillUseSwitch(int id, int skillId, bool on) {
    if (MinisterSkill* skill = skillOf(id, skillId)) skill->inUse = on;
}

// Being unlocked is required only here; isRareSkillInUse and the setters work on locked records as
// well.
std::optional<int> getRareSkillLv(int id, int skillId) {
    const MinisterSkill* skill = skillOf(id, skillId);
    return skill && isMinisterUnlockById(id) ? std::optional{skill->lv} : std::nullopt;
}

void addRareSkillLv(int id, int skillId, int add) {
    if (MinisterSkill* skill = skillOf(id, skillId)) skill->lv += add;
}

void setRareSkillLV(int id, int skillId, int lv) {
    if (MinisterSkill* skill = skillOf(id, skillId)) skill->lv = lv;
}

std::optional<double> getRareSkillNowEffecetAdd(int id, int skillId, int effectId) {
    const auto reached = getRareSkillLv(id, skillId);
    if (!reached) return std::nullopt;
    // Level 0 means an effect of nothing, while no result at all means that the skill cannot be
    // read.
    if (*reached < 1) return 0;

    const ministerSkillCfg::Skill& skill = ministerSkillCfg::tSkillInfo().get(skillId);
    const auto current = skill.getSkillLvInfo(*reached);
    if (current && current->effectId == effectId) return current->amount(effectId);
    // A formula has the same effect at every level, so only stored levels are left to search.
    for (const auto& [lv, level] : skill.skillLvInfo | std::views::reverse) {
        // Searches downwards from the level below the current one, which has just been tried. At
        // level 5, with the effect stored at levels 2 and 4, the amount of level 4 is returned.
        if (lv >= 1 && lv < *reached && level.effectId == effectId) return level.amount(effectId);
    }
    return 0;
}

Json getRareSkillUpdateNeed(int id, int skillId) {
    const auto lv = getRareSkillLv(id, skillId);
    const auto* costs = lookUp(gConfigure::tRareMinisterCfg().tSkillUpNeed, id);
    if (!lv || !costs || !ministerSkillCfg::tSkillInfo().get(skillId).canUseToolUpgrade) return {};
    // Costs are keyed by the level already reached: at level 3 the entry under 3 pays for level 4.
    return valueOr(*costs, *lv);
}

Json getRareMinisterUpAddTalent(int id) { return valueOr(gConfigure::tRareMinisterCfg().tUpdateAddTalent, id); }

bool isCanStrongRareMinister(int id) { return gConfigure::tRareMinisterCfg().tUpdateAddTalent.contains(id); }

// The first skill in table order wins if several list the minister.
int getMinisterCombineSkill(int id) {
    for (const auto& [skillId, skill] : ministerSkillCfg::tSkillInfo()) {
        if (holds(skill.ministerCombine, id)) return skillId;
    }
    return 0;
}

void setMinisterHaloLv(int id) {
    const int skillId = getMinisterCombineSkill(id);
    const MinisterSkill* own = skillOf(id, skillId);
    // A level of 0 is not spread, so it cannot wipe the level of other members.
    if (!own || own->lv <= 0) return;
    for (const int member : ministerSkillCfg::tSkillInfo().get(skillId).ministerCombine) {
        // The level is copied, not raised: with 3 here, members at 2 and at 5 both end at 3.
        // Members without the skill stay without it.
        if (chkMinisterIsOwn(member)) setRareSkillLV(member, skillId, own->lv);
    }
}

int getSchoolBuffNum() { return gConfigure::drillGround().MinisterBuffInfo.ActivationNumber; }

bool chkIsSchoolBuff() { return getMinisterOwnNum() >= getSchoolBuffNum(); }

bool isSchoolBuffInForce() { return logicMod::isKgOn("schoolBuffOpen") && chkIsSchoolBuff(); }

double getSchoolBuffAdd(SchoolBuff kind) {
    const auto& buff = gConfigure::drillGround().MinisterBuffInfo;
    return kind == SchoolBuff::blood ? buff.BloodAddition : buff.AttackAddition;
}

// The rate applies to each minister owned: 40 ministers at 0.5 give 20 percent. It does not test
// whether the buff is in force; getSchoolCriticalBuff does so first.
double getSchoolBuffTotal(SchoolBuff kind) { return getMinisterOwnNum() * getSchoolBuffAdd(kind); }

double getSchoolCriticalBuff(int id) {
    return isSchoolBuffInForce() && checkIsQingDi(id) ? getSchoolBuffTotal(SchoolBuff::attack) : 0;
}

int getSchoolAddTimes() {
    // Whole division, so only full groups of five count: 4 ministers give 1, 12 give 3. With the
    // switch off, the number is a fixed setting.
    if (logicMod::isKgOn("schoolAddTimesKg")) return getMinisterOwnNum() / ministersPerExtraFight + 1;
    return gConfigure::drillGround().AddTimes;
}

}
