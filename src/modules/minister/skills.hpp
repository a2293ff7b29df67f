// Rare skills, and the drill ground's buff for a large court.
#pragma once

#include "config/ministerSkillCfg.hpp"
#include "engine/core/json.hpp"

#include <optional>
#include <vector>

namespace ministerMod {

/// The skills that a rule names, in the client's numbering.
namespace rareSkill {
inline constexpr int qingDiHalo = 0;
inline constexpr int breakthroughSpirit = 1;
inline constexpr int avatar = 2;
inline constexpr int everVictorious = 4;
inline constexpr int qianGuHalo = 5;
inline constexpr int qianGuStrength = 6;
inline constexpr int xiaGuHalo = 7;
inline constexpr int xiaGuStrength = 8;
inline constexpr int zongHengStrength = 13;
inline constexpr int qianQiuStrength = 18;
inline constexpr int wuyiReinforce = 19;
inline constexpr int firstCombination = 9999;
inline constexpr int wuyiCombination = 10009;
inline constexpr int zongHengHalo = 10011;
inline constexpr int qianQiuHalo = 10013;
inline constexpr int mingYuHalo = 10015;
}  // namespace rareSkill

/// Null for an unknown skill.
const ministerSkillCfg::Skill* getRareSkillCfgInfo(int skillId);
/// A skill's plain value at a level; none without such a level, or when the level holds one amount for each effect.
std::optional<double> getRareSkillValue(int skillId, int lv);

/// False for the qingDi halo and the avatar while the server has switched them off.
bool isRareSkillOpen(int skillId);

/// Gives the record the skills that the minister starts with.
void initRareSkill(int id);
/// The minister's skills in ascending order, without those whose feature is closed; none without a record.
std::optional<std::vector<int>> getMinisterRareSkillList(int id);
bool isRareSkillInUse(int id, int skillId);
void setRareSkillUseSwitch(int id, int skillId, bool on);
/// None unless the minister is owned and has the skill.
std::optional<int> getRareSkillLv(int id, int skillId);
void addRareSkillLv(int id, int skillId, int add = 1);
void setRareSkillLV(int id, int skillId, int lv);
/// The value of the highest level reached that carries the effect.
std::optional<double> getRareSkillNowEffecetAdd(int id, int skillId, int effectId);
/// The cost of the next level; null when it cannot be bought.
Json getRareSkillUpdateNeed(int id, int skillId);
Json getRareMinisterUpAddTalent(int id);
bool isCanStrongRareMinister(int id);

/// The skill whose combination lists the minister, or 0.
int getMinisterCombineSkill(int id);
/// Gives the owned members of the minister's combination his level of its skill.
void setMinisterHaloLv(int id);

enum class SchoolBuff { blood = 1, attack = 2 };
int getSchoolBuffNum();
bool chkIsSchoolBuff();
/// Whether the buff is both switched on and reached.
bool isSchoolBuffInForce();
/// In whole percent: for each minister owned, and for all together.
double getSchoolBuffAdd(SchoolBuff kind = SchoolBuff::blood);
double getSchoolBuffTotal(SchoolBuff kind = SchoolBuff::blood);
double getSchoolCriticalBuff(int id = 0);
int getSchoolAddTimes();

}  // namespace ministerMod
