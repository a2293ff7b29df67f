// A minister's values in fights between players.
#pragma once

#include "engine/core/basics.hpp"
#include "store/attributes.hpp"

namespace ministerMod {

/// Attack or health, and where it comes from. The crown prince has his base alone.
struct CombatValue {
    double total = 0;
    double base = 0;
    double naturalGifts = 0;
    double fate = 0;  ///< Listed with the attack, and always 0.
    double treasures = 0;
    double kingsTalent = 0;
    double bondManual = 0;
    double spirit = 0;
    double swordsman = 0;
};
CombatValue getMinisterAttack(int id);
CombatValue getMinisterHp(int id);

double getCritPercent(int id);
double getCritDamage(int id);
double getMinisterPVPPower(int id);

/// The percentage points that a minister's speciality adds to a breakthrough in that attribute.
int getMiniterBreakThroughAdd(int id, Attribute attribute);

/// The odds of the next breakthrough. The rates are whole percents, neither added up nor capped.
struct BreakthroughInfo {
    double sucTimes = 0;
    Count nowExp = 0;
    double needExp = 0;
    int baseRate = 0;
    int skillAddRate = 0;
    double immortalAddRate = 0;
    int specialAdditionalRate = 0;
};
BreakthroughInfo getTbInfo(int id, Attribute attribute);

}  // namespace ministerMod
