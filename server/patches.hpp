// The patch packager of the stand-in server.
#pragma once

#include <map>

#include "server/world.hpp"

namespace server {

struct Patch {
    std::map<std::string, std::string> modules;  ///< data module ("config/vipCfg") to its new text
    std::map<std::string, std::string> assets;   ///< asset path to the bytes of its new file
};

/// The full name under which the start-up check of the present client asks.
inline constexpr std::string_view startUpPatchName = "mpatch_s10.10_p1";

/// A zip archive with its file-info file, and with the modules' names and texts enciphered.
std::string packPatch(const Patch& patch, const aes::Key& key);
/// From now on the version query for that module names this archive.
void publishPatch(World& world, std::string_view fullModName, Count version, std::string archive);

/// The patch that a folder's "data/" and "assets/" spell, laid out like the client's own.
Patch readPatchFolder(const std::string& folder);

}
