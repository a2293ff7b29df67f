// The race scene: it joins the race model to the hub, and opens the game, shop and reward screens over it.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/dragonBoatNew1/model.hpp"
#include "scenes/dragonBoatNew1/raceActions.hpp"

namespace dragonBoatNew1 {

class MainView;

class RaceScene : public SceneBase, public RaceActions {
public:
    RaceScene() : RaceActions(std::make_shared<Model>()) {}

    void create() override;
    void willShow() override;
    void didShow() override { willShow(); }

    void goBack() override;
    void enterGame() override;
    void updateMainInfo() override;
    void enterShop(Fn<void()> refreshFunc) override;
    void goldSpent() override {}
    void enterActivityAwards(Fn<void()> updateHover) override;

private:
    Ref<MainView> mainView;
};

}
