/*
 * Runs the contest hub: it builds the model and the view, requests the record and passes it to the
 * view when the reply comes. The view's buttons come back here as Action calls, which open the
 * other screens by path. Going back to the war scene stops the music, while the ways into the
 * contest leave it alone.
 */
#include "scenes/championChinaNew1/entrance/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"

namespace championChinaNew1::entrance {

void EntranceScene::create() {
    model = std::make_shared<Model>();
    mainView = makeView<EntranceView>(view(), this);
    // Comes after the view is made, because the reply is loaded straight into mainView.
    enter();
    // Back from another screen of the contest, the track is still the newest and goes on playing.
    musicMod::playMusic("championChina", "bgm");
}

void EntranceScene::enter() {
    // A failed request leaves nothing to draw, so the hub closes through goBack.
    model->request_enter({guard([this](const EnterData& data) { mainView->load(data); }), guard([this] { goBack(); })});
}

void EntranceScene::destroy() {
    model.reset();
    component::unload();
}

void EntranceScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_WAR, HostParams{{{"tabId", 2}}});
}

void EntranceScene::goMap() { sceneManager::gotoScene(std::string(mapPath)); }

void EntranceScene::goRank() {
    sceneManager::gotoScene(std::string(championshipRankPath), {.params = RankParams{.goType = 1}});
}

void EntranceScene::goReward() { sceneManager::gotoScene(std::string(rewardPath)); }
void EntranceScene::goShop() { sceneManager::gotoScene(std::string(shopPath)); }
void EntranceScene::goAchievement() { sceneManager::gotoScene(std::string(achievementPath)); }

// destroy resets the model, so a late question gets false.
bool EntranceScene::achievementIsShowRedPoint() { return model && model->achievementIsShowRedPoint(); }

}
