/*
 * Turns the minister skill data into typed tables and answers what a skill does at a given level.
 * The read functions each convert one shape of row, and Tables runs them when the shared state is
 * built. A skill's levels come either from its stored level table or, when it names a formula,
 * from the two functions that compute a level on demand. Callers fetch a Skill from the table, ask
 * it for a level and then ask that level for the amount of an effect.
 */
#include "config/ministerSkillCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"

namespace ministerSkillCfg {
namespace {

constexpr int emperorAttributesEffect = 8;
constexpr int drillGroundAttackEffect = 12;

// The text shows a percentage and the value holds the same amount as a fraction: level 3 gives
// "30%" in the text and 0.3 in the value. The caller passes the effect id, since the emperor's
// form of the skill differs only in that.
SkillLevel ownAttributesAt(int level, int effectId) {
    return {
        .lvEffectStr = {text::cat("增加自身基础属性", 10.0 * level, "%")}, .value = 0.1 * level, .effectId = effectId};
}

// Both numbers rise by a fixed step for each level. Level 1 gives 6% attack and a score factor of
// 1.2; level 5 gives 10% and 1.6. Only the attack goes into the value, as a fraction (0.06 at
// level 1); the score factor appears in the text alone.
SkillLevel drillGroundStreakAt(int level) {
    const double attackPercent = level + 5.0;
    const double scoreFactor = 1.2 + 0.1 * (level - 1.0);
    return {.lvEffectStr = {text::cat("校场中每击杀1名敌方大臣，可自动增加【", attackPercent,
                                      "%】的校场临时攻击，最高10次，并且获得【", scoreFactor, "倍】积分。")},
            .value = attackPercent / 100,
            .effectId = drillGroundAttackEffect};
}

SkillLevel readLevel(const Json& row) {
    SkillLevel level{.lvEffectStr = row["lvEffectStr"].strings(),
                     .value = row["value"].optNumber(),
                     .effectId = row["effectId"].optInteger(),
                     .needMinisterCount = row["needMinisterCount"].optInteger()};
    // The field "value" has two forms, a single number or a table of amounts by effect id. The
    // optional number above takes the first form and this loop the second, so that amount() can
    // serve both.
    for (const auto& [effectId, amount] : row["value"].byId()) level.valueByEffect[effectId] = amount.number();
    return level;
}

// The id comes from the key of the row, not from a field inside it, so the key and skillId agree
// for the skills read here.
Skill readSkill(int skillId, const Json& row) {
    return {.skillId = skillId,
            .name = row["name"].string(),
            .skillType = row["skillType"].as(gEnum::ministerSkillTypeEnum::STRENGTHEN_SKILL),
            .canUseToolUpgrade = row["canUseToolUpgrade"].boolean(),
            .description = row["description"].string(),
            .effectStr = row["effectStr"].string(),
            .tUseTipStr = row["tUseTipStr"].strings(),
            .maxLv = row["maxLv"].optInteger(),
            .skillLvInfo = readIdTable(row["skillLvInfo"], readLevel),
            .formula = row["formula"].as(Formula::none),
            .ministerCombine = row["ministerCombine"].integers(),
            .ministerCombineUnlockType = row["ministerCombineUnlockType"].optInteger(),
            .isAddAttribute = row["isAddAttribute"].boolean()};
}

// Goes through the rows by hand because readSkill needs the id as well as the row.
IdTable<Skill> readSkills(const Json& rows) {
    IdTable<Skill> skills;
    for (const auto& [id, row] : rows.byId()) skills.set(id, readSkill(id, row));
    return skills;
}

IdTable<Effect> readEffects(const Json& descriptions) {
    IdTable<Effect> effects;
    for (const auto& [id, description] : descriptions.byId()) effects.set(id, {id, description.string()});
    return effects;
}

// Each triple is skill id, level and an in-use flag, where any number but 0 means in use: 7, 2, 1
// is skill 7 at level 2, in use.
std::vector<StartingSkill> readStartingSkills(const Json& triples) {
    return triples.list([](const Json& triple) {
        return StartingSkill{
            .skillId = triple[0].integer(), .level = triple[1].integer(), .isInUse = triple[2].integer() != 0};
    });
}

BaseSkill::Row readBaseSkillRow(const Json& row) {
    return {.plusValue = row["plusValue"].number(),
            .otherFactor = row["otherFactor"].number(),
            .specialtyEnumList = row["specialtyEnumList"].integers()};
}

BaseSkill readBaseSkill(const Json& skill) {
    return {.maxLv = skill["maxLv"].integer(),
            .baseStr = skill["baseStr"].string(),
            .lastFactor = skill["lastFactor"].number(),
            .lastPlus = skill["lastPlus"].number(),
            .costItemId = skill["costItemId"].integer(),
            .skillFormula = skill["skillFormula"].list(readBaseSkillRow)};
}

// The data is a plain list of ids; each one becomes both the key and the content of its entry.
IdTable<NaturalGiftSkill> readGiftSkills(const Json& ids) {
    IdTable<NaturalGiftSkill> skills;
    for (const int id : ids.integers()) skills.set(id, {id});
    return skills;
}

struct Tables {
    // The other members read from this reference while they are initialised, so it has to be
    // declared ahead of them.
    const Json& data = dataModule("config/ministerSkillCfg");
    IdTable<Skill> tSkillInfo = readSkills(data["tSkillInfo"]);
    IdTable<Effect> tEffectInfo = readEffects(data["tEffectInfo"]);
    IdTable<std::vector<StartingSkill>> tMinisterRareSkill =
        readIdTable(data["tMinisterRareSkill"], readStartingSkills);
    std::vector<int> tHaloSkill = data["tHaloSkill"].integers();
    BaseSkill newMinisterBaseSkill = readBaseSkill(data["newMinisterBaseSkill"]);
    IdTable<NaturalGiftSkill> naturalGiftSkill = readGiftSkills(data["naturalGiftSkill"]);
};
ModuleState<Tables> state{"config.ministerSkillCfg", Until::restart};

}  // namespace

// The only accessor here that gives write access. What a caller changes in the table is seen by
// everyone who reads it through the same state.
IdTable<Skill>& tSkillInfo() { return state->tSkillInfo; }
const IdTable<Effect>& tEffectInfo() { return state->tEffectInfo; }
const IdTable<std::vector<StartingSkill>>& tMinisterRareSkill() { return state->tMinisterRareSkill; }
const std::vector<int>& tHaloSkill() { return state->tHaloSkill; }
const BaseSkill& newMinisterBaseSkill() { return state->newMinisterBaseSkill; }
const IdTable<NaturalGiftSkill>& naturalGiftSkill() { return state->naturalGiftSkill; }

// A single value wins whatever effect is asked for, so the caller must know that the level
// concerns that effect; the effect id matters only when the amounts are stored by effect.
double SkillLevel::amount(int effect) const { return value.value_or(valueOr(valueByEffect, effect)); }

// Returns a copy, so changing the result leaves the catalogue as it is. The formula cases compute
// whatever level they are given without consulting maxLv or the stored levels; only a skill
// without a formula can return nothing.
std::optional<SkillLevel> Skill::getSkillLvInfo(int level) const {
    switch (formula) {
        case Formula::ownAttributes: return ownAttributesAt(level, ownAttributesEffect);
        case Formula::ownAttributesOfEmperor: return ownAttributesAt(level, emperorAttributesEffect);
        case Formula::drillGroundStreak: return drillGroundStreakAt(level);
        case Formula::none: break;
    }
    const SkillLevel* stored = skillLvInfo.find(level);
    return stored ? std::optional(*stored) : std::nullopt;
}

}  // namespace ministerSkillCfg
