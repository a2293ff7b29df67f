/*
 * Carries out what the wanted-order view asks for: it sends the ranking and enemy requests through
 * the model and gives the model's baseInfo to the view's callback once a reply succeeds. Posting
 * an order goes through a check of the target, a prop dialog, the request and a scroll, and a tap
 * on that scroll leaves the scene.
 */
#include "scenes/drillGroundCrossServiceUnionNew/wanted/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/scrollPaper.hpp"
#include "host/kit/gameUiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/scene.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/wanted/wantedView.hpp"
#include "store/role.hpp"

namespace drillGround::wanted {
namespace {

constexpr int wantedFightType = 5;

}

void WantedScene::create() {
    // The view starts from an empty record.
    model->init();
    // The view's constructor shows the ranking tab, whose builder calls enter, so the model must
    // be ready before this line.
    wantedView = makeView<WantedView>(view(), this);
}

void WantedScene::enter(std::optional<int> pageIndex, Fn<void(const BaseInfo&)> reloadView) {
    // baseInfo is read when the reply arrives, not when the request is sent, so reloadView sees
    // the model as it stands then.
    model->request_enter(pageIndex, {guard([this, reloadView] { func::tryCall(reloadView, model->baseInfo); }), {}});
}

void WantedScene::roleWanted(Fn<void(const BaseInfo&)> reloadView) {
    model->request_playerWanted({guard([this, reloadView] { func::tryCall(reloadView, model->baseInfo); }), {}});
}

void WantedScene::callWanted(const Json& id, const std::string& name, int nType) {
    // An order against the player's own id ends here, before the dialog opens or a request goes
    // out.
    if (id.count() == gConfigure::rank().userId) return void(func::prompt("请圣上三思！"));
    component::showPropView(
        {.propId = wantedOrder,
         .nFightType = wantedFightType,
         .onRelease = guard([this, id, name, nType] {
             // id and name are captured by value at each level, because the references given to
             // callWanted may be gone when the dialog, the reply or the tap runs.
             model->request_callWanted(
                 id, nType,
                 {guard([this, id, name] {
                      gameUiMod::scrollPaperNew(
                          {.parent = view(),
                           .style = 2,
                           .imgPath = "assets/scene/drill_ground/txt_wanted.png",
                           .onOpened = guard([this, name] {
                               gameUiMod::showPrompt(
                                   {.parent = view(), .style = 4, .label = {"成功通缉" + name}, .y = screenH() * 0.86});
                           }),
                           .onTap = guard([this, id] { goBack(id); })});
                  }),
                  guard([this] { goBack({}); })});
         })});
}

void WantedScene::goBack(std::optional<Json> id) {
    // An id arrives here only after a posted order; the panel's close button and a failed order
    // pass none.
    sceneManager::gotoScene(drillWanted::drillWantedPath,
                            {.params = SceneParams(drillWanted::DrillWantedParams{.showTabId = 2, .showLightId = id})});
}

}
