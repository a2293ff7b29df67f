// Which of the loaded data modules a restart unloads. Only the package manager has a say in that.
#pragma once

#include "engine/core/json.hpp"

namespace dataModules {

/// The loaded modules that the next restart unloads, sorted.
std::vector<std::string> trackedNames();
/// The loaded modules that outlast every restart, sorted.
std::vector<std::string> untrackedNames();

/// The module of exactly that name, whatever replaces it. Unless it is loaded already, it is never tracked.
const Json& loadUntracked(std::string_view name);
/// Everything that is loaded by now outlasts every restart.
void untrackLoaded();

}
