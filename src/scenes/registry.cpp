#include "scenes/registry.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/scenes/loginScene.hpp"
#include "host/scenes/placeholderScene.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "scenes/collectLaud/scene.hpp"

namespace {

template <class Screen>
std::unique_ptr<SceneBase> make() {
    return std::make_unique<Screen>();
}

constexpr struct Entry {
    std::string_view path;
    std::unique_ptr<SceneBase> (*factory)();
} screens[] = {
    // The app around the client.
    {convertMod::loginScenePath, make<LoginScene>},

    // The activities.
    {"scenes.collectLaud.scene", make<collectLaud::LaudScene>},
};

void addPlaceholders(std::span<const convertMod::SceneRow> rows) {
    for (const convertMod::SceneRow& row : rows) {
        sceneManager::add(row.path, [title = row.desc] { return std::make_unique<PlaceholderScene>(title); });
    }
}

}

void registerScenes() {
    addPlaceholders(convertMod::tScenesNew());
    addPlaceholders(convertMod::tOverlays());
    for (const auto& [path, factory] : screens) sceneManager::add(std::string(path), factory);
}

bool hasOwnScreen(std::string_view path) { return std::ranges::count(screens, path, &Entry::path) > 0; }
