/*
 * Changes scenes and shows overlays by looking an id up in its table, asking a check, and handing
 * the chosen path to `sceneManager`. The check runs before anything on screen changes, and may
 * alter the parameters or refuse. The module state remembers the current and previous scene, the
 * overlay, and the scene to return to from the strength scene. A check that continues later
 * refuses first and calls `gotoScene` again.
 */
#include "modules/navigation/convertMod.hpp"

#include "config/repalaceSceneCfg.hpp"
#include "engine/core/logging.hpp"
#include "host/controllers/functionUnlockController.hpp"
#include "host/scenes/rechargeView.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/recharge.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/openChecks.hpp"
#include "modules/navigation/sceneTables.hpp"

// The empty object is static so that the returned reference stays valid; otherwise the reference
// lives only as long as `params`.
const Json& hostFields(const SceneParams& params) {
    static const Json none;
    const HostParams* given = params.find<HostParams>();
    return given ? given->fields : none;
}

namespace convertMod {
namespace {

using enum Scene;

struct State {
    std::optional<Scene> previousSceneId, currentSceneId, overlayId;
    std::optional<std::string> strengthBackSceneName;
};
ModuleState<State> state{"modules.convertMod", Until::restart};

void logBlock(std::string_view message) {
    const std::string rule(68, '-');
    for (const std::string_view line : std::initializer_list<std::string_view>{"", rule, message, rule, ""}) {
        logging::write(line);
    }
}

std::string pathOf(Scene id) {
    const SceneRow* row = findRow(tScenesNew(), id);
    return row ? row->path : "";
}

// Runs before the table lookup, so the check, the remembered state and the log all see the
// replacement id.
Scene redirected(Scene id) {
    if (id == SCENE_SHOP && logicMod::isKgOn("shopNew")) return SCENE_SHOP_NEW;
    if (id == SCENE_WATCHDRAGONVEIN && logicMod::isKgOn("dragonVeinLocal8_6")) return SCENE_DRAGONVEINLOCAL;
    return id;
}

SceneOptions optionsOf(SceneParams params) {
    // Copied out first, because `params` is moved away in the next statement.
    const auto transition = params.get<CommonParams>().effectParams.value_or(CommonParams::Transition{});
    return {.params = std::move(params), .effect = transition.effect, .time = transition.time};
}

/// The strength scene's two detail scenes keep the earlier target, and the task scene hands on to the main city.
void rememberStrengthReturn() {
    const std::string current = sceneManager::currentSceneName();
    if (current == pathOf(SCENE_KINGSTALENT) || current == pathOf(SCENE_REBORN_TREASURE)) return;
    state->strengthBackSceneName = current == pathOf(SCENE_MAIN_TASK) ? pathOf(SCENE_MAIN_CITY) : current;
}

void returnFromStrength(SceneParams params) {
    // Taking the target also clears it: a second return does nothing until the strength scene has
    // been asked for again.
    auto target = std::exchange(state->strengthBackSceneName, std::nullopt);
    if (!target) return;
    if (target == "scenes.harem.openSceneNew") params.edit<HostParams>().fields.set("isSkip", true);
    if (target == "scenes.themeCelebration.scene") target = pathOf(SCENE_MAIN_CITY);
    sceneManager::gotoScene(*target, optionsOf(std::move(params)));
}

/// A switch's replacement wins over the check's, and that over the row's own path.
std::string choosePath(const SceneRow& row, const Verdict& verdict) {
    // The table is kept in a local because `replacement` points into it. A replacement whose `kg`
    // is not 1 is ignored.
    const auto replacements = repalaceSceneCfg::tRepalace();
    const auto* replacement = lookUp(replacements, row.id);
    return replacement && replacement->kg == 1 ? replacement->scenePath : verdict.path.value_or(row.path);
}

// The callback is taken out of `rt` before it runs, so ending a session twice does not run it
// twice.
void endSession() { func::tryCall(std::exchange(rt->countTimeOut, {})); }

}

Verdict alwaysPasses(Scene, SceneParams&) { return {.isOk = true}; }

Result gotoScene(Scene id, SceneParams params, const Check& onCustomCheck) {
    id = redirected(id);
    if (id == SCENE_RECHARGE_NEW && func::isDiamondRecharge()) {
        // The recharge view is created directly, so the remembered scene ids stay as they are.
        rechargeView::create(params);
        return Result::notNow;
    }
    if (id == backFromStrength) {
        returnFromStrength(std::move(params));
        return Result::notNow;
    }
    const SceneRow* row = findRow(tScenesNew(), id);
    if (!row) {
        logBlock(text::cat("show scene failed, not found sceneId: ", id));
        return Result::unknownId;
    }

    params.merge(row->extParams);
    // Must come before the scene manager moves on, while its current name is still that of the
    // scene being left.
    if (id == SCENE_STRENGTH) rememberStrengthReturn();
    // Only logged: the scene is still checked and entered again.
    if (id == state->currentSceneId) logBlock(text::cat("scene already show, sceneId :", id));
    functionUnlockController::requestSynchronization({{.sceneId = id}});
    // A custom check replaces the usual one rather than adding to it. This is how a check that has
    // already done its work lets the scene through with `alwaysPasses`.
    const Verdict verdict = onCustomCheck ? onCustomCheck(id, params) : checkScene(id, params);
    if (!verdict.isOk) return Result::notNow;

    const std::string path = choosePath(*row, verdict);
    // Not earlier, so that a refusal leaves an open overlay in place.
    hideOverlay();
    // Going from A to B leaves A as the previous scene and B as the current one.
    state->previousSceneId = std::exchange(state->currentSceneId, id);
    sceneManager::gotoScene(path, optionsOf(std::move(params)));
    logBlock(text::cat("goto scene : id : ", id, " name : ", row->desc, " path: ", path));
    return Result::started;
}

Result gotoSceneByTask(int taskScene, SceneParams params) {
    const auto id = sceneOfTask(taskScene);
    return id ? gotoScene(*id, std::move(params)) : Result::notNow;
}

Result showOverlay(Scene id, SceneParams params, const Check& onCustomCheck) {
    const SceneRow* row = findRow(tOverlays(), id);
    if (!row) {
        logBlock(text::cat("show overlay failed, not found overid: ", id));
        return Result::unknownId;
    }
    const Verdict verdict = onCustomCheck ? onCustomCheck(id, params) : checkOverlay(id, params);
    if (!verdict.isOk) return Result::notNow;

    const std::string path = choosePath(*row, verdict);
    // Has to precede the next assignment, since `hideOverlay` resets `overlayId`.
    hideOverlay();
    state->overlayId = id;
    sceneManager::showOverlay(path, {.params = std::move(params)});
    logBlock(text::cat("show overlay : id : ", id, " name : ", row->desc, " path: ", path));
    return Result::started;
}

void hideOverlay() {
    state->overlayId.reset();
    sceneManager::hideOverlay();
}

void gotoLoginScene(SceneParams params, bool isNotClean) {
    if (!isNotClean) endSession();
    sceneManager::gotoScene(loginScenePath, optionsOf(std::move(params)));
}

// The current scene id survives; the previous scene, the overlay id and the strength target are
// emptied.
void cleanScene() {
    endSession();
    *state = {.currentSceneId = state->currentSceneId};
}

std::optional<Scene> getPreviousSceneId() { return state->previousSceneId; }
std::optional<Scene> getCurrentSceneId() { return state->currentSceneId; }
std::optional<Scene> getOverlayId() { return state->overlayId; }

// Looks only among the scenes; an id without a row there gives a fixed text meaning "invalid scene
// id".
std::string getDescBySceneId(Scene id) {
    const SceneRow* row = findRow(tScenesNew(), id);
    return row ? row->desc : "无效场景id";
}

}
