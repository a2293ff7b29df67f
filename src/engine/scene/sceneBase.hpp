// What every scene and overlay derives from.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"
#include "engine/scene/sceneParams.hpp"

namespace sceneManager {
class Director;
}

/// The view and the parameters are there from `create` on, not yet in the constructor. A scene that has been removed
/// stays in memory until the end of the frame, so any of its callbacks may change scene and carry on.
class SceneBase {
public:
    SceneBase() = default;
    SceneBase(const SceneBase&) = delete;
    SceneBase& operator=(const SceneBase&) = delete;
    virtual ~SceneBase() = default;

    /// Fills the empty view.
    virtual void create() {}
    /// Before and after the transition.
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    /// Just before the view is removed.
    virtual void destroy() {}
    /// The app has come back from the background.
    virtual void resumeScene() {}

    Group view() const { return root; }
    const std::string& path() const { return scenePath; }

    /// Those of the latest visit.
    const SceneParams& params() const { return visitParams; }
    template <class T>
    T params() const {
        return visitParams.get<T>();
    }

    /// For an overlay, the scene beneath it, if that is a `T`. `T` may be any interface that the scene implements.
    template <class T = SceneBase>
    T* parent() const {
        return beneath.isAlive() ? dynamic_cast<T*>(beneathScene) : nullptr;
    }

    /// What names the scene as its owner ends with the view.
    operator Owner() const { return root; }

    /// Wraps a callback that captures `this`, so that it does nothing once the view is gone.
    template <class Callback>
    auto guard(Callback&& callback) const {
        return ::guard(Owner(root), std::forward<Callback>(callback));
    }

private:
    friend class sceneManager::Director;

    Group root;
    std::string scenePath;
    SceneParams visitParams;
    Owner beneath;
    SceneBase* beneathScene = nullptr;
};
