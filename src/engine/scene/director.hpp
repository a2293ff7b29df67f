// Runs the phases of the scenes, one request at a time. Not for use outside this folder.
#pragma once

#include <deque>
#include <map>

#include "engine/motion/tween.hpp"
#include "engine/scene/sceneManager.hpp"

namespace sceneManager {

class Director {
public:
    /// Does the work now, or after the phases that are running. A transition under way is cut short first.
    void request(Fn<void()> work);

    void gotoScene(const std::string& path, const Factory& factory, SceneOptions options);
    void showOverlay(const std::string& path, const Factory& factory, SceneOptions options);
    void hideOverlay();
    void purge(const std::string& path);
    void remove(const std::string& path);
    void clear();

    SceneBase* find(const std::string& path) const;
    std::vector<std::string> hiddenPaths() const;
    Group stage();

    Settings settings;
    std::string currentPath;
    std::string previousPath;
    std::shared_ptr<SceneBase> overlay;

private:
    using Phase = void (SceneBase::*)();

    struct Transition {
        SceneEffect effect;
        /// Null for the first scene, and when a scene follows itself.
        SceneBase* leaving;
        SceneBase* entering;
        Object touchShield{};
        Tween motion{};
    };

    void run(SceneBase& scene, Phase phase, std::string_view name) const;
    void enter(SceneBase& scene, const std::string& path, SceneParams params);
    void hideAtOnce(SceneBase& scene) const;
    void destroyView(SceneBase& scene) const;
    void animateTransition(Millis time);
    void endTransition();

    std::map<std::string, std::shared_ptr<SceneBase>> scenes;
    std::optional<Transition> transition;
    std::deque<Fn<void()>> requests;
    bool isBusy = false;
    Group stageGroup;
};

}
