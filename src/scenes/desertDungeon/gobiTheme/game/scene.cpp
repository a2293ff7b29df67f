/*
 * Runs the team board: it draws the model's record, passes the player's moves on as requests and
 * follows the mates' progress with a poll. `create` fills the model and builds the view,
 * `willShow` draws the first map, and `updateMap` starts the poll on every map drawn. When a poll
 * brings another map, polling stops, the transition plays on the old board and `updateMap` takes
 * over the new one. `clientCurMapIndex` is the map on screen and may lag behind the model's; moves
 * are sent for the map on screen. A fallen boss leads to the pass view or to the wait box, from
 * which a new run is built in the same scene.
 */
#include "scenes/desertDungeon/gobiTheme/game/scene.hpp"

#include <memory>

#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/propMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/autoScriptManager.hpp"
#include "scenes/desertDungeon/main/model.hpp"

namespace desertDungeon::gobiGame {
namespace {
constexpr Millis countdownTick = 500, eliteViewLife = 500;
constexpr auto eliteDone = "精英怪已击杀，等待进入下一层";

bool isNewContent() { return logicMod::getKgState("desertNewContent") == 1; }
autoScript::AutoLoot& tAutoLoot() { return autoScript::tAutoLoot(); }
}

// The model is filled before the view is made. The event dialogs reach the scene through the
// delegate set last, once the view they stand in exists.
void GameScene::create() {
    autoScript::unload();
    const Json& fields = hostFields(params());
    model->isObserve = fields["isObserve"].integer() == 1 ? 1 : 0;
    // The hub passes its room; without one the chat bar gets an empty room.
    model->roomId = fields.has("roomId") ? fields["roomId"] : Json("");
    model->init(fields);
    isTreasureGame = mappings::readFlag(fields["isShowAutoLoot"]);
    gameView = makeView<GameView>(view(), this);
    eventHandle::setDelegate(Delegate<eventHandle::EventActions>(this), gameView.get(), gameView->root, view());
}

// May be called again when the scene comes back to the front; the flag keeps buttons, timers and
// poll from being set up twice.
void GameScene::willShow() {
    if (isShown) return;
    isShown = true;
    gameView->load(model->teamDataList, model->mapDiff, model->matchingTeamId, model->roomId);
    const Group panel = gameView->panel();
    // The buttons are for players of a treasure game, not for watchers, and the continue-map
    // button is for the captain alone.
    if (isNewContent() && model->isObserve != 1 && isTreasureGame) {
        const bool isCaptain = model->getMyIsCaptain();
        if (isCaptain) {
            btnContinueMap = createButtonContinueMap(panel, guard([this] { openContinueMapOptions(); }),
                                                     guard([this] { openContinueMapSuspend(); }));
            btnContinueMap->root.at(70, screenH() - 200);
            const int isEnable = model->continueMapInfo ? model->continueMapInfo->isEnable : 0;
            btnContinueMap->updateButton(isEnable);
        }
        // Both callbacks open the same box; `createScriptBox` itself looks whether automatic play
        // is running.
        btnAutoLoot =
            createButtonAutoLoot(panel, guard([this] { createScriptBox(); }), guard([this] { createScriptBox(); }));
        // Beside the captain's button at x 180, or in its place at x 70 for the others.
        btnAutoLoot->root.at(isCaptain ? 180 : 70, screenH() - 200);
    }
    if (isNewContent()) {
        tipStrip = displayAutoLootContinueMapTip(panel);
        tipStrip->root.at(screenMW(), screenH() - 280);
        updateAutoLootTip();
        updateContinueMapTip();
    }
    lastMapIndex = model->gameData.mapData.curMapIndex;
    // Also starts the poll, so the view must have been loaded by now.
    updateMap(true);
    createCountDownTimer();
    observeUi();
}

// Timers go first, so that none fires into a view being taken down; the base class comes last
// because the timers and dialogs hang on its view.
void GameScene::destroy() {
    refreshEnterTimer.stop();
    countDownTimer.cancel();
    tmrAutoLoot.cancel();
    if (tipStrip) tipStrip->destroy();
    eventHandle::destroy();
    autoScript::unload();
    SceneBase::destroy();
}

// Makes the model's map the one on screen. `init` marks the first drawing of a run, for which no
// boss dialog is shown.
void GameScene::updateMap(bool init) {
    const baseLogic::MapData& map = model->gameData.mapData;
    // From here on moves are sent for this map. Between a poll that brings the next map and this
    // line, the model's index is ahead of it.
    clientCurMapIndex = map.curMapIndex;
    // Whenever a map is drawn, the poll and the observer compare with it.
    lastMapIndex = map.curMapIndex;
    // Without this the next poll would compare its boss with that of the map just left.
    model->oldBossData = map.bossData;
    startRefreshEnterTimer();
    updateTopInfo();
    gameView->updateMap(map, model->teamDataList);
    if (!init && map.bossData && model->bossPlot) gameView->createBossPlotView(*model->bossPlot);
    // The boss map has neither a chest nor a cell to move the view to, hence both tests on
    // `bossData`.
    gameView->setChestVisible(!map.bossData);
    if (!map.bossData) gameView->moveToGridVisualAngle(model->getMyOriginPos());
}

void GameScene::updateTopInfo() {
    gameView->updateTopInfo(model->gameData.mapData, model->killEliteMonster, model->allEliteMonster);
}

void GameScene::updateTeamList(bool init) { gameView->updateTeamList(model->teamDataList, init); }

void GameScene::updateAllGrid(std::optional<Pos> curPos, bool isUpdateCurPos) {
    gameView->updateAllGrid(model->gameData.mapData, curPos, isUpdateCurPos);
}

// Closes the board for cells, events and healing until the next map is drawn: at 5 of 5 elites
// nothing more can be opened.
bool GameScene::isAllElitesKilled() const { return model->killEliteMonster >= model->allEliteMonster; }

// ---- The poll

void GameScene::startRefreshEnterTimer() {
    refreshEnterTimer.start(view(), [this] { onRefreshEnter(); });
}

void GameScene::stopRefreshEnterTimer() { refreshEnterTimer.stop(); }

// Each turn sends one request, and the value returned by `handleUpdate` decides whether another
// follows.
void GameScene::onRefreshEnter() {
    // A refusal or no answer asks again.
    model->requestUpdate(refreshEnterTimer.turn<UpdateResult>(
        [this](const UpdateResult& result) { return handleUpdate(result); }, [] { return Poll::again; }));
}

// `Poll::again` keeps polling; `Poll::rest` ends it until `updateMap` starts it anew. The model
// has already applied the reply, so this just compares and draws.
Poll::Next GameScene::handleUpdate(const UpdateResult& result) {
    // No stage means no game to follow. A watcher's replies are exempt here and below, since they
    // count as a running game whatever their stage.
    if (!result.gameStage && model->isObserve != 1) return Poll::rest;
    // Stage 1 sends the player to the match scene, with `matchingData` as its parameters.
    if (result.gameStage == 1 && model->isObserve != 1) {
        stopRefreshEnterTimer();
        sceneManager::gotoScene(desertMatchPath, {.params = HostParams{result.matchingData}});
        return Poll::rest;
    }
    if (result.gameStage == 2 || model->isObserve == 1) {
        const baseLogic::MapData& map = model->gameData.mapData;
        // The drawn map is at index 2 and the model now at 3, say. The cells are not redrawn here,
        // as the old board must stay up until the transition has played.
        if (lastMapIndex && *lastMapIndex != map.curMapIndex) {
            stopRefreshEnterTimer();
            // Two layers of optional: the outer tells whether a poll is remembered at all, the
            // inner whether that map had a boss.
            const bool hadBoss = model->oldBossData && model->oldBossData->has_value();
            // For a watcher, a boss map giving way to one without a boss means that the team
            // finished its run. The pass flow opens without rewards, as there are none for a
            // watcher.
            if (model->isObserve == 1 && hadBoss && !map.bossData) {
                createPassViewNew({});
                return Poll::rest;
            }
            lastMapIndex = map.curMapIndex;
            createNextMapView();
            return Poll::rest;
        }
        updateAllGrid(std::nullopt, true);
        updateTopInfo();
        updateTeamList(false);
        updateBossBloodFromModel();
        suspendContinueMap();
        updateButtonState();
        updatePlayerPos();
        // Comes after the redraw, so the watcher sees the last state before being taken out.
        if (model->isObserve == 1 && model->isDisband == 1) {
            func::prompt("副本已结束，自动退出观战");
            goBack();
            return Poll::rest;
        }
        // Stored last: the next poll needs the boss of this one to tell whether a boss map has
        // ended.
        model->oldBossData = model->gameData.mapData.bossData;
        return Poll::again;
    }
    model->oldBossData = model->gameData.mapData.bossData;
    return Poll::rest;
}

// Cancels an earlier timer first, because a new run calls this again. The closing `tick` fills the
// display at once and not half a second later.
void GameScene::createCountDownTimer() {
    countDownTimer.cancel();
    const auto tick = [this] {
        // A treasure game has no closing time to count down to; it shows the zero stamp and never
        // opens the time-end view.
        if (isTreasureGame) return gameView->updateCountDown(UnixStamp{0});
        gameView->updateCountDown(model->endGameStamp);
        // A stamp of 0 means that no end is set. Without the first test it would lie in the past
        // and end the game at once.
        if (model->endGameStamp > UnixStamp{0} && model->endGameStamp < timeMod::getTime())
            gameView->createTimeEndView();
    };
    countDownTimer = timer::every(view(), countdownTick, tick);
    tick();
}

// ---- The board

void GameScene::openGrid(Pos pos) {
    if (model->isObserve == 1) return;
    if (isAllElitesKilled()) return void(func::prompt(eliteDone));
    // The index on screen is 0-based and the command counts from 1: map index 0 is sent as 1.
    model->requestOpenGrid(pos, clientCurMapIndex + 1, {guard([this, pos](const OpenResult& result) {
                               updateAllGrid(std::nullopt, true);
                               // An event that stays is drawn with the cells. One that is already
                               // gone has to be shown from the reply, since the cell's record may
                               // no longer hold it.
                               if (!result.isGridEventDisappear) return;
                               if (grid::Grid* opened = gameView->cell(pos))
                                   opened->createEvent(result.gridEventData, true);
                               updateTeamList(false);
                           })});
}

// Checks what can be known locally before asking the server. Without `args.pos` the boss is meant,
// and the cell tests are skipped.
void GameScene::checkEvent(CheckEventArgs args) {
    if (model->isObserve == 1) return;
    if (isAllElitesKilled()) return void(func::prompt(eliteDone));
    const bool isKillBoss = !args.pos;
    std::optional<double> monsterBlood = args.monsterBlood;
    if (args.pos) {
        const baseLogic::GridCell* cell = model->gameData.mapData.cell(*args.pos);
        // The cell may have been emptied by a mate since it was drawn; then there is nothing to
        // ask for.
        if (!cell || cell->gridEventData.eventId <= 0) return;
        // A blood to test against is read from the current record: a mate may have wounded the monster since the
        // cell was drawn. Automatic play gives none for an elite, which it may attack at equal blood.
        if (monsterBlood) monsterBlood = cell->gridEventData.blood;
    }
    const double own = model->myBlood();
    // Equal blood is not enough: 50 against 50 is refused, 51 against 50 goes through. Without a
    // `monsterBlood` the test is left out.
    if (!isKillBoss && monsterBlood && own <= *monsterBlood) return void(func::prompt("当前血量不足！"));
    // Against the boss the player needs more than 1 blood, however much the boss has.
    if (isKillBoss && own <= 1) return void(func::prompt("当前血量不足！"));
    if (isKillBoss && model->gameData.mapData.bossData && model->gameData.mapData.bossData->blood <= 0)
        return void(func::prompt("boss已击杀！"));
    const std::optional<Pos> pos = args.pos;
    model->requestCheckEvent(pos, clientCurMapIndex + 1,
                             {guard([this, pos, listener = args.listener](const std::optional<GridEvent>& event) {
                                  // The caller's listener runs before a new dialog is dispatched,
                                  // so whatever it tidies up cannot hit that dialog.
                                  if (listener) listener();
                                  handleEventSuccess(event);
                                  updateTopInfo();
                                  // After this event the cells on screen are left alone, because
                                  // the transition redraws the whole board through `updateMap` at
                                  // its end.
                                  if (event && event->handleName == "nextMapEvent") return;
                                  updateAllGrid(pos, !event || event->isUpdateCurPosGrid);
                                  updateTeamList(false);
                              }),
                              args.errorAfter});
}

// Carries the player's choice in an event dialog to the server. If the request fails the dialogs
// are closed, so none is left standing over an event that was not settled.
void GameScene::handleEvent(HandleEventArgs args) {
    if (model->isObserve == 1) return;
    // A dialog can outlast its map when a poll has moved the model on. Its answer would then
    // belong to a map that was left, so it is closed instead of sent.
    if (isAllElitesKilled() || clientCurMapIndex != model->gameData.mapData.curMapIndex) {
        func::prompt(eliteDone);
        eventHandle::destroy();
        return;
    }
    model->requestHandleEvent(
        args.handleName, args.data, args.optionId, clientCurMapIndex + 1,
        {guard([this, listener = args.listener](const std::optional<GridEvent>& event, const HandleResult& result) {
             if (listener) listener(result);
             handleEventSuccess(event);
             updateAllGrid(std::nullopt, true);
             updateTeamList(false);
         }),
         [] { eventHandle::destroy(); }});
}

void GameScene::handleEventSuccess(const std::optional<GridEvent>& event) {
    if (!event) return;
    // A copy, because the event arrives const and the dialog has to know whether automatic play is
    // on.
    GridEvent shown = *event;
    shown.isAutoLoot = model->isAutoLoot;
    // During automatic play too, a dialog stands in the scene and goes with it.
    if (const Group dialog = eventHandle::dispatch(shown)) dialog.toFront();
}

// ---- Healing

void GameScene::createCheckTreatmentView() {
    if (isAllElitesKilled()) return void(func::prompt(eliteDone));
    // `n` counts from 1. With {10, 20}, n = 2 gives 20 and n = 3 falls back to the first entry,
    // 10; an empty list gives 0.
    const auto entry = [](const std::vector<double>& list, std::size_t n) {
        if (n >= 1 && n <= list.size()) return list[n - 1];
        return list.empty() ? 0.0 : list.front();
    };
    const std::size_t n = static_cast<std::size_t>(model->treatment) + 1;
    gameView->createCheckTreatmentView(entry(model->treatmentNeedGoldList, n), entry(model->treatmentPercentList, n),
                                       model->treatment, model->allTreatment);
}

void GameScene::treatment() {
    if (isAllElitesKilled()) return void(func::prompt(eliteDone));
    // An `allTreatment` of 0 or less sets no limit here.
    if (model->allTreatment > 0 && model->treatment >= model->allTreatment) return void(func::prompt("治疗次数已用完"));
    const Member* mine = model->me();
    // Without an own member both sides are 1, so the request is refused as if the blood were full.
    if ((mine ? mine->maxBlood : 1) <= (mine ? mine->blood : 1))
        return void(func::prompt("当前血量已满，无需使用草药"));
    model->requestTreatment({guard([this](double healed) {
        updateTeamList(false);
        gameView->flyTreatmentEffect(healed);
        // On a boss map no further step is armed, so this gives automatic play another blow after
        // a heal.
        if (getIsEnableAutoLoot()) autoLoot();
    })});
}

// ---- Automatic play

bool GameScene::getIsEnableAutoLoot() { return tAutoLoot().getAutoLootIsEnable(); }

// One step of automatic play: a blow at the boss, or the next target on the board. The moves go
// through the same `openGrid` and `checkEvent` as the player's taps, so the same checks hold.
void GameScene::autoLoot() {
    if (!gameView || !getIsEnableAutoLoot()) return;
    const baseLogic::MapData& map = model->gameData.mapData;
    // Tested before the pause, so a pause raised by killed elites does not hold back the blow at
    // the boss.
    if (map.bossData) {
        // One blow for each start; the step arms no further step.
        checkEvent({.monsterBlood = map.bossData->blood});
        return;
    }
    if (model->pauseAutoScript) return;
    // Cells and blood may have changed since the last step, and the choice of target depends on
    // both.
    tAutoLoot().updateGridList(&model->gameData.mapData.gridList, model->myBlood(), model->getMyOriginPos());
    const auto found = tAutoLoot().columnFirstAutoLoot();
    // No target now may change with a mate's move or a heal, so the search is repeated after the
    // usual delay.
    if (!found || !*found) return loopCallAutoLoot();
    const autoScript::Target& target = **found;
    gameView->moveToGridVisualAngle(target.pos);
    if (target.gridType == autoScript::Target::Type::grid) {
        openGrid(target.pos);
    } else {
        checkEvent({.pos = target.pos, .monsterBlood = target.monsterBlood});
    }
    // Armed without waiting for the reply; a refused or failed move therefore does not halt
    // automatic play.
    loopCallAutoLoot();
}

void GameScene::loopCallAutoLoot() {
    if (!gameView || model->pauseAutoScript || !getIsEnableAutoLoot()) return;
    // A heal, the options box and the loop itself can all start a step. Cancelling first keeps one
    // timer pending, or several loops would run side by side.
    tmrAutoLoot.cancel();
    tmrAutoLoot = timer::after(view(), autoScript::AutoLoot::getAutoLootAniSpeed(), [this] { autoLoot(); });
}

void GameScene::createScriptBox() {
    const bool isRunning = getIsEnableAutoLoot();
    // Keeps the options in the running script and on the server alike. It holds the model instead
    // of the scene, so it needs no guard when the box closes late.
    const auto store = [model = model](const autoScript::Options& options) {
        tAutoLoot().getAutoLootOptions() = options;
        model->requestAutoLootOptions({.atkTrashMob = options.atkTrashMob,
                                       .atkElite = options.atkElite,
                                       .handleRandomEvent = options.handleRandomEvent,
                                       .handleHerbFarmingEvent = options.handleHerbFarmingEvent});
    };
    ScriptBoxOptions box{.parent = view(),
                         .isAutoLoot = isRunning,
                         .autoLootOptions = &tAutoLoot().getAutoLootOptions(),
                         .closeListener = store};
    // While automatic play is running the box's button stops it; otherwise it starts it.
    if (isRunning) {
        box.onRelease = guard([this](const autoScript::Options&) {
            tAutoLoot().setAutoLootIsEnable(false);
            tmrAutoLoot.cancel();
            model->isAutoLoot = 0;
            if (btnAutoLoot) btnAutoLoot->updateButton(false);
            updateAutoLootTip();
        });
    } else {
        box.onRelease = guard([this, store](const autoScript::Options& options) {
            // Stored before the first step, which picks its target by these options.
            store(options);
            tAutoLoot().setAutoLootIsEnable(true);
            // Must be set before `autoLoot`, as the model reads it to send the moves silently and
            // to tell the server that they are automatic.
            model->isAutoLoot = 1;
            if (btnAutoLoot) btnAutoLoot->updateButton(true);
            autoLoot();
            updateAutoLootTip();
        });
    }
    desertDungeon::createScriptBox(box);
}

void GameScene::updateAutoLootTip() {
    if (tipStrip) tipStrip->updateAutoLoot(model->isAutoLoot);
}

// Without a record the defaults show continue-map as off. `leaveTeamName` is the member whom the
// model's team comparison last found missing.
void GameScene::updateContinueMapTip() {
    if (!tipStrip) return;
    const ContinueMapInfo info = model->continueMapInfo.value_or(ContinueMapInfo{});
    tipStrip->updateContinueMap({.isEnable = info.isEnable,
                                 .mapProp = info.mapProp,
                                 .curUseMapValue = info.curUseMapValue,
                                 .maxUseMapValue = info.maxUseMapValue,
                                 .name = model->leaveTeamName});
}

void GameScene::openContinueMapOptions() {
    const ContinueMapInfo info = model->continueMapInfo.value_or(ContinueMapInfo{.mapProp = {2, 237, 0, 0}});
    // A `mapProp` without a `smallType` skips the stock check. An unknown stock counts as 0 and is
    // refused like an empty one.
    if (info.mapProp.smallType && propMod::getPropNumber(info.mapProp.smallType).value_or(0) < 1)
        return void(func::prompt("道具不足！"));
    createContinueMapOptions({.parent = view(),
                              .mapProp = info.mapProp,
                              .curUseMapValue = info.curUseMapValue,
                              .maxUseMapValue = info.maxUseMapValue,
                              .onRelease = guard([this](Count chosen) {
                                  model->requestContinueMapOptions(
                                      1, chosen, {guard([this] {
                                          // Both pointers hold here: this dialog is opened from
                                          // the button itself, and the model creates the record
                                          // before it calls back.
                                          btnContinueMap->updateButton(model->continueMapInfo->isEnable);
                                          updateContinueMapTip();
                                      })});
                              })});
}

void GameScene::openContinueMapSuspend() {
    const ContinueMapInfo info = model->continueMapInfo.value_or(ContinueMapInfo{});
    createContinueMapSuspend({.parent = view(),
                              .mapProp = info.mapProp,
                              .curUseMapValue = info.curUseMapValue,
                              .maxUseMapValue = info.maxUseMapValue,
                              .onRelease = guard([this, most = info.maxUseMapValue] {
                                  // Sends the old maximum along with the 0, so that switching off
                                  // does not change the chosen limit.
                                  model->requestContinueMapOptions(
                                      0, most, {guard([this] {
                                          btnContinueMap->updateButton(model->continueMapInfo->isEnable);
                                          updateContinueMapTip();
                                      })});
                              })});
}

// Run at every poll, for the stop comes from the server when a member leaves. State 2 is the one
// shown on the button here; on and off are set by the replies to the captain's own choices.
void GameScene::suspendContinueMap() {
    if (!isNewContent()) return;
    const int isEnable = model->continueMapInfo ? model->continueMapInfo->isEnable : 0;
    if (isEnable == 2 && model->getMyIsCaptain() && btnContinueMap) btnContinueMap->updateButton(2);
    updateContinueMapTip();
}

// ---- Effects of the events and the end of a map

void GameScene::createNextMapView() {
    gameView->createNextMapView(model->allEliteMonster, guard([this] { nextMapEffect(); }));
}

// Dialogs belong to the old map and are closed. The poll stays off during the effect, so no
// further map can arrive before this one is drawn.
void GameScene::nextMapEffect() {
    eventHandle::destroy();
    stopRefreshEnterTimer();
    runNextMapEffect();
}

void GameScene::runNextMapEffect() {
    gameView->nextMapEffect(guard([this] {
        // `updateMap` comes first, since everything after it speaks of the new map; it also starts
        // the poll again.
        updateMap(false);
        updateTeamList(true);
        if (model->shareBlood != 0)
            gameView->createShareBloodEffect(model->shareBlood, model->gameData.mapData.curMapIndex);
        // Lowered before the next line, because `autoLoot` returns at once while the pause stands.
        model->pauseAutoScript = false;
        if (getIsEnableAutoLoot()) autoLoot();
    }));
}

void GameScene::killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards) {
    gameView->killMonsterRewardsEffect(pos, rewards);
}

