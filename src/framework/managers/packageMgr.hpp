// Knows which modules belong to the hot-fixable set, and unloads them for a restart.
//
// A module says so itself: state that lives `Until::restart` or `Until::login` is tracked, and `Until::process` is
// not. What is left to do here is loading data modules by name, under a replacement if one was asked for.
#pragma once

#include "engine/core/json.hpp"

namespace packageMgr {

/// Tracking begins: the data modules that were loaded before are never unloaded. Runs once.
void init();

/// The data module of that name. With `notRelease`, or for a name on the ignore list, no replacement applies and the
/// value that was loaded first outlasts every restart.
const Json& require(std::string_view modName, bool notRelease = false);
/// From now on, loading `modName` loads `modPath`.
void replaceModPath(std::string_view modName, std::string_view modPath);

void releaseRequireMods();

/// Logs the tracked modules, sorted.
void debugRequireMods();
/// Logs every loaded module, sorted.
void debugLoadPackagesNative();

}
