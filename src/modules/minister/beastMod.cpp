/*
 * Holds one shared list of beast buffs and turns it into whole-number additions to a minister's
 * attribute or qualification. `mapBeastAddition` replaces the list and `upgradeBeastBuff` merges
 * into it. Both getters pass through `addition`, which filters the list by kind, attribute and
 * minister and sums what is left.
 */
#include "modules/minister/beastMod.hpp"

#include <cmath>

#include "engine/core/moduleState.hpp"
#include "engine/core/search.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/specialties.hpp"

namespace beastMod {
namespace {

using Specialty = gEnum::MinisterSpecialtyEnum;

// Must stay in the order of `Attribute`, because `reachesAttribute` looks a code up by attribute.
constexpr PerAttribute<Specialty> singleSpecialties{Specialty::BUSINESS, Specialty::AGRICULTURE, Specialty::POLITICS,
                                                    Specialty::MILITARY};

ModuleState<std::vector<Buff>> buffs{"modules.beastMod", Until::login};

Buff readBuff(const Json& buff) {
    return {.skillId = buff["skillId"].integer(),
            .additionType = buff["additionType"].as(AdditionType{}),
            .additionEnum = buff["additionEnum"].integer(),
            .specialtyType = buff["specialtyType"].integer(),
            .isFlat = buff["valueType"].integer() == 1,
            .value = buff["value"].number()};
}

bool reachesAttribute(const Buff& buff, Attribute attribute) {
    return buff.additionEnum == 0 || Specialty{buff.additionEnum} == singleSpecialties[attribute];
}

/// A single specialty also reaches the wider ones that include it.
bool reachesMinister(const Buff& buff, int id) {
    const Specialty wanted{buff.specialtyType};
    return buff.specialtyType == 0 || ministerMod::getMinisterSpecialtyEnum(id) == wanted ||
           holds(ministerMod::getMinisterSpecialtyBaseElement(id), wanted);
}

double addition(AdditionType type, int id, Attribute attribute, double base) {
    double sum = 0;
    for (const Buff& buff : *buffs) {
        if (buff.additionType != type || !reachesAttribute(buff, attribute) || !reachesMinister(buff, id)) continue;
        // Each ratio is rounded down on its own before it joins the sum: a base of 250 with two
        // buffs of 0.01 gives 2 + 2 = 4, not 5. Flat values keep their fraction until the final
        // floor.
        sum += buff.isFlat ? buff.value : std::floor(base * buff.value);
    }
    return std::floor(sum);
}

}

const std::vector<Buff>& beastBuff() { return *buffs; }

void mapBeastAddition(const Json& list) { *buffs = list.list(readBuff); }

void upgradeBeastBuff(const Json& list) {
    for (const Buff& upgraded : list.list(readBuff)) {
        // The match is by `skillId` alone, so a known buff keeps its old type, reach and flat
        // flag. An id that comes twice in `list` is appended once and then updated.
        if (Buff* known = findBy(*buffs, &Buff::skillId, upgraded.skillId)) {
            known->value = upgraded.value;
        } else {
            buffs->push_back(upgraded);
        }
    }
}

double getBeastAddAttrValue(const AttrQuery& query) {
    return addition(AdditionType::ATTRIBUTES, query.ministerId, query.attrType, query.baseAttr);
}

double getBeastAddQualification(const QualificationQuery& query) {
    if (!ministerMod::chkMinisterIsOwn(query.ministerId)) return 0;
    return addition(AdditionType::QUALIFICATION, query.ministerId, query.qualificationType, query.baseQualification);
}

}
