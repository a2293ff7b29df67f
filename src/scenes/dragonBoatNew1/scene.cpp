/*
 * Joins the race model to its screens. The game and reward screens are built only once their
 * request has succeeded, while the shop opens at once.
 */
#include "scenes/dragonBoatNew1/scene.hpp"

#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/dragonBoatNew1/views/awardsView.hpp"
#include "scenes/dragonBoatNew1/views/gameView.hpp"
#include "scenes/dragonBoatNew1/views/mainView.hpp"
#include "scenes/dragonBoatNew1/views/shopView.hpp"

namespace dragonBoatNew1 {

void RaceScene::create() {
    // Every visit starts from a fresh model: the cool-downs go with it.
    race = std::make_shared<Model>();
    mainView = makeView<MainView>(view(), this);
    // The hub is made before the request goes out because the continuation fills it; after a
    // failed Enter, load() is not called.
    race->requireEnterAty(false, {guard([this] { mainView->load(); })});
}

void RaceScene::willShow() { musicMod::playMusic("dragon", "dragonOpen"); }

void RaceScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_WELFARE);
    view().removeChildren();
}

void RaceScene::enterGame() {
    race->requireEnterGame({guard([this] { makeView<GameView>(view(), this); })});
}

void RaceScene::updateMainInfo() {
    // The hub is empty until create() has run, so an earlier update does nothing.
    if (mainView) mainView->updateView();
}

void RaceScene::enterShop(Fn<void()> refreshFunc) { makeView<ShopView>(view(), this, std::move(refreshFunc)); }

void RaceScene::enterActivityAwards(Fn<void()> updateHover) {
    race->requireEnterReward({guard(
        [this, updateHover](const RewardData& data) { makeView<AwardsView>(view(), this, data, updateHover); })});
}

}