void GameScene::createKillEliteMonsterView(const Awards& rewards, bool isKillAllEliteMonster) {
    gameView->createKillEliteMonsterView(rewards);
    // In automatic play nobody closes the view, so it goes after 500 ms. For the last elite it
    // stays up.
    if (getIsEnableAutoLoot() && !isKillAllEliteMonster)
        timer::after(view(), eliteViewLife, [this] { gameView->removeKillEliteMonsterView(); });
}

void GameScene::updateBossBloodFromModel() {
    const auto& boss = model->gameData.mapData.bossData;
    if (!boss) return;
    updateBossBlood(boss->blood, {});
}

// Animates the boss's blood and, at 0 or below, opens the pass flow when the animation ends. Both
// the poll and the player's own blow may lead here; `createPassView` sorts out the double.
void GameScene::updateBossBlood(double blood, Fn<void()> onComplete) {
    const auto& boss = model->gameData.mapData.bossData;
    if (!boss) return;
    // Stopped before the animation, so that no later poll replaces the boss whose rewards are
    // about to be shown.
    if (blood <= 0) stopRefreshEnterTimer();
    gameView->updateBossBlood(blood, guard([this, blood, onComplete] {
                                  if (onComplete) onComplete();
                                  // Looked up again, because the record may have changed while the
                                  // animation ran; without a boss there are no rewards to show.
                                  const auto& now = model->gameData.mapData.bossData;
                                  if (blood <= 0 && now) createPassView(now->killRewards);
                              }));
}

