/*
 * Runs the occupation screen of one tripod by joining its model, its view and two repeating
 * timers. Once an enter request succeeds, the view builds its panels, the poll starts to refresh
 * the model and then the view, and the count-down to the start begins. A failed enter leaves the
 * screen. Actions from the view come back here and go on to the model as requests.
 */
#include "scenes/championChinaNew1/pvp/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"
#include "scenes/frame/polls.hpp"

namespace championChinaNew1::pvp {
namespace {

constexpr Millis startTick = 1000;

}

void PvpScene::create() {
    tripodId = params<TripodParams>().tripodId;
    model = std::make_shared<Model>(tripodId);
    mainView = makeView<PvpView>(view(), this, tripodId);
    enter();
}

void PvpScene::destroy() {
    // The poll and the count-down both read the model in their callbacks, so they stop before it
    // is released.
    stopLoopRequest();
    tmrStartPvp.cancel();
    if (mainView) mainView->destroy();
    model.reset();
    component::unload();
}

void PvpScene::enter() {
    model->request_enter({guard([this] {
                              mainView->load();
                              loopEnter();
                              startPvpTimer();
                          }),
                          guard([this] { goBack(); })});
}

void PvpScene::loopEnter() {
    stopLoopRequest();
    if (model->getEnterData().occupyState == SETTLEMENT) return;
    // The interval is read once, here, so a changed one counts only when the loop is started
    // again. Each tick tests for settlement anew, since that state can arrive while the loop runs.
    tmrLoop.start(view(), model->getEnterData().requestInterval, [this] {
        if (model->getEnterData().occupyState == SETTLEMENT) return stopLoopRequest();
        model->request_loopEnter(tmrLoop.turn<>([this] {
            mainView->update();
            return Poll::rest;
        }));
    });
}

void PvpScene::stopLoopRequest() { tmrLoop.stop(); }

void PvpScene::startPvpTimer() {
    tmrStartPvp.cancel();
    if (model->getStartPvpCd() == 0) return;
    // The end is fixed once and each tick subtracts the clock from it, so late ticks add no drift:
    // 30 left at stamp 1000 gives 1030, and a tick at 1012 stores 18. A tick past the end stores a
    // negative number, hence the test for zero or less.
    const UnixStamp end = timeMod::getTime() + model->getStartPvpCd();
    tmrStartPvp = timer::every(view(), startTick, [this, end] {
        model->setStartPvpCd(end - timeMod::getTime());
        mainView->updateStartPvpCd();
        if (model->getStartPvpCd() <= 0) tmrStartPvp.cancel();
    });
}

void PvpScene::goBack() { sceneManager::gotoScene(std::string(mapPath)); }

void PvpScene::enterRank() {
    sceneManager::gotoScene(std::string(damageRankPath), {.params = TripodParams{.tripodId = tripodId}});
}

void PvpScene::request_occupy() {
    model->request_occupy({guard([this] {
        // The second enter only updates the view: the panels already stand, and the running poll
        // is left as it is.
        model->request_enter({guard([this] { mainView->update(); }), guard([this] { goBack(); })});
    })});
}

void PvpScene::request_dispatch(int ministerId, Fn<void()> onSuccess) {
    model->request_dispatch(ministerId, {guard([onSuccess] { func::tryCall(onSuccess); })});
}

void PvpScene::request_oneKey_dispatch(int dispatchType, Fn<void()> onSuccess) {
    model->request_oneKey_dispatch(dispatchType, {guard([onSuccess] { func::tryCall(onSuccess); })});
}

void PvpScene::request_revive(int ministerId, Fn<void()> onSuccess) {
    model->request_revive(ministerId, {guard([onSuccess] { func::tryCall(onSuccess); })});
}

void PvpScene::request_useBaGuaMirror(Fn<void(std::optional<Count>)> onSuccess) {
    model->request_useBaGuaMirror(
        {guard([onSuccess](std::optional<Count> protectCd) { func::tryCall(onSuccess, protectCd); })});
}

}
