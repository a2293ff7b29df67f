// Specialties, spirit bonuses, effect texts and what the union adds to the empire.
#pragma once

#include "config/gEnum/specialty.hpp"
#include "store/minister.hpp"

namespace ministerMod {

/// The record's specialty, when its code is one that the game knows.
std::optional<gEnum::MinisterSpecialtyEnum> getMinisterSpecialtyEnum(int id = 1);
std::string getMinisterSpecialtyStr(int id = 1);
/// The attributes that the specialty covers.
std::vector<Attribute> getMinisterSpecialtyCombination(int id = 1);
/// The single specialties that it is made of.
std::vector<gEnum::MinisterSpecialtyEnum> getMinisterSpecialtyBaseElement(int id = 1);
std::optional<gEnum::MinisterSpecialtyEnum> getPrinceSpecialtyEnum();
std::string getPrinceSpecialtyStr();
std::vector<Attribute> getPrinceSpecialtyCombination();

double getMinisterSpiritAttributeBonus(int id, Attribute attribute);
double getMinisterSpiritAttackBonus(int id);
double getMinisterSpiritBloodBonus(int id);

/// "攻击+5%，血量+12.34万".
std::string ministerSkillEffectDetailJoint(const std::vector<SkillEffect>& effects);

/// In whole percent.
struct EmpirePercents {
    Quadruple attributes;
    double power = 0;
};
/// For each kind, the better of the union's miracle and the king's strength.
EmpirePercents getUnionScienceAddPercent();
EmpirePercents getKingStrengthAddPercent();

}  // namespace ministerMod
