#include "scenes/desertDungeon/gobiTheme/game/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/autoScriptManager.hpp"
#include "scenes/desertDungeon/main/model.hpp"

namespace desertDungeon::gobiGame {
namespace {
constexpr Millis pollGap = 1000, countdownTick = 500;
constexpr auto eliteDone = "精英怪已击杀，等待进入下一层";

bool isNewContent() { return logicMod::getKgState("desertNewContent") == 1; }
}

void GameScene::create() {
    const Json& fields = params<HostParams>().fields;
    model->init(fields);
    model->isObserve = fields["isObserve"].integer() == 1 ? 1 : 0;
    model->roomId = fields["roomId"];
    isTreasureGame = baseLogic::isFlagSet(fields["isShowAutoLoot"]) || model->mapDiff >= 4;
    gameView = makeView<GameView>(view(), this);
    eventHandle::setDelegate(Delegate<eventHandle::EventActions>(this), gameView.get(), gameView->root, view());
}

void GameScene::willShow() {
    if (isShown) return;
    isShown = true;
    gameView->load(model->teamDataList, model->mapDiff);
    if (model->isObserve == 1 && isNewContent()) gameView->setTreatmentVisible(false);
    lastMapIndex = model->gameData.mapData.curMapIndex;
    updateMap(true);
    createCountDownTimer();
}

void GameScene::destroy() {
    pollTimer.cancel();
    countdownTimer.cancel();
    isStartRefresh = false;
    eventHandle::destroy();
    SceneBase::destroy();
}

void GameScene::updateMap(bool init) {
    const baseLogic::MapData& map = model->gameData.mapData;
    clientCurMapIndex = map.curMapIndex;
    lastMapIndex = map.curMapIndex;
    model->oldBossData = map.bossData;
    startRefreshEnterTimer();
    updateTopInfo();
    gameView->updateMap(map, model->teamDataList);
    if (!init && map.bossData && model->bossPlot) gameView->createBossPlotView(*model->bossPlot);
    if (!map.bossData) gameView->moveToGridVisualAngle(model->getMyOriginPos());
}

void GameScene::updateTopInfo() {
    gameView->updateTopInfo(model->gameData.mapData, model->killEliteMonster, model->allEliteMonster);
}

void GameScene::updateTeamList(bool init) { gameView->updateTeamList(model->teamDataList, init); }

void GameScene::updateAllGrid(std::optional<Pos> curPos, bool isUpdateCurPos) {
    gameView->updateAllGrid(model->gameData.mapData, curPos, isUpdateCurPos);
}

bool GameScene::isAllElitesKilled() const { return model->killEliteMonster >= model->allEliteMonster; }

// ---- The poll

void GameScene::startRefreshEnterTimer() {
    pollTimer.cancel();
    isStartRefresh = true;
    onRefreshEnter();
}

void GameScene::stopRefreshEnterTimer() {
    isStartRefresh = false;
    pollTimer.cancel();
}

void GameScene::onRefreshEnter() {
    if (!isStartRefresh) return;
    model->requestUpdate(guard([this](const std::optional<UpdateResult>& result) {
        if (!isStartRefresh) return;
        const auto again = [this] {
            pollTimer.cancel();
            pollTimer = timer::after(view(), pollGap, [this] { onRefreshEnter(); });
        };
        if (!result) return again();
        if (!result->gameStage && model->isObserve != 1) return;
        if (result->gameStage == 1 && model->isObserve != 1) {
            stopRefreshEnterTimer();
            return sceneManager::gotoScene(desertMatchPath, {.params = HostParams{result->matchingData}});
        }
        const baseLogic::MapData& map = model->gameData.mapData;
        if (result->gameStage == 2 || model->isObserve == 1) {
            if (lastMapIndex && *lastMapIndex != map.curMapIndex) {
                stopRefreshEnterTimer();
                const bool hadBoss = model->oldBossData && model->oldBossData->has_value();
                if (model->isObserve == 1 && hadBoss && !map.bossData) return createWaitResultBox();
                lastMapIndex = map.curMapIndex;
                return createNextMapView();
            }
            updateAllGrid(std::nullopt, true);
            updateTopInfo();
            updateTeamList(false);
            updateBossBloodFromModel();
            again();
            if (model->isObserve == 1 && model->isDisband == 1) {
                func::prompt("副本已结束，自动退出观战");
                goBack();
                return;
            }
        }
        model->oldBossData = model->gameData.mapData.bossData;
    }));
}

void GameScene::updateBossBloodFromModel() {
    const auto& boss = model->gameData.mapData.bossData;
    if (!boss) return;
    const double blood = boss->blood;
    if (blood <= 0) stopRefreshEnterTimer();
    gameView->updateBossBlood(blood, guard([this, blood] {
        if (blood <= 0) createPassView();
    }));
}

void GameScene::createCountDownTimer() {
    countdownTimer.cancel();
    const auto tick = [this] {
        if (isTreasureGame) return gameView->updateCountDown(UnixStamp{0});
        gameView->updateCountDown(model->endGameStamp);
        if (model->endGameStamp > UnixStamp{0} && model->endGameStamp < timeMod::getTime())
            gameView->createTimeEndView();
    };
    countdownTimer = timer::every(view(), countdownTick, tick);
    tick();
}

// ---- The board

void GameScene::openGrid(Pos pos) {
    if (model->isObserve == 1) return;
    if (isAllElitesKilled()) return void(func::prompt(eliteDone));
    model->requestOpenGrid(pos, clientCurMapIndex + 1, {guard([this, pos](const OpenResult& result) {
                               updateAllGrid(std::nullopt, true);
                               if (!result.isGridEventDisappear) return;
                               if (grid::Grid* opened = gameView->cell(pos))
                                   opened->createEvent(result.gridEventData, true);
                               updateTeamList(false);
                           })});
}

void GameScene::checkEvent(CheckEventArgs args) {
    if (model->isObserve == 1) return;
    if (isAllElitesKilled()) return void(func::prompt(eliteDone));
    const bool isKillBoss = !args.pos;
    std::optional<double> monsterBlood = args.monsterBlood;
    if (args.pos) {
        const baseLogic::GridCell* cell = model->gameData.mapData.cell(*args.pos);
        if (!cell || cell->gridEventData.eventId <= 0) return;
        // The current record: a mate may have wounded the monster since the cell was drawn.
        monsterBlood = cell->gridEventData.blood;
    }
    const double own = model->myBlood();
    if (!isKillBoss && monsterBlood && own <= *monsterBlood) return void(func::prompt("当前血量不足！"));
    if (isKillBoss && own <= 1) return void(func::prompt("当前血量不足！"));
    if (isKillBoss && model->gameData.mapData.bossData && model->gameData.mapData.bossData->blood <= 0)
        return void(func::prompt("boss已击杀！"));
    const std::optional<Pos> pos = args.pos;
    model->requestCheckEvent(pos, clientCurMapIndex + 1, args.errorAfter,
                             guard([this, pos, listener = args.listener](const std::optional<GridEvent>& event) {
                                 if (listener) listener();
                                 handleEventSuccess(event);
                                 updateTopInfo();
                                 if (event && event->handleName == "nextMapEvent") return;
                                 updateAllGrid(pos, !event || event->isUpdateCurPosGrid);
                                 updateTeamList(false);
                             }));
}

void GameScene::handleEvent(HandleEventArgs args) {
    if (model->isObserve == 1) return;
    if (isAllElitesKilled() || clientCurMapIndex != model->gameData.mapData.curMapIndex) {
        func::prompt(eliteDone);
        eventHandle::destroy();
        return;
    }
    model->requestHandleEvent(
        args.handleName, args.data, args.optionId, clientCurMapIndex + 1, [] { eventHandle::destroy(); },
        guard([this, listener = args.listener](const std::optional<GridEvent>& event, const HandleResult& result) {
            if (listener) listener(result);
            handleEventSuccess(event);
            updateAllGrid(std::nullopt, true);
            updateTeamList(false);
        }));
}

void GameScene::handleEventSuccess(const std::optional<GridEvent>& event) {
    if (!event) return;
    GridEvent shown = *event;
    shown.isAutoLoot = model->isAutoLoot;
    if (const Group dialog = eventHandle::dispatch(shown)) dialog.toFront();
}

// ---- Healing

void GameScene::createCheckTreatmentView() {
    if (isAllElitesKilled()) return void(func::prompt(eliteDone));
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
    if (model->allTreatment > 0 && model->treatment >= model->allTreatment) return void(func::prompt("治疗次数已用完"));
    const Member* mine = model->me();
    if ((mine ? mine->maxBlood : 1) <= (mine ? mine->blood : 1)) return void(func::prompt("当前血量已满，无需使用草药"));
    model->requestTreatment(guard([this](double healed) {
        updateTeamList(false);
        gameView->flyTreatmentEffect(healed);
    }));
}

// ---- Effects of the events

void GameScene::nextMapEffect() {
    eventHandle::destroy();
    stopRefreshEnterTimer();
    createNextMapView();
}

void GameScene::createNextMapView() {
    model->pauseAutoScript = false;
    gameView->createNextMapView(model->gameData.mapData.curMapIndex, model->shareBlood, guard([this] {
                                    updateMap(false);
                                    updateTeamList(true);
                                }),
                                {});
}

void GameScene::killMonsterRewardsEffect(std::optional<Pos>, const Awards&) {}

void GameScene::updateBossBlood(double blood, Fn<void()> onComplete) {
    gameView->updateBossBlood(blood, guard([this, blood, onComplete] {
        if (onComplete) onComplete();
        if (blood <= 0) {
            stopRefreshEnterTimer();
            createPassView();
        }
    }));
}

void GameScene::createKillEliteMonsterView(const Awards& rewards, bool isKillAllEliteMonster) {
    gameView->createKillEliteMonsterView(rewards, isKillAllEliteMonster);
}

// ---- The end of a run

void GameScene::createPassView() {
    const std::string key = model->matchingTeamId.string() + "/" + std::to_string(clientCurMapIndex);
    if (passedBoss == key) return;
    passedBoss = key;
    stopRefreshEnterTimer();
    if (isTreasureGame && isNewContent()) return createWaitResultBox();
    const Awards rewards = model->gameData.mapData.bossData ? model->gameData.mapData.bossData->killRewards : Awards{};
    model->saveOpenViewData(true);
    gameView->createPassView(rewards, guard([this] { startRefreshEnterTimer(); }));
}

void GameScene::createWaitResultBox() {
    if (waitBox) return;
    const auto loop = [model = model](Outcome<WaitState> outcome) {
        model->requestGameOverWatiLoop(outcome.onSuccess, outcome.onFail);
    };
    Json info = Json::object();
    if (model->continueMapInfo) {
        info = {{"isEnable", model->continueMapInfo->isEnable},
                {"mapProp", toJson(model->continueMapInfo->mapProp)},
                {"isLastMap", model->continueMapInfo->isLastMap}};
    }
    Json team = Json::array();
    for (const Member& member : model->teamDataList)
        team.push({{"headId", member.headId},
                   {"headWearId", member.headWearId},
                   {"name", member.name},
                   {"isMy", member.isMy},
                   {"isExit", false},
                   {"userId", member.roleId},
                   {"isCaptain", member.isCaptain == 1}});
    waitBox = component::createWaitResultBox({
        .parent = view(),
        .frameStyle = 2,
        .continueMapInfo = info,
        .teamInfo = team,
        .onExit = guard([this] { model->requestGameOverWaitExit(guard([this] { goBack(); })); }),
        .onContinueGame = guard([this] {
            if (isEntering) return;
            isEntering = true;
            model->isInitMapScriptData = false;
            model->request_enterTreasureMap(guard([this](int state) {
                                                isEntering = false;
                                                if (state != 3) return;
                                                if (waitBox) waitBox->root.remove();
                                                waitBox = {};
                                                passedBoss.reset();
                                                updateMap(true);
                                                updateTeamList(true);
                                            }),
                                            guard([this] { isEntering = false; }));
        }),
        .onLoop = loop,
    });
    waitBox->createTimeTip();
}

void GameScene::goBack() {
    stopRefreshEnterTimer();
    if (model->gameData.mapData.bossData) musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON);
}

void GameScene::exitGame() {
    model->requestExitTeam(guard([this] {
        gameView->createFailView();
    }));
}

}
