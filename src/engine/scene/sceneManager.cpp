/*
 * Forwards the scene calls to one Director kept in the module state, beside the registered
 * factories and the named variables. Calls that change what is shown or kept are wrapped in
 * closures and handed to `Director::request`, so they may take effect after the call has returned,
 * while lookups, settings and variables are answered at once. A factory is looked up before its
 * request is made, so an unregistered path throws straight to the caller.
 */
#include "engine/scene/sceneManager.hpp"

#include <stdexcept>

#include "engine/core/moduleState.hpp"
#include "engine/platform/native.hpp"
#include "engine/scene/director.hpp"

namespace sceneManager {
namespace {

struct State {
    State() {
        native::onAppEvent(life, [this](AppEvent event) {
            // `purgeHidden` is itself a request, so a warning that arrives in the middle of a
            // phase waits for the running phases to finish.
            if (event == AppEvent::lowMemory && director.settings.recycleOnLowMemory) purgeHidden();
        });
    }

    std::map<std::string, Factory> factories;
    std::map<std::string, std::any> variables;
    Director director;
    // Declared last, so it is destroyed first, while the director that the handler reads still
    // exists.
    Lifetime life;
};
ModuleState<State> state{"engine.sceneManager", Until::process};

Director& director() { return state->director; }

const Factory& factoryOf(const std::string& path) {
    const Factory* factory = lookUp(state->factories, path);
    if (!factory) throw std::invalid_argument("no scene is registered as " + path);
    return *factory;
}

void forHidden(void (Director::*operation)(const std::string&)) {
    director().request([operation] {
        // The hidden paths are gathered when the request runs, not when it was made. The list is a
        // copy, so an operation may drop scenes from the director during the loop.
        for (const std::string& path : director().hiddenPaths()) (director().*operation)(path);
    });
}

}

void add(const std::string& path, Factory factory) { state->factories[path] = std::move(factory); }
bool isRegistered(const std::string& path) { return state->factories.contains(path); }

std::vector<std::string> registeredPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, factory] : state->factories) paths.push_back(path);
    return paths;
}

void gotoScene(const std::string& path, SceneOptions options) {
    // A request runs once, so that the parameters, which may hold a whole reply, move in rather than being copied.
    director().request([path, factory = factoryOf(path), options = std::move(options)]() mutable {
        director().gotoScene(path, factory, std::move(options));
    });
}

void showOverlay(const std::string& path, SceneOptions options) {
    // The capture copies the factory now, so registering the path anew before the request runs
    // does not change which overlay this one builds.
    director().request([path, factory = factoryOf(path), options = std::move(options)]() mutable {
        director().showOverlay(path, factory, std::move(options));
    });
}

void hideOverlay() {
    director().request([] { director().hideOverlay(); });
}

// Tells what is current now: after a `gotoScene` that is still waiting, this is the scene before
// it.
SceneBase* currentScene() { return getScene(director().currentPath); }
SceneBase* currentOverlay() { return director().overlay.get(); }
SceneBase* getScene(const std::string& path) { return director().find(path); }

std::string currentSceneName() { return director().currentPath; }
std::string previousSceneName() { return director().previousPath; }
std::string overlayName() { return currentOverlay() ? currentOverlay()->path() : ""; }

void purgeScene(const std::string& path) {
    director().request([path] { director().purge(path); });
}

void removeScene(const std::string& path) {
    director().request([path] { director().remove(path); });
}

void purgeHidden() { forHidden(&Director::purge); }
void removeHidden() { forHidden(&Director::remove); }

void clear() {
    director().request([] { director().clear(); });
}

Settings& settings() { return director().settings; }

void setVariable(const std::string& name, std::any value) { state->variables[name] = std::move(value); }
std::any getVariable(const std::string& name) { return valueOr(state->variables, name); }

Group stage() { return director().stage(); }

}
