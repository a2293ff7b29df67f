#include "framework/managers/packageMgr.hpp"

#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"

namespace packageMgr {
namespace {

constexpr std::string_view ignoredPrefixes[] = {"sdks", "plugin", "socket"};
constexpr std::string_view skeletonRuntime = "skeleton";

ModuleState<std::map<std::string, Json, std::less<>>> untracked{"framework.packageMgr", Until::process};

bool isIgnored(std::string_view modName) {
    return text::contains(modName, skeletonRuntime) ||
           std::ranges::any_of(ignoredPrefixes, [modName](auto prefix) { return modName.starts_with(prefix); });
}

void logList(std::string_view title, const std::vector<std::string>& names) {
    logging::print("-------- ", title, " start --------");
    for (const std::string& name : names) logging::write(name);
    logging::print("-------- ", title, " end --------");
}

}

const Json& require(std::string_view modName, bool notRelease) {
    if (isIgnored(modName)) {
        logging::print("packageMgr: ignore ", modName);
    } else if (!notRelease) {
        return dataModule(modName);
    }
    if (const Json* kept = lookUp(*untracked, modName)) return *kept;
    return untracked->emplace(modName, dataModules::read(modName)).first->second;
}

void replaceModPath(std::string_view modName, std::string_view modPath) { dataModules::replace(modName, modPath); }

void releaseRequireMods() {
    for (const std::string& name : moduleStates::loadedNames(Until::restart)) {
        logging::print("[packageMgr]release mod: ", name);
    }
    moduleStates::unload(Until::restart);
}

void debugRequireMods() {
    auto names = moduleStates::loadedNames(Until::restart);
    std::ranges::sort(names);
    logList("tracked modules", names);
}

void debugLoadPackagesNative() { logList("loaded modules", moduleStates::loadedNames(Until::process)); }

}
