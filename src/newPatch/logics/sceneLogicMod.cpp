#include "newPatch/logics/sceneLogicMod.hpp"

#include "host/bridge/fileHandle.hpp"
#include "newPatch/logics/commonLogicMod.hpp"
#include "newPatch/patchCfg.hpp"

namespace sceneLogicMod {
namespace {

/// A version that stayed on record without its files would count as current, and never be fetched again.
void forgetBugPatch() {
    const std::string prefix = "m" + patchCfg::bugPatchModName() + "_s";
    Json versions = newPatch::getLocalSaveVerInfo();
    const auto isBugPatch = [&prefix](const auto& entry) { return entry.first.starts_with(prefix); };
    if (versions.editMembers().eraseIf(isBugPatch) > 0) newPatch::saveVerInfo(versions);
    fileHandle::deleteAllFile(patchCfg::patchBaseDir() + "/" + patchCfg::bugPatchModName());
}

}

void tryInitPatch() {
    // A module's patch folder stands in the base folder, or in the module's own for a sub-module.
    fileHandle::settleDirs(patchCfg::patchBaseDir());
    if (commonLogicMod::isForceUpdate()) forgetBugPatch();
    fileHandle::clearStaging();
    fileHandle::deleteFile(patchCfg::zipName());
    fileHandle::createDir(patchCfg::patchBaseDir());
    if (!fileHandle::isFileExist(patchCfg::saveVerInfoPath())) newPatch::saveVerInfo(Json::object());
}

bool isModIllegal(const newPatch::Model& model) {
    return model.getServerVersion() == 0 || model.getDownloadUrl().empty();
}

bool isServerAndLocalVerMatch(const newPatch::Model& model) {
    return model.getModLocalVersion() == model.getServerVersion();
}

}
