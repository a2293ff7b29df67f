/*
 * Runs a turn of the lighting game: it checks a tap against the board's state and power, sends the
 * request through the model and plays the result on the board view. The views call back into this
 * scene as their delegate, so taps, panels and the ends of some animations all arrive here. By the
 * time playback starts the model holds the final power and score, and the animation works up to
 * them from the values in the result. `isPlayingEffect` keeps most requests out during playback.
 * It is cleared at the end of a playback without a passed map, and otherwise by `newView`.
 */
#include "scenes/dragonVeinLocal/game/scene.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "scenes/advertisingBenefits/component.hpp"
#include "scenes/dragonVeinLocal/animation.hpp"
#include "scenes/dragonVeinLocal/game/recordView.hpp"
#include "scenes/dragonVeinLocal/game/view.hpp"
#include "scenes/dragonVeinLocal/views/rankView.hpp"
#include "scenes/dragonVeinTeam/main/rankView.hpp"

namespace dragonVeinLocal {
namespace {

constexpr int balls = 10;
constexpr Millis ballFlight = 300, ballSpacing = 30, afterRight = 300, oneKeyStep = 80, beforePass = 200;
// Offsets from the lit point, negative being upwards. They are handed to `createReturnPower` for
// single and one-key lighting.
constexpr double returnAboveSingle = -70, returnAboveOneKey = -10;
const char* const ballColours[] = {"red", "blue", "green"};

// Answers count from 1 and the array from 0, so 1 gives "red" and 3 gives "green"; a number
// outside 1 to 3 gives "yellow" instead of reading past the array.
const char* ballColour(int answer) { return answer >= 1 && answer <= 3 ? ballColours[answer - 1] : "yellow"; }

}

void LightingScene::create() {
    // The reply is read where the hub left it: a long one is not copied for the reading.
    static const Json none;
    const DragonVeinBody* given = params().find<DragonVeinBody>();
    // `none` is a named static so that both arms refer to existing objects; a temporary in its
    // place would make the conditional produce a copy of the body.
    model->init(given ? given->body : none);
    newView();
}

void LightingScene::goBack() { convertMod::gotoScene(model->variant.hub); }

Group LightingScene::showTempBg() {
    const Group background = boardView->createTempBg(view());
    background.toBack();
    return background;
}

void LightingScene::newView() {
    // The flag is cleared before the check on the view, and this is where a passed map's hold on
    // input ends, since `endPlayback` leaves it set in that case.
    isPlayingEffect = false;
    if (!view()) return;
    boardView.remove();
    boardView = makeView<BoardView>(view(), this);
}

// ---- Lighting

void LightingScene::lighting(int answer) {
    if (isPlayingEffect) return;
    // Power equal to the cost is enough: with 10 left one more lighting is allowed.
    if (model->power < BoardModel::getSkillPower()) return func::prompt("真龙之力不足"), void();
    model->request_lighting(answer, {guard([this](const LightingResult& result) {
                                // The flag goes up with the result and not with the request, so a
                                // request that brings no result leaves no flag to reset.
                                isPlayingEffect = true;
                                playSingle(result, 0);
                            })});
}

void LightingScene::strategyLighting() {
    if (isPlayingEffect) return;
    if (model->curStrategy == 0) return func::prompt("未选择策略"), void();
    // All points of the map, lit or not.
    const Count needed = static_cast<Count>(model->map.tactic.size()) * BoardModel::getSkillPower();
    if (model->power < needed) return func::prompt("真龙之力不足" + text::cat(needed) + ",不可使用一键点脉"), void();
    model->request_strategyLighting({guard([this](const LightingResult& result) {
        isPlayingEffect = true;
        playOneKey(result);
    })});
}

// Plays the entry at `next` and then calls itself for the one after, through `goOn`, until the
// list is used up. Each path has to reach `goOn` or `endPlayback`, or the flag would stay set and
// the board would take no more taps.
void LightingScene::playSingle(const LightingResult& result, std::size_t next) {
    if (next >= result.lightingResult.size()) return endPlayback(result, false);
    const LitPoint entry = result.lightingResult[next];
    const auto goOn = guard([this, result, next] { playSingle(result, next + 1); });
    const Object button = boardView->getBtnLighting(entry.answer);
    const Object point = boardView->getPointList(entry.index);
    // An entry whose button or point is not on the board is skipped without animation, and the
    // chain continues.
    if (!button || !point) return goOn();
    const bool isRight = entry.answer == entry.solution;
    musicMod::playMusic("dragonVein", isRight ? "right" : "wrong");
    const Group board = boardView.root();
    // `curPower` already includes the power given back, so a right answer first shows the cost
    // alone. From 100 the bar goes to 95 - 5 = 90 as the balls leave, and to 95 when they land.
    boardView->updatePowerProgress(200, entry.curPower - (isRight ? BoardModel::getWrongReturnPower() : 0),
                                   model->maxPower);
    boardView->updateTopInfo(entry.curScore);
    animation::showFlyBalls(
        {.num = balls,
         .path = ballColour(entry.answer),
         .startXY = board.contentToLocal(button.localToContent()),
         .endXY = board.contentToLocal(point.localToContent()),
         .parent = board,
         .onComplete = guard([this, entry, isRight, goOn] {
             const auto lightUp = [this, entry] {
                 // The point takes the colour of the solution, not of the answer given, so a wrong
                 // answer also ends with the right colour.
                 boardView->updateDragonVeinOnePoint(entry.index, entry.solution);
                 if (const Object point = boardView->getPointList(entry.index)) {
                     const Point at = boardView.root().contentToLocal(point.localToContent());
                     boardView.root().insert(
                         animation::showItemFlyEffect({.rewards = entry.rewards, .x = at.x, .y = at.y - 40}));
                 }
             };
             if (!isRight) {
                 // After a wrong answer the point is lit when the wrong-answer effect ends, and
                 // the next entry follows at once. A right answer lights it straight away and
                 // waits `afterRight` instead.
                 return boardView->showAnswerWrongEffect(entry.index, entry.answer, [lightUp, goOn] {
                     lightUp();
                     goOn();
                 });
             }
             lightUp();
             boardView->createReturnPower(entry.index, returnAboveSingle);
             boardView->updatePowerProgress(200, entry.curPower, model->maxPower);
             timer::after(view(), afterRight, goOn);
         }),
         .time = ballFlight,
         .spaceTime = ballSpacing});
}

void LightingScene::playOneKey(const LightingResult& result) {
    const std::vector<LitPoint>& entries = result.lightingResult;
    Count rights = 0;
    for (const LitPoint& entry : entries) rights += entry.answer == entry.solution ? 1 : 0;
    // `model->power` is the final figure, so what the right answers returned is taken off for now.
    // With 200 power, 20 points lit and 12 right, the model holds 60 and the bar first shows 60 -
    // 12 * 5 = 0; `endPlayback` then raises it to 60.
    boardView->updatePowerProgress(200, model->power - rights * BoardModel::getWrongReturnPower(), model->maxPower);
    const auto end = guard([this, result] {
        for (const LitPoint& entry : result.lightingResult) {
            if (entry.answer == entry.solution) boardView->createReturnPower(entry.index, returnAboveOneKey);
        }
        endPlayback(result, true);
    });
    // Only the entries that exist are lit: a reply may light none.
    if (entries.empty()) return end();
    boardView->updateDragonVeinOnePoint(entries.front().index, entries.front().solution);
    // The first point is lit without waiting. A single entry ends here, because the timer below
    // would otherwise be started with a count of 0.
    if (entries.size() == 1) return end();
    // Index of the next entry to light, shared between ticks. Five entries mean four ticks, 80 ms
    // apart; the fourth lights index 4, brings the counter to 5 and runs `end`.
    auto lit = std::make_shared<std::size_t>(1);
    timer::every(view(), oneKeyStep,
                 [this, result, lit, end] {
                     const LitPoint& entry = result.lightingResult[*lit];
                     boardView->updateDragonVeinOnePoint(entry.index, entry.solution);
                     if (++*lit == result.lightingResult.size()) end();
                 },
                 {.count = static_cast<int>(entries.size() - 1)});
}

void LightingScene::endPlayback(const LightingResult& result, bool isOneKey) {
    // Both displays are set from the model, which also makes up for entries that were skipped in
    // playback.
    boardView->updatePowerProgress(200, model->power, model->maxPower);
    boardView->updateTopInfo(model->myScore);
    // Without a passed map there is no pass sequence.
    if (!result.isNext) {
        // Input opens again here only when no map was passed; otherwise the pass sequence still
        // has to run on this board.
        isPlayingEffect = false;
        return;
    }
    const auto pass =
        guard([this, result, isOneKey] { boardView->showAnswerRightEffectNextRound(result.passRewards, isOneKey); });
    if (isOneKey)
        timer::after(view(), beforePass, pass);
    else
        pass();
}

void LightingScene::showNextRoundRewardView(bool isOneKey, const Awards& passRewards) {
    // Both reward views share this continuation, so closing either one starts the door effect.
    const auto onClose = guard([this] { boardView->nextRoundOpenDoorEffect(); });
    if (isOneKey) {
        musicMod::playMusic("common", "upgrade");
        boardView->createStrategyLightingRewardsView(model->getStrategyLightingItemList(), passRewards, onClose);
    } else {
        boardView->createNextRoundRewardView(passRewards, onClose);
    }
}

// ---- Panels

void LightingScene::showSelectStrategyView() {
    if (isPlayingEffect) return;
    boardView->createSelectStrategyView(model->curStrategy);
}

void LightingScene::selectStrategy(int strategy, Fn<void()> onSuccess) {
    if (isPlayingEffect) return;
    model->request_selectStrategy(strategy, {guard([this, onSuccess] {
                                      // The board is refreshed first; `onSuccess` then moves the
                                      // tick in the strategies box.
                                      boardView->updateStrategy();
                                      func::tryCall(onSuccess);
                                  })});
}

void LightingScene::rewardsPreview() {
    if (isPlayingEffect) return;
    model->request_rewardsPreview(
        {guard([this](const RewardsPreview& preview) { boardView->createRewardsPreviewView(preview); })});
}

void LightingScene::enterRank() {
    if (isPlayingEffect) return;
    if (model->variant.isTeam) {
        return model->request_enterTeamRank({guard(
            [this](const dragonVeinTeam::RankRecord& record) { makeView<dragonVeinTeam::RankView>(view(), record); })});
    }
    model->request_enterRank({guard([this](const RankRecord& person) { makeView<RankView>(view(), person); })});
}

void LightingScene::rewardHistory(std::optional<Count> pageIndex, Fn<void()> onSuccess) {
    if (isPlayingEffect) return;
    model->request_rewardHistory(pageIndex, {guard([this, pageIndex, onSuccess] {
                                     func::tryCall(onSuccess);
                                     // Without a page the request comes from opening the record,
                                     // so the view is made once the model holds the rows. With a
                                     // page it comes from a record view already open, which adds
                                     // the rows itself in `onSuccess`.
                                     if (!pageIndex) makeView<RecordView>(view(), this);
                                 })});
}

void LightingScene::watchVideo() {
    if (!model->advertisingGift) return;
    advertisingBenefits::createAdRewardsDetail(
        {.advertisingGift = model->advertisingGift,
         .activityId = model->variant.adActivity,
         .onSuccess = [model = model, board = Ref<BoardView>(boardView)](const Awards& rewards) {
             // A list without a tuple adds no power.
             if (rewards.empty()) return;
             // The count of the first award is taken as the power gained; further entries are not
             // added.
             model->addPower(rewards.front().count());
             if (board) board->updatePowerProgress(0, model->power, model->maxPower);
         }});
}

}
