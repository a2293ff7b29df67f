#include "config/skinIdCSmapping.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace skinIdCSmapping {
namespace {

IdTable<int> inverted(const IdTable<int>& table) {
    IdTable<int> inverse;
    for (const auto& [from, to] : table) inverse.set(to, from);
    return inverse;
}

/// A minister's server skin ids stand in the order of his client skin numbers.
IdTable<int> readClientNumbers(const Json& serverIds) { return inverted(readIntegerTable(serverIds)); }

struct Tables {
    const Json& data = dataModule("config/skinIdCSmapping");
    IdTable<IdTable<int>> S2CMapMinister = readIdTable(data, readClientNumbers);
    IdTable<IdTable<int>> C2SMapMinister = readIdTable(data, readIntegerTable);
};
ModuleState<Tables> state{"config.skinIdCSmapping", Until::restart};

}  // namespace

const IdTable<IdTable<int>>& S2CMapMinister() { return state->S2CMapMinister; }
const IdTable<IdTable<int>>& C2SMapMinister() { return state->C2SMapMinister; }

}  // namespace skinIdCSmapping
