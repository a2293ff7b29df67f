/*
 * Runs the race's screens inside an overlay: `create` makes a model and sends the Enter, whose
 * success builds the main view, and the delegate methods then open the game, shop and awards on
 * top of it. Requests pass through the shared `race` model, and `opener` holds the callbacks of
 * whoever opened the overlay. Hiding it clears the view, replaces the model and wakes the scene
 * beneath.
 */
#include "scenes/dragonBoat_New/view.hpp"

#include "engine/core/timer.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/params/resumable.hpp"
#include "scenes/dragonBoatNew1/views/awardsView.hpp"
#include "scenes/dragonBoatNew1/views/gameView.hpp"
#include "scenes/dragonBoatNew1/views/mainView.hpp"
#include "scenes/dragonBoatNew1/views/shopView.hpp"
#include "scenes/dragonBoat_New/model.hpp"

namespace dragonBoat_New {
namespace {

void hideOverlay() {
    musicMod::stopMusic(true);
    sceneManager::hideOverlay();
}

}

OverlayScene::OverlayScene() : RaceActions(std::make_shared<Model>()) {}

void OverlayScene::create() {
    // Each opening starts with a fresh model; the settings and cool-downs stay in the store.
    race = std::make_shared<Model>();
    musicMod::playMusic("dragon", "dragonOpen");
    opener = params<CommonParams>();
    race->requireEnterAty(false, {.onSuccess = guard([this] { createPreCenterView(); }),
                                  // Nothing is drawn without the Enter, so the player could not close it otherwise.
                                  .onFail = guard([] { hideOverlay(); })});
}

void OverlayScene::createPreCenterView() {
    gLoad.remove();
    gLoad = display::newGroup(view());
    // `updateMainInfo` rebuilds the hub while other views may be open, so the new group goes
    // behind them.
    gLoad.toBack();
    mainView = makeView<dragonBoatNew1::MainView>(gLoad, this);
    mainView->load();
}

void OverlayScene::willHide() {
    // The timer handles are copied out before the children are removed, so that cancelling them
    // below does not depend on the main view still being there.
    std::vector<Timer> timers = mainView ? mainView->tDragonTmr : std::vector<Timer>{};
    view().removeChildren();
    race = std::make_shared<Model>();
    for (const Timer& timer : timers) timer.cancel();
    if (auto* beneath = parent<ResumableScene>()) beneath->resume();
}

void OverlayScene::goBack() {
    func::tryCall(opener.changeBtnStatus);
    timer::after(*this, 1, [] { hideOverlay(); });
}

void OverlayScene::enterGame() {
    race->requireEnterGame({guard([this] { createGameView(); })});
}

void OverlayScene::createGameView() { makeView<dragonBoatNew1::GameView>(view(), this); }

void OverlayScene::updateMainInfo() { createPreCenterView(); }

void OverlayScene::enterShop(Fn<void()> refreshFunc) {
    makeView<dragonBoatNew1::ShopView>(view(), this, std::move(refreshFunc));
}

void OverlayScene::goldSpent() { func::tryCall(opener.updateGoldNumFunc); }

void OverlayScene::enterActivityAwards(Fn<void()> updateHover) {
    race->requireEnterReward({guard([this, updateHover](const dragonBoatNew1::RewardData& data) {
        makeView<dragonBoatNew1::AwardsView>(view(), this, data, updateHover);
    })});
}

void OverlayScene::buyTools(int itemIndex, Fn<void()> funcCallBack) {
    // The cast is unchecked. It holds because each place in this class that sets `race` makes the
    // overlay's `Model`; putting another kind of model there would break it.
    std::static_pointer_cast<Model>(race)->requireByTools(itemIndex, {std::move(funcCallBack)});
}

}
