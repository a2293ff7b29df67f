/*
 * Loads data modules by name along a tracked or an untracked route, and lists or unloads what is
 * loaded. `init` should come before the game's own data modules, since it takes everything loaded
 * so far out of tracking.
 */
#include "framework/managers/packageMgr.hpp"

#include <algorithm>

#include "engine/core/dataModuleCache.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"

namespace packageMgr {
namespace {

constexpr std::string_view ignoredPrefixes[] = {"sdks", "plugin", "socket"};
constexpr std::string_view skeletonRuntime = "skeleton";

ModuleState<bool> isInit{"framework.packageMgr", Until::process};

bool isIgnored(std::string_view modName) {
    // The runtime's name counts anywhere in the module name, the other names only at its start.
    return text::contains(modName, skeletonRuntime) ||
           std::ranges::any_of(ignoredPrefixes, [modName](auto prefix) { return modName.starts_with(prefix); });
}

/// Modules of code and of data together, sorted.
std::vector<std::string> loadedNames(Until span) {
    std::vector<std::string> names = moduleStates::loadedNames(span);
    std::ranges::move(dataModules::trackedNames(), std::back_inserter(names));
    // Untracked data modules outlast a restart, so they are listed only when the whole process is
    // asked for.
    if (span == Until::process) std::ranges::move(dataModules::untrackedNames(), std::back_inserter(names));
    std::ranges::sort(names);
    return names;
}

void logList(std::string_view title, const std::vector<std::string>& names) {
    logging::print("-------- ", title, " start --------");
    for (const std::string& name : names) logging::write(name);
    logging::print("-------- ", title, " end --------");
}

}

void init() {
    // The flag lives as long as the process. A second call after a restart therefore does not
    // untrack the modules loaded since the first.
    if (!std::exchange(*isInit, true)) dataModules::untrackLoaded();
}

const Json& require(std::string_view modName, bool notRelease) {
    // An ignored name is still loaded: it falls through to the untracked route, whatever
    // `notRelease` says.
    if (isIgnored(modName)) {
        logging::print("packageMgr: ignore ", modName);
    } else if (!notRelease) {
        return dataModule(modName);
    }
    return dataModules::loadUntracked(modName);
}

void replaceModPath(std::string_view modName, std::string_view modPath) { dataModules::replace(modName, modPath); }

void releaseRequireMods() {
    // The names are logged before the unloading, while they can still be listed.
    for (const std::string& name : loadedNames(Until::restart)) {
        logging::print("[packageMgr]release mod: ", name);
    }
    moduleStates::unload(Until::restart);
}

void debugRequireMods() { logList("tracked modules", loadedNames(Until::restart)); }

void debugLoadPackagesNative() { logList("loaded modules", loadedNames(Until::process)); }

}
