#include "scenes/doubleAppraisal/luckPool/scene.hpp"

#include "engine/core/timer.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/doubleAppraisal/luckPool/view.hpp"

namespace doubleAppraisal::luckPool {
namespace {

constexpr Millis tickTime = 500;

}

void PoolScene::create() {
    model->init(params<DoubleAppraisalBody>().body);
    poolView = makeView<PoolView>(view(), this, *model);
    updateStamp = timeMod::getTime();
    // An ended pool shows its result at once, credits nothing and is never polled.
    showResultView(false);
    timer::every(view(), tickTime, [this] { tick(); });
    tick();
}

void PoolScene::goBack() { convertMod::gotoScene(Scene::SCENE_DOUBLEAPPRAISAL); }

void PoolScene::tick() {
    poolView->updateCdTime(model->endStamp, model->luckPoolData);
    // Nothing is asked while an error waits to be read, as on the hub.
    if (updateStamp && isUpdateBack && timeMod::getTime() > *updateStamp && !dataNetMod::isErrorViewShown()) update();
}

void PoolScene::update() {
    isUpdateBack = false;
    // The gate reopens at the poll's end, whatever its outcome, until a reply has ended the pool.
    model->request_updateLuckPool(true, {.onSuccess = guard([this](bool isGetFinalBigReward) {
                                             if (model->luckPoolData.isEnd) return showResultView(isGetFinalBigReward);
                                             poolView->updateBoxList(model->luckPoolData.boxList);
                                             poolView->updateRoundCdTime(model->luckPoolData);
                                         }),
                                         .onEnd = guard([this] {
                                             isUpdateBack = !model->luckPoolData.isEnd;
                                             updateStamp = timeMod::getTime();
                                         })});
}

void PoolScene::selectLuckBox(int posX, int posY) {
    model->request_selectLuckBox(posX, posY, {guard([this] { poolView->updateBoxList(model->luckPoolData.boxList); })});
}

void PoolScene::showResultView(bool isGetFinalBigReward) {
    if (!model->luckPoolData.isEnd) return;
    isUpdateBack = false;
    const auto result = guard([this] { poolView->createResultView(model->luckPoolData.finalBigRewardTeam); });
    if (!isGetFinalBigReward) return result();
    gameUiMod::createCongratulationView(
        {.parent = view(), .label = {"终极大奖"}, .tAward = {model->finalBigReward}, .maskListener = result});
}

}
