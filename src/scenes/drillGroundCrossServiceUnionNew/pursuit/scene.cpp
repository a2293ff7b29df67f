/*
 * Serves the pursuit screen: it passes pages from the model to the view and turns a chosen player
 * into a match request. A successful match leads to the hub with the pursuit flag set, a failed
 * one to the hub without it.
 */
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/scene.hpp"

#include "host/kit/headMod.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/view.hpp"

namespace drillGround::pursuit {

void PursuitScene::create() {
    // Without a state from the hub, 0 is taken and pursuits are not blocked.
    state = params<DrillPursuitParams>().state.value_or(0);
    pursuitView = makeView<PursuitView>(view(), this);
}

void PursuitScene::enter(std::optional<int> pageIndex, Fn<void(const BaseInfo&)> reloadView) {
    // The failure handler is empty, so after a failed request reloadView is not called and the
    // scene stays where it is.
    model->request_enter(pageIndex, {guard([this, reloadView] { func::tryCall(reloadView, model->baseInfo); }), {}});
}

void PursuitScene::usePursuit(const Json& roleId) {
    if (state == 1) return void(func::prompt("正在出战中，不能追击！"));
    // An unknown number of orders counts as none, so the prompt appears instead of the box.
    const Count held = propMod::getPropNumber(pursuitOrder).value_or(0);
    if (held <= 0) return void(func::prompt("追击令不足！"));
    const auto box = popupMod::createPromptBox(
        {.parent = view(),
         .label = {"追  击"},
         .height = 420,
         .container = {.rich = {{.content = "是否使用"},
                                {.content = "追击令*1", .color = "newColor7"},
                                {.content = "进行追击？"}},
                       .offsetY = 60},
         .buttonType = popupMod::Buttons::confirm,
         .okListener = guard([this, roleId] {
             // The request goes out only after the confirmation. The role id is copied into the
             // handler, as the reference is not sure to last until then.
             commonModel::request_matchEnemy(
                 {.roleId = roleId, .nFightType = commonModel::FIGHTYPE_PURSUIT, .sceneType = 1},
                 {guard([this](const Json&) {
                      // The resource display is refreshed before the scene changes.
                      pursuitView->updateTopResources();
                      convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND,
                                            SceneParams(DrillHubParams{.isPursuit = true}));
                  }),
                  guard([this] { goBack(); })});
         })});
    headMod::newAwardItem(box->content, {.award = {2, pursuitOrder, 0, static_cast<double>(held)}, .hideNumber = true})
        .at(0, -60);
}

void PursuitScene::goBack() { convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND); }

}
