/*
 * Passes start-up, the patch check and asset lookup on to the patch modules, keeping no state; a
 * path that resLoader cannot resolve gives an empty string.
 */
#include "newPatch/assertsManager.hpp"

#include "newPatch/logics/sceneLogicMod.hpp"
#include "newPatch/patchLoader/resLoader.hpp"
#include "newPatch/patchLoader/scriptsLoader.hpp"
#include "newPatch/views/patchView.hpp"

namespace assertsManager {

void init() {
    sceneLogicMod::tryInitPatch();
    scriptsLoader::initScriptsLoder();
    resLoader::initResLoader();
}

void checkPatchMod(Check check) { patchView::newView(std::move(check)); }

std::string getAssetsPath(const std::string& sourcePath) { return resLoader::getResPath(sourcePath).value_or(""); }

}
