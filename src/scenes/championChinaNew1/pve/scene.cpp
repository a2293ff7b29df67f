/*
 * Runs the exploration screen by joining the model's requests to the views. Creation builds the
 * views and asks for the enter record; the main view is loaded and the timers start when that
 * succeeds, since they read the record. From then on a poll refreshes the areas, a one-second tick
 * counts down to the next recovered point, and a separate check asks the server when the count
 * runs out. The player's actions go to the model, and their success comes back as updates of the
 * main view or a fight played over it.
 */
#include "scenes/championChinaNew1/pve/scene.hpp"

#include <memory>

#include "engine/scene/sceneManager.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"
#include "scenes/frame/polls.hpp"

namespace championChinaNew1::pve {
void PveScene::create() {
    tripodId = params<TripodParams>().tripodId;
    model = std::make_shared<Model>(tripodId);
    hasGonePvp = false;
    // The fight view is made after the main view so that it lies on top of it.
    mainView = makeView<PveView>(view(), this, tripodId);
    fightEvent = makeView<FightEvent>(view());
    enter();
}

void PveScene::destroy() {
    // The timers are stopped before the model is released, because their ticks use it without a
    // check.
    stopLoopRequest();
    tmrCountDown.cancel();
    recoverPoll.stop();
    model.reset();
    component::unload();
}

void PveScene::enter() {
    model->request_enter({guard([this] {
        mainView->load();
        loopEnter();
        createCountDown();
    })});
}

void PveScene::loopEnter() {
    stopLoopRequest();
    // The interval comes from the enter record, so this has to run after a successful enter. The
    // poll is an overlapping one, so a new request may leave before the last is answered; the
    // model drops replies that come out of order.
    tmrLoop.start(view(), model->getEnterData().requestInterval, [this] {
        model->request_loopEnter(tmrLoop.turn<>([this] {
            mainView->update();
            return Poll::rest;
        }));
    });
}

void PveScene::stopLoopRequest() { tmrLoop.stop(); }

void PveScene::createCountDown() {
    // The count's end is asked about on a tick of its own, one check at a time: a reply without `Body` leaves the
    // count at zero, and the next tick asks again. It ticks before the count, so that it asks a tick after the count
    // came to zero.
    recoverPoll.start(view(), [this] { checkRecover(); });
    tmrCountDown.cancel();
    tmrCountDown = timer::every(view(), recoverTick, [this] {
        if (!model->getIsCanCountDown()) return;
        // Stops at zero and never goes below, which checkRecover relies on, as it tests for
        // exactly 0.
        if (model->getNextRecoverCd() > 0) model->setNextRecoverCd(model->getNextRecoverCd() - 1);
        mainView->updateRecoverPoints();
        mainView->updateExploreRecoverPoints();
    });
}

void PveScene::checkRecover() {
    // Passes only for a count that has run out. A successful check sets a new count or clears the
    // flag, and either one ends the asking.
    if (!model->getIsCanCountDown() || model->getNextRecoverCd() != 0) return;
    model->request_CheckExplore(recoverPoll.turn<>([] { return Poll::rest; }, [] { return Poll::rest; }), {});
}

void PveScene::goBack() { sceneManager::gotoScene(std::string(mapPath)); }

void PveScene::goPvp() {
    // The flag is set in the same step as it is read, so repeated taps change the scene once.
    if (std::exchange(hasGonePvp, true)) return;
    sceneManager::gotoScene(std::string(pvpPath), {.params = TripodParams{.tripodId = tripodId}});
}

void PveScene::request_explore(int areaType, std::vector<Widget<myWidget::Button>> targetList, Fn<void()> onSuccess) {
    // The buttons are freed at the end of an exploration that brought none: a refusal, a quiet one too, or a reply
    // without `Body`. One that came frees them by the region's update.
    const auto isExplored = std::make_shared<bool>(false);
    // The flag is held through a shared pointer because both callbacks outlive this function; a
    // plain bool would be copied, and this lambda would never see the success.
    const auto release = [targetList, isExplored] {
        if (*isExplored) return;
        for (const auto& button : targetList)
            if (button) button->setIsGray(false, true);
    };
    model->request_explore(areaType,
                           {guard([this, onSuccess, isExplored](const ExploreOutcome& exploreOutcome) {
                                *isExplored = true;
                                mainView->updateMyInfo();
                                mainView->updateRegionInfo();
                                if (exploreOutcome.eventType == ORDINARY || exploreOutcome.eventType == ELITE) {
                                    // The blood display waits until the result view is closed,
                                    // though the model already holds the end value.
                                    fightEvent->play(exploreOutcome, guard([this] { mainView->updateMyBlood(); }));
                                } else {
                                    mainView->createEventAwardBox(exploreOutcome);
                                }
                                // Runs as soon as the playback has started, not when the fight is
                                // over.
                                func::tryCall(onSuccess);
                            }),
                            {},
                            release});
}

void PveScene::request_BuyExplore(int buyNums, Fn<void()> onSuccess, bool isNoTip) {
    model->request_BuyExplore(buyNums, {guard([this, onSuccess, isNoTip] {
                                  // isNoTip leaves out the message alone; the views are refreshed
                                  // either way.
                                  if (!isNoTip) func::prompt("购买成功！");
                                  mainView->updateMyInfo();
                                  mainView->updateRecoverPoints();
                                  mainView->updateExploreRecoverPoints();
                                  func::tryCall(onSuccess);
                              })});
}

void PveScene::request_BuyTreatment(int buyNums) {
    model->request_BuyTreatment(buyNums, {guard([this] {
                                    musicMod::playMusic("loulanLandmark", "heal");
                                    func::prompt("治疗成功！");
                                    mainView->updateMyInfo();
                                })});
}

}