void GameScene::createPassView(const Awards& rewards) {
    // One pass flow per boss, whether the poll or the player's own blow saw it fall.
    const std::string key = model->matchingTeamId.string() + "/" + std::to_string(clientCurMapIndex);
    if (passView || passedBoss == key) return;
    passedBoss = key;
    stopRefreshEnterTimer();
    model->saveOpenViewData(true);
    gameView->removeBossPlotView();
    // Treasure games and watchers go on to the wait box, where another run can follow. In the
    // plain pass view the way on is back to the hub.
    if (isNewContent() && (isTreasureGame || model->isObserve == 1)) return createPassViewNew(rewards);
    passView = gameView->createPassView(rewards, guard([this] { goBack(); }));
}

Json GameScene::continueMapJson() const {
    const ContinueMapInfo info = model->continueMapInfo.value_or(ContinueMapInfo{});
    return {{"isEnable", info.isEnable},
            {"mapProp", toJson(info.mapProp)},
            {"curUseMapValue", info.curUseMapValue},
            {"maxUseMapValue", info.maxUseMapValue},
            {"isLastMap", info.isLastMap}};
}

// The wait box takes either this list or the server's rows from `requestGameOverWatiLoop`, so the
// key names must fit both. `isExit` is false, as whoever left is no longer in `teamDataList`.
Json GameScene::membersJson() const {
    Json team = Json::array();
    for (const Member& member : model->teamDataList)
        team.push({{"headId", member.headId},
                   {"headWearId", member.headWearId},
                   {"name", member.name},
                   {"isMy", member.isMy},
                   {"isExit", false},
                   {"userId", member.roleId},
                   {"isCaptain", member.isCaptain == 1}});
    return team;
}

