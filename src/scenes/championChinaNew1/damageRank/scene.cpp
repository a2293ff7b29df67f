/*
 * Runs the ranking screen of one tripod and passes requests from the view to the model. The view
 * is built at once but loaded when the ranking reply arrives, so its ranking page can draw without
 * a request of its own; if that first request fails, the scene goes back.
 */
#include "scenes/championChinaNew1/damageRank/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"

namespace championChinaNew1::damageRank {

void DamageRankScene::create() {
    tripodId = params<TripodParams>().tripodId;
    ranks = std::make_shared<Model>(tripodId);
    mainView = makeView<DamageRankView>(view(), this, params<RankParams>().showTabId);
    ranks->request_enter({guard([this] { mainView->load(); }), guard([this] { goBack(); })});
}

void DamageRankScene::destroy() {
    ranks.reset();
    component::unload();
}

void DamageRankScene::goBack() {
    // The tripodId is handed back so that the occupation screen knows which tripod to show.
    sceneManager::gotoScene(std::string(pvpPath), {.params = TripodParams{.tripodId = tripodId}});
}

void DamageRankScene::request_enterDamageAchievement(Fn<void()> onSuccess) {
    ranks->request_enterAchieveMent({std::move(onSuccess)});
}

void DamageRankScene::requset_getAchievementReward(int id, Ref<achievement::EntryCard> target) {
    ranks->requset_getAchievementReward(id, {guard([this, id, target](const Awards& rewards) {
                                            gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
                                            if (!target) return;
                                            target->refreshState(achievement::claimed);
                                            // The model is changed before the tab flag, because
                                            // the view's updateTabRedPoint reads the flag that
                                            // markClaimed has just recomputed.
                                            ranks->markClaimed(id);
                                            mainView->updateTabRedPoint();
                                        })});
}

}
