/*
 * Maps the older scene calls onto `sceneManager` and its settings, and lets a scene's phases be
 * heard as named events.
 */
#include "framework/storyboard.hpp"

namespace storyboard {

void EventScene::addEventListener(const std::string& name, Fn<void(const SceneParams&)> listener) {
    // Tied to `life`, so the listeners go when the scene object does.
    events[name].listen(life, std::move(listener));
}

std::unique_ptr<EventScene> newScene() { return std::make_unique<EventScene>(); }

std::string getCurrentSceneName() { return sceneManager::currentSceneName(); }
std::string getPrevious() { return sceneManager::previousSceneName(); }

void purgeAll() { sceneManager::purgeHidden(); }
void removeAll() { sceneManager::removeHidden(); }

void reloadScene(const std::string& name, SceneOptions options) {
    // Purging first leaves no old view for `gotoScene` to show again.
    purgeScene(name);
    gotoScene(name, std::move(options));
}

void disableAutoPurge(bool value) { sceneManager::settings().recycleOnLowMemory = value; }
void purgeOnSceneChange(bool value) { sceneManager::settings().recycleOnSceneChange = value; }
void isDebug(bool value) { sceneManager::settings().isDebug = value; }

}
