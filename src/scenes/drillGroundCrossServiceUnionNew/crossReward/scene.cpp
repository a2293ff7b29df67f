/*
 * Connects the reward view to its model: button presses come in as Action calls, go out as model
 * requests, and the answers return to the view. willShow fetches the record and loads it into the
 * view. Claims then share one follow-up, built by claimed, except the hybrid one, whose callback
 * also carries an updated record. Callbacks handed to the model are wrapped in guard.
 */
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/scene.hpp"

#include "host/kit/gameUiMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/view.hpp"

namespace drillGround::crossReward {

void CrossRewardScene::create() { rewardView = makeView<RewardView>(view(), this); }

// load comes before updateRedPoint because it rebuilds the tabs with their dots off.
void CrossRewardScene::willShow() {
    model->request_enterCrossReward({guard([this] {
        rewardView->load(model->cache);
        updateRedPoint();
    })});
}

void CrossRewardScene::goBack() { convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND); }

void CrossRewardScene::updateRedPoint() {
    rewardView->updateRedPoint(model->isPersonRedPoint(), model->isRankRedPoint(), model->isAchievementRedPoint());
}

// setData runs first and the listener last, so a listener that redraws from the view's cache
// already sees the claim marked.
Fn<void(const Awards&)> CrossRewardScene::claimed(Fn<void()> listener, bool isRedPointChanged) {
    return guard([this, listener, isRedPointChanged](const Awards& rewards) {
        rewardView->setData(model->cache);
        congratulate(rewards);
        if (isRedPointChanged) updateRedPoint();
        func::tryCall(listener);
    });
}

void CrossRewardScene::congratulate(const Awards& rewards) {
    gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
}

void CrossRewardScene::getRankReward(Fn<void()> listener) {
    model->request_getRankReward({claimed(std::move(listener))});
}

void CrossRewardScene::getAchievementReward(bool isOneKey, Count id, int type, Fn<void()> listener) {
    model->request_getAchievementReward(isOneKey, id, type, {claimed(std::move(listener))});
}

void CrossRewardScene::getPersonReward(Fn<void()> listener) {
    model->request_getPersonReward({claimed(std::move(listener))});
}

// Passes false because the view's own listener asks for updateRedPoint once it has cleared its
// inner tab's dot.
void CrossRewardScene::receiveUnionReward(int getType, Fn<void()> funcCallBack) {
    model->request_receiveUnionReward(getType, {claimed(std::move(funcCallBack), false)});
}

void CrossRewardScene::getHybridAchievementReward(std::optional<Count> maxProgress,
                                                  Fn<void(const gameUiMod::ScoreAchievement&)> funcCallBack) {
    // Does not refresh the red dots: updateRedPoint carries no flag for the score tab, so the
    // view's callback sets that dot from the updated record.
    model->requestGetHybridAchievementReward(
        maxProgress, {guard([this, funcCallBack](const Awards& rewards, const gameUiMod::ScoreAchievement& updated) {
            rewardView->setData(model->cache);
            congratulate(rewards);
            func::tryCall(funcCallBack, updated);
        })});
}

}
