// The expedition's activity rewards.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/crossBattle/views/activityAward/action.hpp"

namespace crossBattle::activityAward {

class ActivityAwardView;

class ActivityAwardScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void getAreaAward(Fn<void(const Claimed&)> onClaimed) override;
    void personAchieve(Fn<void(const std::vector<Achievement>&)> reload) override;
    void getPersonAchieve(int id, Count progress, Fn<void(const Claimed&)> onClaimed) override;
    void rankAward(Fn<void(const RankAward&)> reload) override;
    void getRankAward(Fn<void(const Claimed&)> onClaimed) override;
    void oneKeyGetAward(Fn<void(const Claimed&)> onSucess) override;

private:
    // Runs once, at the end of create(); it is not part of Action, so the view cannot ask for it.
    void allAreaAward();
    Fn<void()> leave();

    // Path of the scene to return to; while it is empty, goBack() uses the hub.
    std::string from;
    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Set in create() before the first request, whose reply calls load() through it.
    Ref<ActivityAwardView> awardView;
};

}
