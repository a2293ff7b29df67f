// The catalogue of minister skills, by the client's skill id.
#pragma once

#include "config/gEnum/ministerSkill.hpp"
#include "store/idTable.hpp"

#include <map>

namespace ministerSkillCfg {

/// The server's skill ids lie this far above the client's; those below it are the attribute skills.
inline constexpr int serverSkillOffset = 5;
/// The effect that raises a minister's own base attributes.
inline constexpr int ownAttributesEffect = 10;

struct SkillLevel {
    std::vector<std::string> lvEffectStr;
    /// The amount of a level with one effect: a fraction, or a count.
    std::optional<double> value;
    /// In place of `value`, the amounts by effect id: the form of the skills that the server describes.
    std::map<int, double> valueByEffect;
    std::optional<int> effectId;
    std::optional<int> needMinisterCount;

    /// `value`, or else the amount of that effect, or else 0.
    double amount(int effect) const;
};

enum class Formula { none, ownAttributes, ownAttributesOfEmperor, drillGroundStreak };

struct Skill {
    int skillId = 0;
    std::string name;
    gEnum::ministerSkillTypeEnum skillType = gEnum::ministerSkillTypeEnum::STRENGTHEN_SKILL;
    bool canUseToolUpgrade = false;
    std::string description;
    std::string effectStr;
    std::vector<std::string> tUseTipStr;
    std::optional<int> maxLv;
    IdTable<SkillLevel> skillLvInfo;  ///< Empty on a formula skill.
    Formula formula = Formula::none;
    std::vector<int> ministerCombine;
    std::optional<int> ministerCombineUnlockType;
    bool isAddAttribute = false;

    /// The level as the formula gives it, or the stored one; nothing for a level that is not stored.
    std::optional<SkillLevel> getSkillLvInfo(int level) const;
};

struct Effect {
    int effectId = 0;
    std::string description;
};

struct StartingSkill {
    int skillId = 0;
    int level = 0;
    bool isInUse = true;
};

struct BaseSkill {
    struct Row {
        double plusValue = 0;
        double otherFactor = 0;
        std::vector<int> specialtyEnumList;
    };
    int maxLv = 0;
    std::string baseStr;
    double lastFactor = 0;
    double lastPlus = 0;
    int costItemId = 0;
    std::vector<Row> skillFormula;
};

struct NaturalGiftSkill {
    int skillId = 0;
};

/// The server's minister configuration adds the reinforce skills that are not shipped.
IdTable<Skill>& tSkillInfo();
const IdTable<Effect>& tEffectInfo();
/// By minister id, the skills that his record starts with.
const IdTable<std::vector<StartingSkill>>& tMinisterRareSkill();
const std::vector<int>& tHaloSkill();
const BaseSkill& newMinisterBaseSkill();
const IdTable<NaturalGiftSkill>& naturalGiftSkill();

}  // namespace ministerSkillCfg
