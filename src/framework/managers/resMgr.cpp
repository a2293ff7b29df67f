/*
 * Redirects an asset to its patched copy in the documents directory while patch checking is on,
 * and otherwise hands back the path and directory it was given.
 */
#include "framework/managers/resMgr.hpp"

#include "engine/core/logging.hpp"
#include "launch/rt.hpp"
#include "newPatch/assertsManager.hpp"

namespace resMgr {

AssetPath getAssetsPath(const std::string& sourcePath, Directory baseDir) {
    if (sourcePath.empty() || rt->isCheckPatch != 1) return {sourcePath, baseDir};
    const std::string patched = assertsManager::getAssetsPath(sourcePath);
    if (patched.empty()) return {sourcePath, baseDir};
    // This condition governs only the log line. The patched path is returned in either case.
    if (patched != sourcePath && baseDir != Directory::documents) {
        logging::print("[resMgr]path from ", sourcePath, "\n to", patched);
    }
    return {patched, Directory::documents};
}

std::string fileOf(const std::string& sourcePath, Directory baseDir) {
    const auto [path, directory] = getAssetsPath(sourcePath, baseDir);
    return folders::pathForFile(path, directory).value_or(files::Path()).string();
}

}
