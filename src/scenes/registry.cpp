#include "scenes/registry.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/scenes/loginScene.hpp"
#include "host/scenes/placeholderScene.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "scenes/collectLaud/scene.hpp"

namespace {

void addPlaceholders(std::span<const convertMod::SceneRow> rows) {
    for (const convertMod::SceneRow& row : rows) {
        sceneManager::add(row.path, [title = row.desc] { return std::make_unique<PlaceholderScene>(title); });
    }
}

}

void registerScenes() {
    addPlaceholders(convertMod::tScenesNew());
    addPlaceholders(convertMod::tOverlays());

    // The app around the client.
    sceneManager::add<LoginScene>(convertMod::loginScenePath);

    // The activities.
    sceneManager::add<collectLaud::LaudScene>("scenes.collectLaud.scene");
}
