/*
 * Turns the server's skill and effect blocks into the typed structs that minister records hold,
 * and defines the two accessors for those records. The readers build a fresh value and write to no
 * store section, so the caller has to put the result into a record.
 */
#include "store/minister.hpp"

#include "store/section.hpp"

namespace {

// The pair is ordered ratio, then flat: [0.1, 50] on a base of 1000 adds 1000 × 0.1 + 50 = 150.
Bonus readBonus(const Json& pair) { return {.ratio = pair[0].number(), .flat = pair[1].number()}; }

}

BaseSkill readBaseSkill(const Json& skill) {
    const Json& infos = skill["infos"];
    return {.skillId = skill["skillId"].integer(),
            .lv = infos[0].integer(1),
            .starLv = infos[1].integer(),
            .inUse = infos[2].integer() != 0,
            .experience = infos[3].count()};
}

ReikiEffect readReikiEffect(const Json& effects) {
    // The four bonuses go in by position, so their order has to match that of PerAttribute.
    return {.attributes = {readBonus(effects["business"]), readBonus(effects["agriculture"]),
                           readBonus(effects["politices"]), readBonus(effects["military"])},
            .attack = readBonus(effects["attack"]),
            .blood = readBonus(effects["blood"])};
}

CombatAdd readCombatAdd(const Json& effects) {
    return {.attack = effects["attack"].number(), .blood = effects["blood"].number()};
}

namespace gConfigure {

std::map<int, MinisterRecord>& minister() { return field<std::map<int, MinisterRecord>, minister>(); }
std::optional<CrownPrince>& crownPrince() { return field<std::optional<CrownPrince>, crownPrince>(); }

}