// Chooses how the run ends: a watcher leaves or waits, and a player waits with or without a time
// from the server. An open wait box is kept, so a second call changes nothing.
void GameScene::createPassViewNew(const Awards& rewards) {
    stopRefreshEnterTimer();
    if (waitBox) return;
    const ContinueMapInfo info = model->continueMapInfo.value_or(ContinueMapInfo{});
    if (model->isObserve == 1) {
        // With continue-map off or stopped no further run will come, so there is nothing left to
        // watch.
        if (info.isEnable == 0 || info.isEnable == 2) {
            func::prompt("副本已结束，自动退出观战");
            return goBack();
        }
        gameView->removeBoss();
        return openWaitResultBox(2, {}, std::nullopt, membersJson());
    }
    // No next map follows by itself, so the wait time and the members' state are asked for first
    // and the box opens with the reply.
    if (info.isEnable == 0 || info.isLastMap == 1) {
        model->requestGameOverWatiLoop({guard([this, rewards](const WaitState& wait) {
            openWaitResultBox(1, rewards, wait.waitCd, wait.teamDataList);
        })});
        return;
    }
    gameView->removeBoss();
    openWaitResultBox(1, rewards, std::nullopt, membersJson());
}

void GameScene::openWaitResultBox(int frameStyle, const Awards& rewards, std::optional<Count> waitCd,
                                  const Json& teamInfo) {
    // Tested again, because the reply that leads here may arrive after another call has opened the
    // box.
    if (waitBox) return;
    waitBox = component::createWaitResultBox({
        .parent = view(),
        .frameStyle = frameStyle,
        .continueMapInfo = continueMapJson(),
        .serverWaitTime = waitCd,
        .teamInfo = teamInfo,
        .rewards = rewards,
        .isObserve = model->isObserve == 1,
        .onObserveExit = guard([this] { goBack(); }),
        .onExit = guard([this] { model->requestGameOverWaitExit({guard([this] { goBack(); })}); }),
        .onContinueGame = guard([this] {
            // One enter in flight; the wait box's poll asks for none while an error waits to be read.
            if (isEntering) return;
            isEntering = true;
            // Makes the `init` of the coming reply set the script up anew, with the options and
            // the team of the new run.
            model->isInitMapScriptData = false;
            // Shared by the two callbacks. After a success `isEntering` is freed when the effect
            // has played; without one `onEnd` frees it, or the player could never try again.
            const auto isBuilt = std::make_shared<bool>(false);
            model->request_enterTreasureMap({.onSuccess = guard([this, isBuilt](int) {
                                                 *isBuilt = true;
                                                 // The new board is built beneath the wait box, which
                                                 // is removed once the effect is over.
                                                 generateMap();
                                                 gameView->nextMapEffect(guard([this] {
                                                     isEntering = false;
                                                     if (waitBox) waitBox->destroy();
                                                     waitBox = {};
                                                 }));
                                             }),
                                             // An enter that built no run frees the next at its end: a refusal, a quiet
                                             // one too, a lost reply or a reply without `Body`.
                                             .onEnd = guard([this, isBuilt] {
                                                 if (!*isBuilt) isEntering = false;
                                             })});
        }),
        .onContinueMapSetting = guard([this] {
            const ContinueMapInfo held = model->continueMapInfo.value_or(ContinueMapInfo{.mapProp = {2, 237, 0, 0}});
            if (held.mapProp.smallType && propMod::getPropNumber(held.mapProp.smallType).value_or(0) < 1)
                return void(func::prompt("道具不足！"));
            createContinueMapOptions(
                {.parent = view(),
                 .mapProp = held.mapProp,
                 .curUseMapValue = held.curUseMapValue,
                 .maxUseMapValue = held.maxUseMapValue,
                 .onRelease = [model = model](Count chosen) { model->requestGameOverWaitSettingMap(1, chosen, {}); }});
        }),
        .onLoop = [model = model](Outcome<WaitState> outcome) { model->requestGameOverWatiLoop(std::move(outcome)); },
    });
    // Needs the finished box, so it is called after the assignment.
    waitBox->createTimeTip();
}

