/*
 * Entering builds the view first and sends the request second; the view fills itself once that
 * succeeds. A claim runs from the view's button through here to the model, and its result comes
 * back to the view.
 */
#include "scenes/championChinaNew1/reward/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"

namespace championChinaNew1::reward {

void RewardScene::create() {
    rewards = std::make_shared<Model>();
    const int showTabId = params<RankParams>().showTabId;
    mainView = makeView<RewardView>(view(), this, showTabId);
    rewards->request_enterReward({guard([this] { mainView->load(); }), guard([this] { goBack(); })});
}

void RewardScene::destroy() {
    rewards.reset();
    component::unload();
}

void RewardScene::goBack() { sceneManager::gotoScene(std::string(entrancePath)); }

void RewardScene::request_getAward(int getType, int tripodId) {
    rewards->request_getAward(tripodId, getType, {guard([this, getType, tripodId](const Awards& awards) {
                                  gameUiMod::createCongratulationView({.parent = view(), .tAward = awards});
                                  // The model's dot is cleared before the view redraws, because
                                  // showClaimed() reads the model again to decide whether the tab
                                  // keeps its dot.
                                  rewards->clearRedPoint(tripodId, getType);
                                  mainView->showClaimed(getType, tripodId);
                              })});
}

}
