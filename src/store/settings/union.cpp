/*
 * Reads the building levels of unions from design data and keeps beside them a fight table that
 * others fill in.
 */
#include "store/settings/union.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

UnionBuildingLevel readBuildingLevel(const Json& pair) {
    return {.contribution = pair[0].count(), .percent = pair[1].number()};
}

struct Tables {
    const Json& data = dataModule("settings/union");
    IdTable<UnionBuildingLevel> unionContribute = readIdTable(data["unionContribute"], readBuildingLevel);
    // Not read from `data`: it starts empty, which is why its accessor returns a reference that
    // can be written.
    UnionFight unionFight;
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const IdTable<UnionBuildingLevel>& unionContribute() { return state->unionContribute; }
UnionFight& unionFight() { return state->unionFight; }

}  // namespace gSetting
