/*
 * Fills and reads one process-wide map from asset path to patched file. addResourceContent walks a
 * patch folder and enters the files that its info file lists; getResPath then answers from the map
 * alone, without looking at the disk. initResLoader empties the map, so it has to run before
 * patches are registered.
 */
#include "newPatch/patchLoader/resLoader.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/display/picture.hpp"
#include "host/bridge/fileHandle.hpp"
#include "modules/system/storageMod.hpp"

namespace resLoader {
namespace {

ModuleState<std::map<std::string, std::string>> resMap{"newPatch.resLoader", Until::process};

}

void initResLoader() { resMap->clear(); }

void addResourceContent(const std::string& dirPath, const std::string& fileInfoPath, newPatch::Flags& flags) {
    if (!fileHandle::isDirExist(dirPath)) {
        flags.isNotExistDir = true;
        return;
    }
    if (!fileHandle::isFileExist(fileInfoPath)) {
        flags.isNotExistFile = true;
        return;
    }
    const Json tAssets = storageMod::readFile(fileInfoPath, Directory::documents)["tAssets"];
    const auto addAsset = [&tAssets](const std::string& folder, const std::string& fileName, const std::string&) {
        // tAssets is keyed by the stored file name and gives the asset path; files it does not
        // list are skipped.
        if (tAssets.has(fileName)) setResMapData(folder + "/" + fileName, tAssets[fileName].string());
    };
    fileHandle::iterateDir({.path = dirPath, .listener = addAsset, .notReadFileContent = true});
    // A picture loaded before this patch would otherwise keep showing its old content.
    display::forgetPictures();
}

std::optional<std::string> getResPath(const std::string& assetPath) { return getResMapData(assetPath); }

std::optional<std::string> getResMapData(const std::string& assetPath) {
    const std::string* patched = lookUp(*resMap, assetPath);
    return patched ? std::optional(*patched) : std::nullopt;
}

void setResMapData(const std::string& patchedFile, const std::string& assetPath) { (*resMap)[assetPath] = patchedFile; }

}
