// The older face of the scene manager: phases as named events, and plain functions for everything else.
#pragma once

#include <map>

#include "engine/core/signal.hpp"
#include "engine/scene/sceneManager.hpp"

namespace storyboard {

/// Sends its phases as "createScene", "willEnterScene", "enterScene", "exitScene", "didExitScene" and "destroyScene".
class EventScene : public SceneBase {
public:
    void addEventListener(const std::string& name, Fn<void(const SceneParams&)> listener);

private:
    void create() override { send("createScene"); }
    void willShow() override { send("willEnterScene"); }
    void didShow() override { send("enterScene"); }
    void willHide() override { send("exitScene"); }
    void didHide() override { send("didExitScene"); }
    void destroy() override { send("destroyScene"); }
    void send(const std::string& name) { events[name].emit(params()); }

    std::map<std::string, Signal<const SceneParams&>> events;
    /// Listeners belong to the scene object, which outlasts a purge of its view.
    Lifetime life;
};

/// For the factory that a scene is registered with.
std::unique_ptr<EventScene> newScene();

using sceneManager::getScene;
using sceneManager::getVariable;
using sceneManager::gotoScene;
using sceneManager::hideOverlay;
using sceneManager::purgeScene;
using sceneManager::removeScene;
using sceneManager::setVariable;
using sceneManager::showOverlay;
using sceneManager::stage;

std::string getCurrentSceneName();
std::string getPrevious();
/// Both spare the current scene.
void purgeAll();
void removeAll();
/// Goes to the scene with its view made anew.
void reloadScene(const std::string& name, SceneOptions options = {});

/// Despite the name, true turns the purging on low memory on.
void disableAutoPurge(bool value);
void purgeOnSceneChange(bool value);
void isDebug(bool value);

}
