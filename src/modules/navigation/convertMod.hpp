// The one road by which the client changes scene or shows an overlay.
//
// There is no stack: every return is a new `gotoScene`. A screen's parameters are a struct of its own, declared in
// `modules/navigation/params/` so that its callers need not include the screen:
//
//     convertMod::showOverlay(Scene::OVERLAY_CHAT, ChatParams{.channelId = channel});
#pragma once

#include "config/gEnum/scene.hpp"
#include "engine/core/json.hpp"
#include "engine/scene/sceneManager.hpp"

/// Parameters that any screen may be given. The callbacks can be called without a test.
struct CommonParams {
    struct Transition {
        SceneEffect effect = SceneEffect::none;
        Millis time = 500;
    };

    Fn<void()> afterFunc = [] {};
    Fn<void()> updateGoldNumFunc = [] {};
    Fn<void()> changeBtnStatus = [] {};
    std::optional<Transition> effectParams;
};

/// The parameters of a screen of the surrounding app, by their names: `HostParams{{{"isFirst", true}}}`.
struct HostParams {
    Json fields;
};

/// The fields that a screen was opened with, read where they lie (they may hold a whole reply): absent when none.
const Json& hostFields(const SceneParams& params);

struct LoginParams {
    std::string from;
    std::string accountView;
    std::string nickName;  ///< who left a catastrophe zone for the old servers
};

namespace convertMod {

/// From the empire-strength scene, back to where it was entered.
inline constexpr Scene backFromStrength{0};

enum class Result {
    started,
    unknownId,
    notNow,  ///< refused, handed on, or to be continued by the check itself
};

struct Verdict {
    bool isOk = false;
    std::optional<std::string> path;  ///< shown in place of the row's
};

/// May change the parameters, and shows its own message when it refuses.
using Check = Fn<Verdict(Scene id, SceneParams& params)>;
Verdict alwaysPasses(Scene id, SceneParams& params);

Result gotoScene(Scene id, SceneParams params = {}, const Check& onCustomCheck = {});
Result gotoSceneByTask(int taskScene, SceneParams params = {});
Result showOverlay(Scene id, SceneParams params = {}, const Check& onCustomCheck = {});
void hideOverlay();

/// Ends the session first, unless `isNotClean`.
void gotoLoginScene(SceneParams params = {}, bool isNotClean = false);
/// Ends the session and forgets where the player has been.
void cleanScene();

std::optional<Scene> getPreviousSceneId();
std::optional<Scene> getCurrentSceneId();
/// The overlay last shown by `showOverlay`, until `hideOverlay`.
std::optional<Scene> getOverlayId();
std::string getDescBySceneId(Scene id);

}
