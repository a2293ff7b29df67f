// The older race, as an overlay above the welfare hub: the race's own screens over the numeric model. It draws
// nothing until the first Enter has been handled, and leaves by hiding itself.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/dragonBoatNew1/raceActions.hpp"

namespace dragonBoatNew1 {
class MainView;
}

namespace dragonBoat_New {

class OverlayScene : public SceneBase, public dragonBoatNew1::RaceActions {
public:
    OverlayScene();

    void create() override;
    void willHide() override;

    void goBack() override;
    void enterGame() override;
    void updateMainInfo() override;
    void enterShop(Fn<void()> refreshFunc) override;
    void goldSpent() override;
    void enterActivityAwards(Fn<void()> updateHover) override;
    /// By the overlay model's own name for it.
    void buyTools(int itemIndex, Fn<void()> funcCallBack) override;

private:
    /// The hub, built afresh after each race.
    void createPreCenterView();
    void createGameView();

    CommonParams opener;
    Group gLoad;
    Ref<dragonBoatNew1::MainView> mainView;
};

}
