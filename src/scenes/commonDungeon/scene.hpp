// One screen for several daily boss dungeons, each described by its configuration entry.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/commonDungeon/action.hpp"

namespace commonDungeon {

// Declares the scene that owns the model and serves the views as their Action. The model's pointer
// is fixed for the scene's life while its fields change, so views sharing it see each update. The
// main view is only named here, its definition being needed in the source file alone.
class MainView;

class DungeonScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void goRank() override;
    void goFight(Fn<void(const FightResult&)> listener) override;
    void goAward(Fn<void()> refreshRedListener) override;
    void award(int awardType, Count progress, Fn<void(const Awards&)> onSuccess) override;
    void oneKeyAward(int awardType, Fn<void(const Awards&)> onSuccess) override;
    void setAchievementRed(int achievementRed) override;

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    Json configDetail;
    Ref<MainView> mainView;
};

}
