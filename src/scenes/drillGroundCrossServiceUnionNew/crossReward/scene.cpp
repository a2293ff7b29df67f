#include "scenes/drillGroundCrossServiceUnionNew/crossReward/scene.hpp"

#include "host/kit/gameUiMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/view.hpp"

namespace drillGround::crossReward {

void CrossRewardScene::create() { rewardView = makeView<RewardView>(view(), this, model); }

void CrossRewardScene::willShow() {
    model->request_enterCrossReward(guard([this] {
        rewardView->load();
        updateRedPoint();
    }));
}

void CrossRewardScene::goBack() { convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND); }

void CrossRewardScene::updateRedPoint() {
    rewardView->updateRedPoint(model->isPersonRedPoint(), model->isRankRedPoint(), model->isAchievementRedPoint());
}

void CrossRewardScene::congratulate(const Awards& rewards) {
    gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
}

void CrossRewardScene::getRankReward(Fn<void()> listener) {
    model->request_getRankReward(guard([this, listener](const Awards& rewards) {
        congratulate(rewards);
        updateRedPoint();
        func::tryCall(listener);
    }));
}

void CrossRewardScene::getAchievementReward(bool isOneKey, Count id, int type, Fn<void()> listener) {
    model->request_getAchievementReward(isOneKey, id, type, guard([this, listener](const Awards& rewards) {
                                            congratulate(rewards);
                                            updateRedPoint();
                                            func::tryCall(listener);
                                        }));
}

void CrossRewardScene::getPersonReward(Fn<void()> listener) {
    model->request_getPersonReward(guard([this, listener](const Awards& rewards) {
        congratulate(rewards);
        updateRedPoint();
        func::tryCall(listener);
    }));
}

void CrossRewardScene::receiveUnionReward(int getType, Fn<void()> funcCallBack) {
    model->request_receiveUnionReward(getType, guard([this, getType, funcCallBack](const Awards& rewards) {
                                          // The page that was claimed is claimed for good.
                                          if (auto& newUnion = model->cache.newUnion) {
                                              if (getType == unionRewardMod::personalGetType)
                                                  newUnion->person.personState = unionRewardMod::claimed;
                                              else if (newUnion->unionRewards)
                                                  newUnion->unionRewards->unionState = unionRewardMod::claimed;
                                          }
                                          congratulate(rewards);
                                          func::tryCall(funcCallBack);
                                      }));
}

void CrossRewardScene::getHybridAchievementReward(std::optional<Count> maxProgress,
                                                  Fn<void(const gameUiMod::ScoreAchievement&)> funcCallBack) {
    model->requestGetHybridAchievementReward(
        maxProgress, guard([this, funcCallBack](const Awards& rewards, const gameUiMod::ScoreAchievement& updated) {
            congratulate(rewards);
            func::tryCall(funcCallBack, updated);
        }));
}

}
