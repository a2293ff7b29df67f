/*
 * Runs the matching screen by turning the model's state into a view and the timers that go with
 * it. updateView is the centre: it notes the state in shownState, stops the poll and the
 * countdown, and restarts what the new state needs. Presses arrive from the view through Action
 * and become model requests; joining or leaving a team leads back to updateView, and playing alone
 * leads into the game. Poll answers call updateView too when they bring a state other than
 * shownState.
 */
#include "scenes/desertDungeon/gobiTheme/match/scene.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/baseLogic.hpp"
#include "store/guide.hpp"
#include "store/role.hpp"

namespace desertDungeon::gobiMatch {
namespace {
constexpr Millis countdownTick = 500;
}

void MatchScene::create() {
    model->init(hostFields(params()));
    matchView = makeView<MatchView>(view(), this);
}

void MatchScene::willShow() {
    // Showing the scene again neither rebuilds the list nor restarts the poll.
    if (isShown) return;
    isShown = true;
    matchView->init(model->matchingDiffInfo);
    updateView();
    bossKillRewardsView();
}

void MatchScene::bossKillRewardsView() {
    // The flag suppresses one showing: it is cleared and saved here, so it does not hold back the
    // next rewards.
    const Json& guide = gConfigure::tGuide();
    // The team game showed these rewards in its own pass view.
    if (guide.isObject() && mappings::readFlag(guide["isOpenedGobiPassView"])) return model->saveOpenViewData(false);
    if (!model->bossKillRewards.empty()) matchView->createBossKillRewardsView(model->bossKillRewards);
}

void MatchScene::destroy() {
    stopRefreshEnterTimer();
    countdownTimer.cancel();
    SceneBase::destroy();
}

bool MatchScene::dayEnded() {
    if (!model->isDayEnded()) return false;
    matchView->createTimeEndView();
    return true;
}

void MatchScene::updateView() {
    shownState = model->matchingState;
    stopRefreshEnterTimer();
    countdownTimer.cancel();
    switch (shownState) {
        case matching:
            matchView->createMatchingView();
            startRefreshEnterTimer();
            break;
        case waiting:
            matchView->createWaitingTeamView(model->matchingTeamData);
            startRefreshEnterTimer();
            createCountDownTimer();
            break;
        case complete:
            matchView->createTeamCompleteView(model->matchingTeamData);
            // A team of one gets no countdown; the player is asked whether to go in alone. With
            // two or more, the poll rests until updateCountDown finds the time used up.
            if (model->matchingTeamData.size() > 1) {
                createCountDownTimer();
            } else {
                matchView->createCheckSingleGameDialog();
            }
            break;
        default: matchView->removeAllView(); break;
    }
}

void MatchScene::startRefreshEnterTimer() {
    isRefreshing.start(view(), [this] { onRefreshEnter(); });
}

void MatchScene::stopRefreshEnterTimer() { isRefreshing.stop(); }

void MatchScene::onRefreshEnter() {
    if (dayEnded()) return;
    // A refusal or no answer asks again.
    model->requestUpdate(isRefreshing.turn<UpdateResult>(
        [this](const UpdateResult& result) { return handleUpdate(result); }, [] { return Poll::again; }));
}

Poll::Next MatchScene::handleUpdate(const UpdateResult& result) {
    // Stage 3, or none: the chain ends, and the list takes touches again.
    if (!result.gameStage || *result.gameStage == 3) {
        matchView->removeAllView();
        return Poll::rest;
    }
    if (*result.gameStage == 1) {
        // The model already holds the answer here. updateView starts the poll itself if the new
        // state needs it, so this turn does not ask again.
        if (model->matchingState != shownState) {
            updateView();
            return Poll::rest;
        }
        if (shownState == waiting) matchView->updateTeamList(model->matchingTeamData);
        return Poll::again;
    }
    if (*result.gameStage == 2) enterGame(result.gameData);
    return Poll::rest;
}

void MatchScene::createCountDownTimer() {
    countdownTimer.cancel();
    countdownTimer = timer::every(view(), countdownTick, [this] { updateCountDown(); });
    // Must follow the assignment: updateCountDown cancels countdownTimer when the start time has
    // already passed, and if run earlier it would cancel the old timer and leave the new one
    // ticking.
    updateCountDown();
}

void MatchScene::updateCountDown() {
    const UnixStamp now = timeMod::getTime();
    if (shownState == waiting) matchView->updateWaitingTeamCd(model->matchingEndStamp - now);
    if (shownState == complete) {
        // With the start at 1030 and now at 1031, left is -1 and the view is given 0.
        const Count left = model->startGameStamp - now;
        matchView->updateTeamCompleteCd(std::max<Count>(0, left));
        if (left <= 0 && model->matchingTeamData.size() > 1) {
            // Without the cancel, each further tick would start the poll again. The poll is what
            // learns of stage 2, whose answer leads into the game.
            countdownTimer.cancel();
            startRefreshEnterTimer();
        }
    }
}

void MatchScene::enterGame(const Json& gameData) {
    stopRefreshEnterTimer();
    sceneManager::gotoScene(desertTeamGamePath, {.params = HostParams{gameData}});
}

void MatchScene::goBack() { convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON); }

void MatchScene::enterActivityAwardView() {
    model->requestEnterActivityAward(
        {guard([this](const ActivityAwardData& data) { matchView->createActivityAwardView(data); })});
}

void MatchScene::matchingTeam(Difficulty data) {
    if (dayEnded()) return;
    if (gConfigure::kingLv() < data.needKingLv)
        return void(func::prompt(text::cat("君王等级不足", data.needKingLv, "级")));
    // At 1 of 1 the press is refused here, before a request is sent.
    if (data.challenge >= data.maxChallenge) return void(func::prompt("今日已经挑战过该场"));
    model->requestMatchingTeam(data.diffId, {guard([this] { updateView(); })});
}

void MatchScene::exitTeam() {
    if (dayEnded()) return;
    // Success leaves the model idle, so updateView clears the views and starts no timer.
    model->requestExitTeam({guard([this] { updateView(); })});
}

void MatchScene::singleGame() {
    if (dayEnded()) return;
    model->requestSingleGame({guard([this](const Json& gameData) { enterGame(gameData); })});
}

}
