/*
 * Runs the hub: it enters the event, hands the reply to the view, and then keeps a clock and a
 * poll going. The clock redraws the view from the model twice a second, and the poll enters again
 * as the stage runs out, so a new stage reaches the screen through the next tick. Claims and
 * pop-ups go through the model, and their replies are shown over the scene.
 */
#include "scenes/catastrophe/main/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUiMod.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/catastrophe/main/rankView.hpp"
#include "scenes/catastrophe/main/rewardView.hpp"
#include "scenes/catastrophe/main/view.hpp"

namespace catastrophe {
namespace {

constexpr Count askBelow = 2;  ///< seconds left at which the clock asks for the next stage

}

void HubScene::create() {
    model = std::make_shared<Model>();
    // The view has to exist before the request goes out, since the reply is loaded into it.
    mainView = makeView<MainView>(view(), this);
    enter();
    musicMod::playMusic("catastrophe", "bgm");
}

void HubScene::destroy() {
    // Both call back into this scene, so both end with it.
    clock.cancel();
    stagePoll.stop();
}

void HubScene::enter() {
    model->request_enter({.onSuccess = guard([this] {
                              // The board is filled first, so that the opening card leaves a
                              // finished hub behind. The timer comes last and reads the stage's
                              // length from the same reply.
                              mainView->load(model->activeData);
                              if (model->activeData->isFirstEnter) playOpeningAnimation();
                              createTimer();
                          }),
                          .onFail = guard([this] { goBack(); })});
}

void HubScene::playOpeningAnimation() { mainView->playOpeningAnimation(model->activeData->columnInfo); }

void HubScene::createTimer() {
    clock.cancel();
    // The reply gives a length, the clock needs a moment: 600 seconds left at 1000 make a stamp of
    // 1600. It must be set before the first tick, which reads it.
    model->targetStamp = timeMod::getTime() + model->activeData->disNextStageTime;
    clock = timer::every(*this, clockPeriod, [this] { tick(); });
    // Without this call the time line would stay empty for the first half second.
    tick();
    stagePoll.start(
        *this, [this] { askNextStage(); }, Poll::First::atOnce);
}

void HubScene::tick() {
    const auto [caption, left, timeText] = model->getCurStateAndDisNextStateTime();
    mainView->updateTime(caption, timeText);
    mainView->updateView(*model->activeData);
}

void HubScene::askNextStage() {
    // With 2 seconds or more left nothing is sent; at 1, 0 or below the entry is asked again.
    if (std::get<1>(model->getCurStateAndDisNextStateTime()) >= askBelow) return;
    // Whatever the outcome, a silent refusal too, the clock may ask again; after a refusal's pop-up, once it is read.
    model->request_enter(stagePoll.turn<>(
        [this] {
            // Counted anew from the reply, or the old stamp would have the poll ask on without
            // end.
            model->targetStamp = timeMod::getTime() + model->activeData->disNextStageTime;
            // Publicity with no time left has no stage after it, so clock and poll both stop. In
            // any other stage the poll goes on.
            if (!(model->targetStamp > timeMod::getTime()) && model->activeData->activityState == publicity) {
                clock.cancel();
                stagePoll.stop();
                // It stops on the stage that it has just learnt.
                tick();
            }
            return Poll::again;
        },
        [] { return Poll::again; }));
}

void HubScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_WAR, HostParams{{{"tabId", 2}}});
}

void HubScene::enterRank() {
    model->request_enterRank(
        {.onSuccess = guard([this](const RankRecord& record) { makeView<RankView>(view(), record); })});
}

void HubScene::enterReward() {
    model->request_enterReward({.onSuccess = guard([this](const RewardRecord& reply) {
                                    // The reply is constant, so the listener is added to a copy.
                                    RewardRecord record = reply;
                                    // Holding the model instead of the scene keeps it alive until
                                    // the entry has ended. That entry also renews `activeData`,
                                    // from which the ticks take the red point.
                                    record.closeListener = [keptAlive = model](Fn<void()> remove) {
                                        // The view closes at the entry's end, whatever its outcome.
                                        keptAlive->request_enter({.onEnd = remove});
                                    };
                                    makeView<RewardView>(view(), Delegate<RewardAction>(this), record);
                                })});
}

void HubScene::goBuyAndFight() {
    if (model->activeData->activityState != activityFight) return void(func::prompt("未处于活动期"));
    sceneManager::gotoScene(fightPath, {.params = FightParams{model->activeData}});
}

// Makes the success handler that the three claims share: the pop-up with the awards opens first,
// then the caller may change its buttons.
Fn<void(const Awards&)> HubScene::showClaimed(Fn<void()> funcCallBack) {
    return guard([this, funcCallBack](const Awards& rewards) {
        gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
        func::tryCall(funcCallBack);
    });
}

void HubScene::getProgressReward(Count id, Fn<void()> funcCallBack) {
    model->request_getProgressReward(id, {.onSuccess = showClaimed(funcCallBack)});
}

void HubScene::getReward(Fn<void()> funcCallBack) {
    model->request_getReward({.onSuccess = showClaimed(funcCallBack)});
}

void HubScene::getAchievementReward(int id, Fn<void()> funcCallBack) {
    model->request_getAchievementReward(id, {.onSuccess = showClaimed(funcCallBack)});
}

}
