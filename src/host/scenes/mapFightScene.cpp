#include "host/scenes/mapFightScene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"

namespace {

constexpr auto preparationPath = "scenes.drillGroundCrossServiceUnionNew.preFight.scene";

}

void MapFightScene::create() {
    // The manager goes on once this scene's own phases are through.
    if (sceneManager::isRegistered(preparationPath))
        sceneManager::gotoScene(preparationPath, {.params = SceneParams(params<HostParams>())});
}
