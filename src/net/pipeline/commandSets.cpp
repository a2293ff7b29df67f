/*
 * Turns the configured name lists into sorted sets that stay until a restart, and answers
 * membership from them; a set that the configuration lacks contains nothing.
 */
#include "net/pipeline/commandSets.hpp"

#include <set>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace dataNetMod {
namespace {

struct Sets {
    Sets() {
        for (const auto& [name, members] : dataModule("config/commandSets").members()) {
            for (const Json& cmd : members) byName[name].insert(cmd.string());
        }
    }
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> byName;
};
ModuleState<Sets> sets{"net.dataNetworkedMod", Until::restart};

}

bool CommandSet::contains(std::string_view cmd) const {
    const auto* members = lookUp(sets->byName, name);
    return members && members->contains(cmd);
}

bool isCrossServer(std::string_view cmd) {
    // The endings count without being listed: "Rank_F" passes by its suffix alone, "Rank_f" would
    // need an entry.
    return t_crossFightCmd.contains(cmd) || cmd.ends_with("_F") || cmd.ends_with("_JP");
}

}