// Draws a run that the model already holds, in place of the old one. It serves the player's next
// run and a newly chosen team to watch.
void GameScene::generateMap() {
    // The next poll's `init` then sets the script up once more and takes the present team as the
    // new baseline for departures.
    model->isInitMapScriptData = false;
    model->pauseAutoScript = false;
    passedBoss.reset();
    gameView->removeBoss();
    tAutoLoot().mapBaseData(&model->gameData.mapData.gridList, model->myBlood(), model->getMyOriginPos(), Json());
    // Set before `updateMap` starts the poll, whose first reply would otherwise look like a change
    // of map.
    lastMapIndex = model->gameData.mapData.curMapIndex;
    gameView->newLoad(model->teamDataList, model->gameData.mapData, model->roomId);
    updateMap(true);
    createCountDownTimer();
    // Automatic play left on in the last run goes on in this one without the player's doing.
    if (getIsEnableAutoLoot()) {
        autoLoot();
        updateAutoLootTip();
    }
    updateContinueMapTip();
    if (btnContinueMap && model->continueMapInfo) btnContinueMap->updateButton(model->continueMapInfo->isEnable);
    updatePlayerPos();
}

// ---- Leaving

void GameScene::goBack() {
    stopRefreshEnterTimer();
    // Other maps leave the music as it is; on a boss map it is stopped before the hub opens.
    if (model->gameData.mapData.bossData) musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON);
}

