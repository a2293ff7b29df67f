/*
 * Ties the achievement model to its view: entering requests the lists and loads the view on
 * success, and a claim updates first the model, then the card and the tab's flag.
 */
#include "scenes/championChinaNew1/achievement/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"

namespace championChinaNew1::achievement {

void AchievementScene::create() {
    // Made before the view, which receives this scene as its Action and can ask it for the model.
    achievements = std::make_shared<Model>();
    mainView = makeView<AchievementView>(view(), this, params<RankParams>().showTabId);
    requset_enter();
}

void AchievementScene::requset_enter() {
    achievements->request_enterAchieveMent(std::nullopt, {guard([this] { mainView->load(); })});
}

void AchievementScene::destroy() {
    // From here on model() returns null.
    achievements.reset();
    component::unload();
}

void AchievementScene::goBack() { sceneManager::gotoScene(std::string(entrancePath)); }

void AchievementScene::requset_getAchievementReward(int id, Ref<EntryCard> target, int showType, int day) {
    achievements->requset_getAchievementReward(
        id, {guard([this, id, target, showType, day](const Awards& rewards) {
            gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
            if (!target) return;
            // The model changes before the view is told, so what the view reads through model() is
            // already current.
            achievements->markClaimed(id, showType, day);
            target->refreshState(claimed);
            mainView->updateTabRedPoint(showType);
        })});
}

}
