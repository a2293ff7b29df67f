// The walks: a random move, the directional dial, a directional move, and the one-key run that repeats it.
#include "lib/func/prompt.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/9YearSilkroad/main/scene.hpp"

namespace silkRoad {

// Runs the three kinds of walk. Each one tests the activity's state, sends a find-path request,
// applies the red point and roll counts from the reply, and has the board walk the returned cells;
// the random move spins the dial before it walks. On landing, afterWalk books the path and the
// rewards, and the controls come back through finalTurntableEffectCallBack. A failed request
// restores the controls through restoreAfterFailure. The one-key run keeps its state and step in
// the model and repeats until it is stopped, the props run out, the activity is not open or a
// request fails.
bool SilkRoadScene::passesStateGuard() {
    if (model->state == notStarted) return func::prompt("活动未开始"), false;
    if (model->state == ended) return func::prompt("活动已结束"), false;
    return true;
}

// A prop without a recorded number counts as 0, so any positive cost then refuses the roll.
Count SilkRoadScene::ownedCount(const AwardTuple& prop) const {
    return propMod::getPropNumber(prop.smallType).value_or(0);
}

void SilkRoadScene::move() {
    if (!passesStateGuard()) return;
    // Tested before the request, so a roll that can't be paid sends nothing: with a costUnit of 2
    // and 1 prop held, the player gets the prompt alone.
    if (ownedCount(model->roleInfo.costProp) < model->roleInfo.costUnit) {
        func::prompt("圣上当前无寻路司南");
        return;
    }
    model->request_findPath(randomMove, {},
                            {guard([this](const MoveResult& result) {
                                 setRewardRedPoint(result.rewardRedPoint);
                                 updateRollCounts();
                                 // The dial needs the number of steps, which the model derives
                                 // from the path; the walk waits for the dial to stop, so it
                                 // doesn't give the result away early.
                                 board->playTurntable(model->getSteps(result.gridIndexList), guard([this, result] {
                                                          if (!board->hasWalker()) return;
                                                          board->playerMove(result.gridIndexList, guard([this, result] {
                                                                                afterWalk(result.gridIndexList,
                                                                                          result.rewards);
                                                                                finalTurntableEffectCallBack();
                                                                                board->showBottom(true);
                                                                            }));
                                                      }));
                             }),
                             guard([this] { restoreAfterFailure(false); })});
}

// The held props are compared with the cost here, before the dial opens; directionalMove itself
// tests just the activity's state.
void SilkRoadScene::showDirectionalTurntable() {
    if (!board) return;
    if (!passesStateGuard()) return;
    if (ownedCount(model->roleInfo.directionalProp) < model->roleInfo.costUnit) {
        func::prompt("圣上当前无定向寻路司南");
        return;
    }
    board->createDirectionalTurntable();
}

void SilkRoadScene::directionalMove(Count step) {
    if (!passesStateGuard()) return;
    // Put up before the request, so the screen is already covered while the reply is pending.
    // Landing and failure both take it off.
    board->createMaskLayer();
    // The qualifier is needed: inside this class the plain name would find the member function
    // instead of the move type.
    model->request_findPath(silkRoad::directionalMove, step,
                            {guard([this](const MoveResult& result) {
                                 setRewardRedPoint(result.rewardRedPoint);
                                 updateRollCounts();
                                 if (!board->hasWalker()) return;
                                 board->playerMove(result.gridIndexList, guard([this, result] {
                                                       afterWalk(result.gridIndexList, result.rewards);
                                                       board->isCantTouch = false;
                                                       finalTurntableEffectCallBack();
                                                       board->showHistoricalList(true);
                                                       board->showBottom(true);
                                                   }));
                             }),
                             guard([this] { restoreAfterFailure(true); })});
}

// Puts back the controls that a successful landing would have restored. The history strip is shown
// again just for directional walks, as on their landing.
void SilkRoadScene::restoreAfterFailure(bool isDirectional) {
    board->cleanMaskLayer();
    board->isCantTouch = false;
    board->controlFindPathDisplay(true);
    if (isDirectional) board->showHistoricalList(true);
    board->showBottom(true);
}

// Trims the model by the walked path first, then shows the gains. The tips list all rewards, but
// the strip leaves out those of the integral prop's small type: from that prop and one other, two
// tips appear and one icon is added.
void SilkRoadScene::afterWalk(const std::vector<Count>& path, const Awards& rewards) {
    model->trimAfterWalk(path);
    if (!rewards.empty()) board->createGetGridRewards(rewards);
    if (!board->hasHistoricalList()) return;
    Awards listed;
    for (const AwardTuple& award : rewards) {
        if (award.smallType != model->roleInfo.integralProp.smallType) listed.push_back(award);
    }
    // If the filter leaves nothing, addProps gets an empty list and returns at once.
    board->addProps(listed);
}

void SilkRoadScene::finalTurntableEffectCallBack() {
    if (!board) return;
    board->cleanMaskLayer();
    board->controlFindPathDisplay(true);
}

void SilkRoadScene::stopOneKeyMove() {
    model->setOnekeyState(0);
    model->setOneKeyStep(0);
    if (board) board->controlStopDisplay(false);
}

// The step goes into the model because later passes start from callbacks and read it from there,
// not from an argument.
void SilkRoadScene::oneKeyDirectionalMove(Count step) {
    model->setOnekeyState(1);
    model->setOneKeyStep(step);
    if (!passesStateGuard()) return;
    board->createMaskLayer();
    oneKeyPass();
}

void SilkRoadScene::oneKeyPass() {
    if (!board) return;
    // Captures this without a guard because it is called only within this pass, before the
    // function returns.
    const auto endRun = [this] {
        board->isCantTouch = false;
        board->showBottom(true);
        finalTurntableEffectCallBack();
    };
    // Repeats the state test instead of using passesStateGuard, since a run that is already going
    // must also take off its mask and clear its flags. The activity can end between two passes.
    if (model->state == notStarted || model->state == ended) {
        endRun();
        stopOneKeyMove();
        func::prompt(model->state == notStarted ? "活动未开始" : "活动已结束");
        return;
    }
    // Comes before the test of the stop state, so a run stopped during the walk that used the last
    // prop still ends with this prompt.
    if (model->roleInfo.directionalProp.count() == 0) {
        stopOneKeyMove();
        endRun();
        func::prompt("圣上当前无定向寻路司南");
        return;
    }
    // Reached after stopOneKeyMove was called during a walk; the flags are already cleared, so the
    // controls are all that is left to restore.
    if (model->getOneKeyState() == 0) {
        endRun();
        return;
    }
    model->request_findPath(silkRoad::directionalMove, model->getOneKeyStep(),
                            {guard([this](const MoveResult& result) {
                                 setRewardRedPoint(result.rewardRedPoint);
                                 updateRollCounts();
                                 if (!board->hasWalker()) return;
                                 board->playerMove(result.gridIndexList, guard([this, result] {
                                                       afterWalk(result.gridIndexList, result.rewards);
                                                       board->showHistoricalList(true);
                                                       oneKeyPass();
                                                   }));
                             }),
                             guard([this] {
                                 // A failure ends the run instead of trying again, so the player
                                 // has to start a new one.
                                 restoreAfterFailure(true);
                                 stopOneKeyMove();
                             })});
}

}
