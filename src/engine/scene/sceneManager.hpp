// The scene manager: one scene on the screen, and at most one overlay above it.
//
// A change of scene runs: the overlay goes; the old scene's `willHide`; the new one's `create` and `willShow`; the
// transition; `didHide`; `didShow`; and, when scenes are recycled, the old one's `destroy`. Whatever is asked of the
// manager from inside one of these phases is done as soon as they are through.
#pragma once

#include <any>
#include <memory>

#include "engine/scene/sceneBase.hpp"

enum class SceneEffect { none, fade, crossFade, slideLeft, slideRight, slideUp, slideDown };

struct SceneOptions {
    SceneParams params{};
    /// An overlay comes and goes without one.
    SceneEffect effect = SceneEffect::none;
    Millis time = 500;
};

namespace sceneManager {

using Factory = Fn<std::unique_ptr<SceneBase>()>;

/// Registers a scene or overlay, in place of an earlier one of that path.
void add(const std::string& path, Factory factory);
template <class T>
void add(const std::string& path) {
    add(path, [] { return std::make_unique<T>(); });
}
bool isRegistered(const std::string& path);
std::vector<std::string> registeredPaths();

/// Both throw for a path that is not registered, before anything has changed.
void gotoScene(const std::string& path, SceneOptions options = {});
void showOverlay(const std::string& path, SceneOptions options = {});
void hideOverlay();

/// These pointers hold until the end of the frame; null when there is no such scene.
SceneBase* currentScene();
SceneBase* currentOverlay();
SceneBase* getScene(const std::string& path);
/// Paths; empty when there is none.
std::string currentSceneName();
std::string previousSceneName();
std::string overlayName();

/// Destroys the view and keeps the scene object, whose next visit begins with `create`.
void purgeScene(const std::string& path);
/// Destroys the view and drops the scene object.
void removeScene(const std::string& path);
void purgeHidden();
void removeHidden();
/// Removes the overlay and every scene, the current one too, as before a restart.
void clear();

struct Settings {
    /// Removes the scene that is left, so that every visit starts afresh.
    bool recycleOnSceneChange = false;
    /// Purges the hidden scenes when memory runs low.
    bool recycleOnLowMemory = true;
    /// Logs every phase.
    bool isDebug = false;
};
Settings& settings();

void setVariable(const std::string& name, std::any value);
/// Empty when it was never set.
std::any getVariable(const std::string& name);

/// Holds the scenes and the overlay, below everything else on the display's stage.
Group stage();

}
