// Kinds of a minister's skills, natural gifts and bonuses.
#pragma once

namespace gEnum {

namespace MinisterBaseSkill {
/// The skill id under which replies carry the base skill of a minister or of the crown prince.
inline constexpr int BASE_SKILL = 17;
}  // namespace MinisterBaseSkill

enum class ministerSkillTypeEnum {
    HALO_SKILL = 1,
    RARE_SKILL = 2,
    STRENGTHEN_SKILL = 3,
};

/// The id of a natural gift.
enum class Skill {
    ATTACT_A = 1,
};

enum class UpgrateNaturalGiftEffectType {
    ATTACK = 1,
    BLOOD = 2,
    BASEATTR = 3,
};

/// The source of an effect that a reply pushes.
enum class TriggerEffectType {
    REIKITREASURE = 1,
    SWORDSMAN = 2,
};

/// Keys of a minister's spiritAdd, beside those of the four attributes.
namespace SpiritBonus {
inline constexpr char ATTACK[] = "attack";
inline constexpr char BLOOD[] = "blood";
}  // namespace SpiritBonus

}  // namespace gEnum
