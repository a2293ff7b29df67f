// The contest's achievements, opened from the hub by path.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/achievement/view.hpp"

namespace championChinaNew1::achievement {

// Serves the view as its Action, so the view sends claims and reads data through this scene.
class AchievementScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void requset_getAchievementReward(int id, Ref<EntryCard> target, int showType, int day) override;
    const Model* model() override { return achievements.get(); }

private:
    void requset_enter();

    // Lives from create to destroy; model() is null outside that span.
    std::shared_ptr<Model> achievements;
    Ref<AchievementView> mainView;
};

}
