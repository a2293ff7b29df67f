// The ranking-race scene: above its background it shows the empty frame, the list of races, or one race.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/wholeRun/action.hpp"

namespace wholeRun {

class RaceScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void showList() override;
    void enterRace(int position) override;
    void changeStatus(int kind, RaceStatus status) override;
    void claim(int kind, Fn<void(const Claim&)> onSuccess) override;
    void showRanking(int kind) override;

private:
    void show(Group next);

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Group mainView;
};

}
