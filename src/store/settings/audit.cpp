/*
 * Loads the filter patterns as plain strings and hands them out read-only; turning them into
 * regular expressions is left to the callers.
 */
#include "store/settings/audit.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

struct Tables {
    const Json& data = dataModule("settings/audit");
    std::vector<std::string> tAuditFilterStr = data["tAuditFilterStr"].strings();
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const std::vector<std::string>& tAuditFilterStr() { return state->tAuditFilterStr; }

}  // namespace gSetting
