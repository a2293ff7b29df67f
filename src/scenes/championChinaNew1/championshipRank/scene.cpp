/*
 * Connects the rankings model to the view: requests from the view go to the model, and closing
 * leads back to the hub or the map. create makes the model before the view loads, because loading
 * opens a tab, and building that tab sends a request.
 */
#include "scenes/championChinaNew1/championshipRank/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"

namespace championChinaNew1::championshipRank {

void ChampionshipRankScene::create() {
    ranks = std::make_shared<Model>();
    const RankParams given = params<RankParams>();
    goType = given.goType;
    mainView = makeView<RankView>(view(), this, given.showTabId);
    mainView->load();
}

void ChampionshipRankScene::destroy() {
    // From here model() returns null, which the view's callbacks test for.
    ranks.reset();
    component::unload();
}

void ChampionshipRankScene::goBack() {
    if (goType == 1) {
        convertMod::gotoScene(Scene::SCENE_NEW_CHAMPION_CHINA);
    } else {
        sceneManager::gotoScene(std::string(mapPath));
    }
}

void ChampionshipRankScene::request_EnterRank(Fn<void()> onSuccess) {
    // A failed request leaves the scene through goBack.
    ranks->request_EnterRank({std::move(onSuccess), guard([this] { goBack(); })});
}

void ChampionshipRankScene::request_EnterPVPRank(int tripodId, Fn<void()> onSuccess) {
    ranks->request_EnterPVPRank(tripodId, {std::move(onSuccess), guard([this] { goBack(); })});
}

}
