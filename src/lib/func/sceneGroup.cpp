#include "lib/func/sceneGroup.hpp"

#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"

namespace func {

Group getCurrentSceneGroup() {
    for (const SceneBase* scene : {sceneManager::currentOverlay(), sceneManager::currentScene()}) {
        if (scene && scene->view()) return scene->view();
    }
    return mainPopupGroup();
}

}