void GameScene::exitGame(Fn<void()> listener) {
    // The fail view waits for the server's consent. If the request fails, the poll goes on and the
    // player is still in the team.
    model->requestExitTeam({guard([this, listener] {
        if (listener) listener();
        stopRefreshEnterTimer();
        gameView->createFailView();
    })});
}

// ---- Watching

void GameScene::observeUi() {
    if (!isNewContent() || model->isObserve != 1) return;
    gameView->setTreatmentVisible(false);
    gameView->addObserveChest();
    updateButtonState();
    gameView->addObserveListButton();
    createPlayerCurPos();
    updatePlayerPos();
}

void GameScene::updateButtonState() {
    gameView->updateButtonState(model->treasureChestState, model->gameData.mapData.bossData.has_value());
}

void GameScene::getObseverRewards(Fn<void(const Awards&)> onSuccess) {
    model->requestGetObseverRewards({guard([this, onSuccess](const Awards& rewards) {
        func::tryCall(onSuccess, rewards);
        // The model has marked the chest as taken before this callback, so the redraw already
        // shows the new state.
        updateButtonState();
    })});
}

void GameScene::checkObserveList() {
    model->requestObserveList({guard([this](const std::vector<ObservedTeam>& teams) {
        component::createObserveList({.parent = view(),
                                      .observeList = teams,
                                      .onRelease = guard([this](const Json& teamId, const Json& roomId) {
                                          // The poll must end before the ids change, or a reply
                                          // for the old team could be laid over the new one.
                                          // `generateMap` starts it again.
                                          stopRefreshEnterTimer();
                                          model->matchingTeamId = teamId;
                                          model->roomId = roomId;
                                          // Set before the request, since it decides that the
                                          // model sends the watch command.
                                          model->isObserve = 1;
                                          model->request_enterTreasureMap({guard([this](int) { generateMap(); })});
                                      })});
    })});
}

void GameScene::createPlayerCurPos() { gameView->createPlayerCurPos(); }

// Also called from the poll and from `generateMap` in the player's own games, where it does
// nothing.
void GameScene::updatePlayerPos() {
    if (!isNewContent() || model->isObserve != 1) return;
    gameView->updatePlayerPos(model->teamDataList, model->gameData.mapData.bossData.has_value());
}

}
