/*
 * Runs the hub: every show asks for a fresh entry, and its reply loads the view, starts the timers
 * and opens the reward boxes, in that order. The chapter, team game and map entrances check what
 * they can locally, ask the server, and then go to the next scene with the reply as its fields.
 * Treasure maps branch further, on the state that the server reports. Callbacks that touch the
 * scene are wrapped in `guard`, while those that need only the model capture its shared pointer
 * and so keep it alive without the scene.
 */
#include "scenes/desertDungeon/main/scene.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/autoScriptView.hpp"
#include "scenes/desertDungeon/bossTheme/views/activityAwardView.hpp"
#include "scenes/desertDungeon/common/eventHandle.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "scenes/desertDungeon/main/view.hpp"
#include "store/desert.hpp"

// A failed request leaves the hub as it was: the pipeline's pop-up is the only report.
namespace desertDungeon {
namespace {

constexpr Millis refreshTime = 500;
constexpr int gameStageMatching = 1, gameStageRunning = 2;

}

void HubScene::create() {
    // The tab is written only when the caller sent one, so a visit that brings none goes back to
    // the tab remembered before.
    if (const auto tab = hostFields(params())["backTabId"].optInteger()) gConfigure::desertBackTabId() = *tab;
    hubView = makeView<HubView>(view(), this);
    musicMod::playMusic("desertDungeon", "bgm");
}

void HubScene::destroy() {
    // Without this, the rewards of a result that was received but not yet shown would be lost with
    // the screen.
    model->myBossResult.endVisit();
    eventHandle::unload();
    for (const char* table : {"config/desertGridEventConfig", "config/desertViewEventConfig"})
        dataModules::unload(table);
}

// Every show, a return from a sub-screen too, starts from a fresh reply.
void HubScene::willShow() {
    model->requestEnter({guard([this] {
        // `load` has to come first: the timer's first tick writes into the texts that it creates,
        // and the poll switches the watch button that it creates.
        hubView->load(model->bossData, model->arabData, model->gobiData);
        startRefreshTimer();
        treasureMapRewardsView();
        component::showMyLastAttackBossResult(
            model->myBossResult.record(), [model = model](const Awards& rewards) { model->myBossResult.pay(rewards); });
        createTimerObserveDisplay();
    })});
}

void HubScene::startRefreshTimer() {
    // A return from a sub-screen comes here again, perhaps with the old timer still running;
    // cancelling it keeps the ticks to one series.
    refreshTimer.cancel();
    const auto tick = [this] {
        hubView->update();
        model->resetArabStamp();
    };
    refreshTimer = timer::every(view(), refreshTime, tick);
    // The first tick runs at once, because the new texts are empty and the pictures of both bosses
    // are visible until `update` has sorted them out.
    tick();
}

void HubScene::createTimerObserveDisplay() {
    // `load` has just rebuilt the watch button hidden, so the first question goes out at once
    // rather than a second later.
    observeTimer.start(
        view(),
        [this] {
            model->requestCheckObserveDisplay(observeTimer.turn<int>([this](int display) {
                hubView->updateButtonObserveDisplay(display);
                return Poll::rest;
            }));
        },
        Poll::First::atOnce);
}

void HubScene::checkObserveDisplay() {
    model->requestCheckObserveDisplay({guard([this](int display) { hubView->updateButtonObserveDisplay(display); })});
}

void HubScene::goBack() {
    musicMod::stopMusic(true);
    Json fields = Json::object();
    if (const auto tab = gConfigure::desertBackTabId()) fields.set("tabId", *tab);
    convertMod::gotoScene(Scene::SCENE_WAR, HostParams{std::move(fields)});
}

void HubScene::enterByPath(const std::string& path, Json fields) {
    sceneManager::gotoScene(path, {.params = HostParams{std::move(fields)}});
}

// ---- The themes

void HubScene::enterBossTheme(bool isCrossBoss) {
    if (!model->bossData) return;
    const BossSide& local = model->bossData->localBossData;
    const BossSide& cross = model->bossData->crossBossData;
    // A side runs if it is open and has not disappeared; a kill alone does not count as the end.
    // With the local boss gone and the cross-server one still there, `isBossFightEnd` is false.
    const bool isRunning =
        (local.isOpenFunction() && !local.isDisappear()) || (cross.isOpenFunction() && !cross.isDisappear());
    enterByPath(desertBossPath, {{"isCrossBoss", isCrossBoss},
                                 {"isBossFightEnd", !isRunning},
                                 {"isOpenCrossBossFunction", cross.isOpenFunction()}});
}

void HubScene::enterArabDesertTheme() {
    model->resetArabStamp();
    if (!model->arabData.isOpen(timeMod::getTime())) return void(func::prompt("副本未开启"));
    model->requestEnterArabTheme({guard([this](const Json& body) { enterByPath(desertChapterPath, body); })});
}

void HubScene::enterGobiDesertTheme() {
    model->resetGobiStamp();
    if (!model->gobiData.isOpen(timeMod::getTime())) return void(func::prompt("副本未开启"));
    model->requestEnterGobiTheme({guard([this](int gameStage, const Json& matchingData, const Json& gameData) {
        // Stage 1 goes to the matching and stage 2 to the running game; on another stage the
        // player stays in the hub.
        if (gameStage == gameStageMatching) enterByPath(desertMatchPath, matchingData);
        if (gameStage == gameStageRunning) enterByPath(desertTeamGamePath, gameData);
    })});
}

void HubScene::enterCrossShop() { enterByPath(desertShopPath, Json::object()); }

void HubScene::refreshBoss(Fn<void(const std::optional<BossData>&)> funcCallBack) {
    // This repeats the full entry, so windows, rewards and store are renewed too, while only the
    // boss is handed back to be redrawn.
    model->requestEnter({[model = model, funcCallBack] { func::tryCall(funcCallBack, model->bossData); }});
}

// ---- The boss's grouping and rewards

void HubScene::showCrossArea() {
    // Before the boss's picture shows, or without a boss, the box opens with an empty list and no
    // request is sent.
    if (!model->bossData || timeMod::getTime() < model->bossData->imgShowStartStamp) return showCrossAreaBox({});
    model->requestShowCrossArea({guard([this](const std::vector<int>& areaList) { showCrossAreaBox(areaList); })});
}

void HubScene::showCrossAreaBox(const std::vector<int>& areaList) {
    std::string grouping;
    for (const int area : areaList) grouping += (grouping.empty() ? "" : "、") + func::createAreaTxt(area);
    if (grouping.empty()) grouping = "活动未开始";
    auto box = popupMod::createPromptBox(
        {.parent = view(), .style = 5, .label = {"提  示"}, .height = 300, .buttonType = popupMod::Buttons::confirm});
    const Rich lines = {{.content = "击败本服首领后可前往挑战跨服首领", .size = 28},
                        {.yPadding = 20},
                        {.content = "今日分组 : ", .size = 24},
                        {.yPadding = 5},
                        {.content = grouping, .size = 24, .color = "newColor13"}};
    box->addContainer(uiMod::richText(box->content, lines, {.width = 500}));
}

void HubScene::showActivityAward() {
    // The view opens empty and is filled when the reply comes. The player may have closed it by
    // then, hence the check inside the callback.
    const Ref<BossAwardView> awardView = BossAwardView::init(view(), this);
    const auto onRewards = guard([awardView](const BossRewards& rewards) {
        if (awardView) awardView->load(rewards);
    });
    // The switch picks the command, and with it whether the view gets a cross-server tab: at 1 it
    // gets none.
    if (logicMod::getKgState("desertBossKillerCave") == 1) return model->request_award({onRewards});
    model->request_awardOld({onRewards});
}

// ---- Treasure maps

void HubScene::enterTeamLobby(TreasureMapData& maps) {
    // The team record goes to the lobby, which keeps it, rather than a copy of all it lists; the hub asks for the
    // maps again when it is shown next.
    Json teamData = std::exchange(maps.teamData, Json::object());
    // The team record's own room wins; the one beside it in the reply only fills the gap.
    if (!teamData.has("roomId")) teamData.set("roomId", maps.roomId);
    enterByPath(desertTreasureMapPath, std::move(teamData));
}

void HubScene::useTreasureMap(int id, const AwardTuple& item) {
    // Checked before asking, so a tap without the item sends nothing. `item` is the map's own
    // tuple, not the one drawn with the number owned.
    if (goodsAwardMod::GetGoodsNum(item) <= 0) return void(func::prompt("道具不足"));
    model->request_useTreasureMap(id, {guard([this] { enterTeamLobby(model->treasureMapData); })});
}

void HubScene::enterTreasureMap() {
    // A second tap while the reply is outstanding stops here. The outcome's last callback lowers
    // the flag, so `onEntered` may return from any branch without minding it.
    if (isEnteringMap) return;
    isEnteringMap = true;
    const auto onEntered = guard([this] {
        TreasureMapData& maps = model->treasureMapData;
        // A reply without a state is treated as a choice of map.
        switch (maps.state.value_or(MapState::choosing)) {
            case MapState::choosing: return hubView->createUseTreasureMapView(maps.treasureMapList);
            case MapState::inLobby: return enterTeamLobby(maps);
            case MapState::playing: {
                maps.gameData.set("isShowAutoLoot", true);
                Json game = maps.gameData;
                // The team game gets a `roomId` in every case: the game's own, else the reply's,
                // else an empty text.
                if (!game.has("roomId")) game.set("roomId", maps.roomId.exists() ? maps.roomId : Json(""));
                return enterByPath(desertTeamGamePath, std::move(game));
            }
            case MapState::waiting:
                if (logicMod::getKgState("desertNewContent") == 1) createWaitContinueMap();
                return;
        }
    });
    model->request_enterTreasureMap({onEntered, {}, guard([this] { isEnteringMap = false; })});
}

void HubScene::openContinueMapOptions(Fn<void(Count chosen)> onRelease) {
    const Json& info = model->treasureMapData.gameData["continueMapInfo"];
    createContinueMapOptions({.parent = view(),
                              .mapProp = info.has("mapProp") ? readAward(info["mapProp"]) : AwardTuple{2, 237, 0, 0},
                              .curUseMapValue = info["curUseMapValue"].count(),
                              .maxUseMapValue = info["maxUseMapValue"].count(),
                              .onRelease = std::move(onRelease)});
}

void HubScene::createWaitContinueMap() {
    // Taken before the request, so the box shows the options as they stood when the wait was
    // opened, even if the model's record is replaced meanwhile.
    const Json continueMapInfo = model->treasureMapData.gameData["continueMapInfo"];
    model->requestGameOverWatiLoop({guard([this, continueMapInfo](const WaitState& wait) {
        // A second answer in the wait replaces the box that is open.
        if (waitBox) waitBox.root().remove();
        // The box acts through these callbacks: leaving closes it only once the server has
        // answered, going on asks for the map state again, and its own loop repeats the question
        // about the wait.
        waitBox = component::createWaitResultBox({
            .parent = view(),
            .frameStyle = 2,
            .continueMapInfo = continueMapInfo,
            .serverWaitTime = wait.waitCd,
            .teamInfo = wait.teamDataList,
            .onExit = guard([this] {
                model->requestGameOverWaitExit({guard([this] {
                    if (waitBox) waitBox.root().remove();
                })});
            }),
            .onContinueGame = guard([this] { enterTreasureMap(); }),
            .onContinueMapSetting = guard([this] {
                // Going on is always enabled here, with 1; the chosen number is the limit, and
                // nothing waits for the answer.
                openContinueMapOptions(
                    [model = model](Count chosen) { model->requestGameOverWaitSettingMap(1, chosen, {}); });
            }),
            .onLoop = [model = model](Outcome<WaitState> outcome) { model->requestGameOverWatiLoop(outcome); },
        });
        waitBox->createTimeTip();
    })});
}

void HubScene::treasureMapRewardsView() {
    const Awards& rewards = model->treasureMapData.rewards;
    if (rewards.empty()) return;
    gameUiMod::createCongratulationView({.parent = view(),
                                         .label = {"击败宝箱之魂获得了遗迹宝藏！"},
                                         .tAward = rewards,
                                         .height = component::rewardBoxHeight(rewards.size())});
}

// ---- Watching

void HubScene::checkObserveList() {
    // Watching takes three steps: the list of games, the player's choice, and the entry into the
    // chosen game with the ids of its row.
    model->requestObserveList({guard([this](const std::vector<ObservedTeam>& teams) {
        component::createObserveList({.parent = view(),
                                      .observeList = teams,
                                      .onRelease = guard([this](const Json& matchingTeamId, const Json& roomId) {
                                          model->request_observeEnterTreasureMap(
                                              matchingTeamId, roomId,
                                              {guard([this, matchingTeamId, roomId](const Json& game) {
                                                  // The chosen ids are written over whatever the reply
                                                  // holds under those names, and `isObserve` marks the
                                                  // entry as watching.
                                                  Json fields = game;
                                                  fields.set("matchingTeamId", matchingTeamId);
                                                  fields.set("isObserve", 1);
                                                  fields.set("roomId", roomId);
                                                  enterByPath(desertTeamGamePath, std::move(fields));
                                              })});
                                      })});
    })});
}

}
