/*
 * Keeps scenes by path and takes them through their phases, with at most one transition and one
 * overlay at a time. Work handed to request runs piece by piece, and a transition still under way
 * is finished before each piece. gotoScene readies both scenes and records the transition;
 * endTransition completes it, whether it was animated or not. A scene's view can be destroyed
 * while the scene itself stays, and enter then creates the view again.
 */
#include "engine/scene/director.hpp"

#include "engine/core/logging.hpp"
#include "engine/core/loop.hpp"
#include "engine/display/screen.hpp"
#include "engine/display/shape.hpp"
#include "engine/scene/transition.hpp"

namespace sceneManager {

void Director::request(Fn<void()> work) {
    requests.push_back(std::move(work));
    // A request made while another runs, say from a scene's phase, only joins the queue; the loop
    // of the outer call reaches it. Phases of two changes therefore never interleave.
    if (std::exchange(isBusy, true)) return;
    while (!requests.empty()) {
        endTransition();
        // Moved out before it runs, as the work may add to the queue.
        const Fn<void()> next = std::move(requests.front());
        requests.pop_front();
        loop::protect(next);
    }
    isBusy = false;
}

void Director::gotoScene(const std::string& path, const Factory& factory, SceneOptions options) {
    hideOverlay();
    SceneBase* leaving = find(currentPath);
    if (leaving && !leaving->root) leaving = nullptr;
    // Going to the scene already shown hides it at once and leaves nothing to animate away. With
    // recycling it is then built from the factory again; otherwise the same view is shown anew.
    if (leaving && path == currentPath) {
        hideAtOnce(*std::exchange(leaving, nullptr));
        if (settings.recycleOnSceneChange) remove(path);
    }
    if (!find(path)) scenes.emplace(path, factory());
    SceneBase& entering = *find(path);

    // The leaving scene hears of the change before the entering one is created.
    if (leaving) run(*leaving, &SceneBase::willHide, "will hide");
    if (!currentPath.empty()) previousPath = currentPath;
    currentPath = path;
    enter(entering, path, std::move(options.params));

    transition = Transition{.effect = options.effect, .leaving = leaving, .entering = &entering};
    if (options.effect == SceneEffect::none || options.time <= 0) {
        endTransition();
    } else {
        animateTransition(options.time);
    }
}

void Director::showOverlay(const std::string& path, const Factory& factory, SceneOptions options) {
    hideOverlay();
    overlay = factory();
    if (SceneBase* beneath = find(currentPath)) {
        overlay->beneath = *beneath;
        overlay->beneathScene = beneath;
    }
    enter(*overlay, path, std::move(options.params));
    run(*overlay, &SceneBase::didShow, "did show");
}

void Director::hideOverlay() {
    if (!overlay) return;
    hideAtOnce(*overlay);
    destroyView(*overlay);
    loop::retire(std::exchange(overlay, nullptr));
}

// The scene object stays in `scenes` without a view, unlike after remove, which lets go of both.
void Director::purge(const std::string& path) {
    if (SceneBase* scene = find(path)) destroyView(*scene);
}

void Director::remove(const std::string& path) {
    purge(path);
    if (auto entry = scenes.extract(path)) loop::retire(std::move(entry.mapped()));
}

void Director::clear() {
    hideOverlay();
    if (SceneBase* current = find(currentPath); current && current->root) hideAtOnce(*current);
    while (!scenes.empty()) remove(std::string(scenes.begin()->first));
    currentPath.clear();
    previousPath.clear();
}

// Null for a path that has no scene; callers rely on that.
SceneBase* Director::find(const std::string& path) const { return valueOr(scenes, path).get(); }

std::vector<std::string> Director::hiddenPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, scene] : scenes) {
        if (path != currentPath) paths.push_back(path);
    }
    return paths;
}

Group Director::stage() {
    if (!stageGroup) stageGroup = display::newGroup().setName("scenes").toBack();
    return stageGroup;
}

/// An exception ends that phase alone, so that the player can still leave a broken scene.
void Director::run(SceneBase& scene, Phase phase, std::string_view name) const {
    if (settings.isDebug) logging::print("[scene] ", scene.path(), ": ", name);
    loop::protect([&] { (scene.*phase)(); });
}

// Path and parameters are set first, so that create and willShow can read them. A view that is
// kept goes back to its plain place and opacity, and create is not run again.
void Director::enter(SceneBase& scene, const std::string& path, SceneParams params) {
    scene.scenePath = path;
    scene.visitParams = std::move(params);
    if (scene.root) {
        scene.root.at(0, 0).setAlpha(1).setVisible(true).toFront();
    } else {
        scene.root = display::newGroup(stage()).setName(path);
        run(scene, &SceneBase::create, "create");
    }
    run(scene, &SceneBase::willShow, "will show");
}

void Director::hideAtOnce(SceneBase& scene) const {
    run(scene, &SceneBase::willHide, "will hide");
    scene.root.setVisible(false);
    run(scene, &SceneBase::didHide, "did hide");
}

void Director::destroyView(SceneBase& scene) const {
    if (!scene.root) return;
    run(scene, &SceneBase::destroy, "destroy");
    scene.root.remove();
}

void Director::animateTransition(Millis time) {
    const auto pose = [effect = transition->effect, entering = transition->entering->root,
                       leaving = transition->leaving ? transition->leaving->root : Group()](double share) {
        poseTransition(effect, leaving, entering, share);
    };
    // Puts both views in their starting places now, without waiting for the first step of the
    // motion.
    pose(0);
    // No box that a tap takes away: it goes with the transition, and a tap after that is the new screen's, however
    // soon it follows one that the shield took.
    transition->touchShield =
        display::newRect(stage(), display::screenBounds()).setVisible(false).setHitTestable(true).takeTouches();
    // An empty request ends the transition, and makes what its last phases ask for wait its turn.
    transition->motion = tween::value(stage(), {.time = time, .onUpdate = pose, .onComplete = [this] { request({}); }});
}

void Director::endTransition() {
    if (!transition) return;
    // Emptied before any phase runs, so that coming here again finds no transition to end.
    const auto [effect, leaving, entering, touchShield, motion] = *std::exchange(transition, std::nullopt);
    // A new request can end the transition early; without this the motion would go on posing views
    // that are already settled.
    motion.cancel();
    touchShield.remove();
    // Share 1 puts the entering view in its final place, however far the motion had come.
    poseTransition(effect, {}, entering->root, 1);
    if (leaving) {
        leaving->root.setVisible(false);
        run(*leaving, &SceneBase::didHide, "did hide");
    }
    run(*entering, &SceneBase::didShow, "did show");
    // Comes last, because `leaving` must not be used once its scene has been removed.
    if (leaving && settings.recycleOnSceneChange) remove(leaving->path());
}

}
