/*
 * Opens the award screen and passes its view's wishes on to the model. create() reads the path to
 * return to, makes the view and then asks for the overview, whose reply is loaded into that view,
 * so the view has to exist first. The loads and the one-key claim hand over a success callback
 * alone. The three single claims also pass leave() as the outcome's second callback, which takes
 * the player back.
 */
#include "scenes/crossBattle/views/activityAward/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "scenes/crossBattle/views/activityAward/activityAwardView.hpp"

namespace crossBattle::activityAward {

void ActivityAwardScene::create() {
    from = params<CrossBattleFromParams>().from;
    awardView = makeView<ActivityAwardView>(view(), this);
    allAreaAward();
}

void ActivityAwardScene::allAreaAward() {
    model->request_allAreaAward({guard([this](const Overview& overview) { awardView->load(overview); }), {}});
}

Fn<void()> ActivityAwardScene::leave() {
    return guard([this] { goBack(); });
}

void ActivityAwardScene::goBack() {
    // An empty `from` falls back to the hub, and a path that is not registered leaves the player
    // on this screen.
    const std::string path = from.empty() ? std::string(crossBattleHubPath) : from;
    if (sceneManager::isRegistered(path)) sceneManager::gotoScene(path);
}

void ActivityAwardScene::getAreaAward(Fn<void(const Claimed&)> onClaimed) {
    model->request_getAreaAward({std::move(onClaimed), leave()});
}

void ActivityAwardScene::personAchieve(Fn<void(const std::vector<Achievement>&)> reload) {
    model->request_personAchieve({std::move(reload), {}});
}

void ActivityAwardScene::getPersonAchieve(int id, Count progress, Fn<void(const Claimed&)> onClaimed) {
    model->request_getPersonAchieve(id, progress, {std::move(onClaimed), leave()});
}

void ActivityAwardScene::rankAward(Fn<void(const RankAward&)> reload) {
    model->request_rankAward({std::move(reload), {}});
}

void ActivityAwardScene::getRankAward(Fn<void(const Claimed&)> onClaimed) {
    model->request_getRankAward({std::move(onClaimed), leave()});
}

void ActivityAwardScene::oneKeyGetAward(Fn<void(const Claimed&)> onSucess) {
    model->request_oneKeyGetAward({std::move(onSucess), {}});
}

}
