/*
 * Runs the lucky pool's scene: it fills the model, builds the view over it, and keeps a clock and
 * a poll going. Requests from the view arrive through the Action methods and go on to the model,
 * and the boxes are redrawn once a reply has changed the record. Between replies the tick redraws
 * the clocks and the team rows from the record at hand.
 */
#include "scenes/doubleAppraisal/luckPool/scene.hpp"

#include "engine/core/timer.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/doubleAppraisal/luckPool/view.hpp"

namespace doubleAppraisal::luckPool {
namespace {

constexpr Millis tickTime = 500;

}

void PoolScene::create() {
    // The model must be filled first, since the view's constructor draws the map, the teams and
    // the prize from it.
    model->init(params<DoubleAppraisalBody>().body);
    poolView = makeView<PoolView>(view(), this, *model);
    updateStamp = timeMod::getTime();
    timer::every(view(), tickTime, [this] { tick(); });
    tick();
    updatePoll.start(view(), [this] { update(); });
    // An ended pool shows its result at once, credits nothing and is never polled.
    showResultView(false);
}

void PoolScene::goBack() { convertMod::gotoScene(Scene::SCENE_DOUBLEAPPRAISAL); }

void PoolScene::tick() { poolView->updateCdTime(model->endStamp, model->luckPoolData); }

void PoolScene::update() {
    // Steps come every 500 ms, but one within the same stamp as the last end is dropped.
    if (!updateStamp || !(timeMod::getTime() > *updateStamp)) return;
    Outcome<bool> turn = updatePoll.turn<bool>([this](bool isGetFinalBigReward) {
        if (model->luckPoolData.isEnd) {
            showResultView(isGetFinalBigReward);
            return Poll::rest;
        }
        poolView->updateBoxList(model->luckPoolData.boxList);
        poolView->updateRoundCdTime(model->luckPoolData);
        return Poll::again;
    });
    // The next asks a server second after this one's end, whatever its outcome, until a reply has ended the pool.
    turn.onEnd = inTurn(std::move(turn.onEnd), guard([this] { updateStamp = timeMod::getTime(); }));
    model->request_updateLuckPool(true, turn);
}

void PoolScene::selectLuckBox(int posX, int posY) {
    model->request_selectLuckBox(posX, posY, {guard([this] { poolView->updateBoxList(model->luckPoolData.boxList); })});
}

void PoolScene::showResultView(bool isGetFinalBigReward) {
    if (!model->luckPoolData.isEnd) return;
    updatePoll.stop();
    const auto result = guard([this] { poolView->createResultView(model->luckPoolData.finalBigRewardTeam); });
    // A winner sees the congratulation first, and its mask listener then opens the result;
    // everyone else gets the result directly.
    if (!isGetFinalBigReward) return result();
    gameUiMod::createCongratulationView(
        {.parent = view(), .label = {"终极大奖"}, .tAward = {model->finalBigReward}, .maskListener = result});
}

}
