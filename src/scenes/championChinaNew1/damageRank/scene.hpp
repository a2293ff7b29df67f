// One tripod's damage ranking, opened by path from its occupation screen; closing returns there.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/damageRank/view.hpp"

namespace championChinaNew1::damageRank {

class DamageRankScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void request_enterDamageAchievement(Fn<void()> onSuccess) override;
    void requset_getAchievementReward(int id, Ref<achievement::EntryCard> target) override;
    const Model* model() override { return ranks.get(); }

private:
    int tripodId = 0;
    std::shared_ptr<Model> ranks;
    Ref<DamageRankView> mainView;
};

}
