// What minister groups add, fight values, and small helpers of the minister screens.
#pragma once

#include "engine/core/basics.hpp"

namespace func {

// Fractions of a minister's base attribute.
double calcQingDiAdd();
double calcQianGuAdd();
double calcXiaGuAdd();
double calcXiaGuSkillAdd(int id);
double calcZhongHengSkillAdd(int id);
double calcQianQiuSkillAdd(int id);
double calcQianGuSkillAdd(int id);
double calcMingYuSkillAdd(int id);

/// Somebody who can fight. The kinds are those of awards.
struct Role {
    enum class Kind { minister = 4, crownPrince = 6 };
    Kind kind = Kind::minister;
    int id = 0;
};

struct FightValue {
    double fightValue = 0;
    Count soldiers = 0;
};
/// Zeros for a role without a record.
FightValue getRoleFightValue(Role role);
double getCrownPrinceFightValue();
/// What the travel skills of one kind add to the role's fight value.
double getQiqiaoFightAdd(Role role, int skillKind);

double getTotalTalent(int id);
void playMinsterSound(int id);
/// Only leaves a line in the debug log.
void ministerOpJudge(int id, int roleType);

}  // namespace func
