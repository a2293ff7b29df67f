// The contest's rewards, opened from the hub by path.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/reward/view.hpp"

namespace championChinaNew1::reward {

// Acts as the view's Action. model() lends a read-only pointer that is null before create() and
// after destroy(), so a caller has to test it.
class RewardScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void request_getAward(int getType, int tripodId) override;
    const Model* model() override { return rewards.get(); }

private:
    std::shared_ptr<Model> rewards;
    Ref<RewardView> mainView;
};

}
