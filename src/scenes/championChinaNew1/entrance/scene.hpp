// The contest hub, opened by its scene id.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/entrance/view.hpp"

namespace championChinaNew1::entrance {

// Holds the model and serves as the view's Action, so the buttons that leave the hub end in a
// method here; the view knows the scene only as its delegate.
class EntranceScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void goMap() override;
    void goRank() override;
    void goReward() override;
    void goShop() override;
    void goAchievement() override;
    bool achievementIsShowRedPoint() override;

private:
    void enter();

    std::shared_ptr<Model> model;
    Ref<EntranceView> mainView;
};

}
