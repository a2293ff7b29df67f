// The deployment settings of the patch system: "data/settings/patch.json" under the "patch" block of the user's.
#pragma once

#include "engine/core/json.hpp"

namespace patchCfg {

const Json& getModData(std::string_view key);

inline std::string patchBaseDir() { return getModData("patchBaseDir").string(); }
/// This module asks the player nothing about downloading, and fails silently.
inline std::string bugPatchModName() { return getModData("bugPatchModName").string(); }
inline std::string saveVerInfoPath() { return getModData("saveVerInfoPath").string(); }
inline std::string scriptDir() { return getModData("scriptDir").string(); }
inline std::string infoFileName() { return getModData("infoFileName").string(); }
inline std::string zipName() { return getModData("zipName").string(); }
/// What the packager appends to a module's name.
inline std::string moduleExtension() { return getModData("moduleExtension").string(); }

/// The id under which the patch server knows a sales channel: all promotion packages share one.
int platformId(int retailId);
/// The patch servers of a sales channel.
std::vector<std::string> route(int retailId);

}
