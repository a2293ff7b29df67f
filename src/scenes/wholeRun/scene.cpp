/*
 * Moves the player between the empty frame, the list of races and a single race, and carries out
 * the actions that those views delegate to it. One main view is held at a time, and show replaces
 * it. The statuses are requested before the list is first built, so the list finds them in the
 * store.
 */
#include "scenes/wholeRun/scene.hpp"

#include <utility>

#include "host/kit/imgMod.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/wholeRun/detailView.hpp"
#include "scenes/wholeRun/frame.hpp"
#include "scenes/wholeRun/listView.hpp"
#include "scenes/wholeRun/rankingView.hpp"
#include "store/viewState.hpp"

namespace wholeRun {

void RaceScene::create() {
    imgMod::newBackdrop(view(), backgroundPath);
    show(newFrame(view(), plainTitle, [this] { goBack(); }));
    // Without a listed race nothing is requested and the empty frame stays, with its way back.
    if (listedRaces().empty()) return void(func::prompt("暂无活动"));
    model->request_statuses({.onSuccess = guard([this] { showList(); })});
}

void RaceScene::goBack() {
    const std::optional<int> cameFrom = gConfigure::lastThroneRoomOrMainMapSceneId();
    convertMod::gotoScene(cameFrom ? static_cast<Scene>(*cameFrom) : Scene::SCENE_MAIN_CITY);
}

void RaceScene::showList() { show(makeView<ListView>(view(), this).root()); }

void RaceScene::enterRace(int position) {
    const Race race = valueOr(gConfigure::wholeRun(), position);
    // The race may have closed while the list was on screen, so it is checked again on entry.
    if (isListed(race)) return show(makeView<DetailView>(view(), this, race, position).root());
    func::prompt("该活动已关闭！");
    goBack();
}

void RaceScene::changeStatus(int kind, RaceStatus status) { updateStatus(kind, status); }

void RaceScene::claim(int kind, Fn<void(const Claim&)> onSuccess) {
    model->request_claim(kind, {.onSuccess = onSuccess});
}

void RaceScene::showRanking(int kind) {
    // The ranking is added above the main view without replacing it, so the race is still there
    // when the ranking closes. The local `show` hides the member function of that name.
    const auto show = guard([this, kind](const Ranking& ranking) { addRankingView(view(), kind, ranking); });
    model->request_ranking(kind, {.onSuccess = show});
}

// The new view is already recorded when the old one is removed.
void RaceScene::show(Group next) { std::exchange(mainView, next).remove(); }

}
