// Finds the patched copy of an asset, when there is one.
#pragma once

#include "engine/platform/folders.hpp"

namespace resMgr {

struct AssetPath {
    std::string path;
    Directory baseDir = Directory::resource;
};

AssetPath getAssetsPath(const std::string& sourcePath, Directory baseDir = Directory::resource);
/// The same, as the full name of a file; empty for a path that leads out of its directory.
std::string fileOf(const std::string& sourcePath, Directory baseDir = Directory::resource);

}
