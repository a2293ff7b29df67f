/*
 * Runs the single-player board: it passes the wishes of the view and the event dialogs to the
 * model, and redraws from the model once a reply has been applied. create must come first, as it
 * fills the model, builds the view from it and registers both with the event dialogs; willShow
 * then draws the board and starts the check of the play window. Opening, checking and handling are
 * all refused while the role has no blood. The run ends in a win or fail view, and touching its
 * mask leads back to the chapters.
 */
#include "scenes/desertDungeon/arabTheme/game/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/system/timeMod.hpp"

namespace desertDungeon::arabGame {
namespace {
constexpr Millis windowCheck = 500;
}

// The order matters: the view is built from the model's chapter and map index, and the dialogs'
// delegate needs the finished view.
void GameScene::create() {
    model->init(hostFields(params()));
    gameView = makeView<GameView>(view(), this, model->curChapterId.value_or(0), model->gameData.mapData.curMapIndex);
    eventHandle::setDelegate(Delegate<eventHandle::EventActions>(this), gameView.get(), gameView.root(), view());
}

// Later calls return at once, so the board isn't loaded again and no second timer starts.
void GameScene::willShow() {
    if (isShown) return;
    isShown = true;
    gameView->load(model->role());
    updateRole(true);
    updateMap();
    windowTimer = timer::every(view(), windowCheck, [this] { checkWindow(); });
    // Checks right away instead of waiting for the first tick half a second later.
    checkWindow();
}

// Runs on each tick, so createTimeEndView is called repeatedly for as long as the time lies
// outside the window.
void GameScene::checkWindow() {
    if (!model->isInWindow(timeMod::getTime())) gameView->createTimeEndView();
}

// More than a query: it also tells the player why nothing happens. Callers return on true, before
// a request is sent.
bool GameScene::isOutOfBlood() const {
    if (model->role().blood > 0) return false;
    func::prompt("当前剩余血量为0，请圣上明日再继续挑战");
    return true;
}

void GameScene::openGrid(Pos pos) {
    if (isOutOfBlood()) return;
    model->requestOpenGrid(pos, {guard([this, pos](const OpenResult& result) {
                               // Redraws from the model, where an event that disappeared is
                               // already gone. That is why its picture is then made from the
                               // result, after the redraw and not before it.
                               updateAllGrid(std::nullopt, true);
                               if (!result.isGridEventDisappear) return;
                               if (grid::Grid* opened = gameView->cell(pos))
                                   opened->createEvent(result.gridEventData, true);
                               updateRole(false);
                           })});
}

// Asks for the event of a cell, or of the boss when there is no position. The boss skips the cell
// lookup and is measured by the blood given in the arguments.
void GameScene::checkEvent(CheckEventArgs args) {
    if (isOutOfBlood()) return;
    if (args.pos) {
        const baseLogic::GridCell* cell = model->gameData.mapData.cell(*args.pos);
        if (!cell || cell->gridEventData.eventId <= 0) return;
        // A tapped monster is measured by its blood now, which the cell's last drawing may not show yet.
        if (args.monsterBlood && cell->gridEventData.blood) args.monsterBlood = cell->gridEventData.blood;
    }
    // The role needs more blood than the monster: 320 against 320 is refused, 321 goes through.
    // Without a monster's blood there is nothing to compare.
    if (args.monsterBlood && model->role().blood <= *args.monsterBlood) return gameView->createBloodNotEnoughView();
    const std::optional<Pos> pos = args.pos;
    model->requestCheckEvent(pos, {guard([this, pos, listener = args.listener](const std::optional<GridEvent>& event) {
                                       if (listener) listener();
                                       handleEventSuccess(event);
                                       gameView->updateMapName(model->curChapterId.value_or(0),
                                                               model->gameData.mapData.curMapIndex);
                                       // The model may already hold the next map here. Its board
                                       // is left undrawn, as nextMapEffect draws it when the
                                       // effect ends.
                                       if (event && event->handleName == "nextMapEvent") return;
                                       // The checked cell keeps its present drawing unless the
                                       // event asks for an update; with no event it is kept as
                                       // well.
                                       updateAllGrid(pos, event && event->isUpdateCurPosGrid);
                                       updateRole(false);
                                   }),
                                   args.errorAfter});
}

// Carries out a choice made in a dialog. The dialog's listener runs before a following event opens
// its own dialog, and a failed request closes the dialogs.
void GameScene::handleEvent(HandleEventArgs args) {
    if (isOutOfBlood()) return;
    model->requestHandleEvent(
        args.handleName, args.data, args.optionId,
        {guard([this, listener = args.listener](const std::optional<GridEvent>& event, const HandleResult& result) {
             if (listener) listener(result);
             if (event) handleEventSuccess(event);
             updateAllGrid(std::nullopt, true);
             // The turntable's result leaves the blood display as it is here.
             if (result.handleName != "turntableEventView") updateRole(false);
         }),
         [] { eventHandle::destroy(); }});
}

void GameScene::handleEventSuccess(const std::optional<GridEvent>& event) {
    if (!event) return;
    // dispatch may give no dialog; one that it gives is raised above the rest.
    if (const Group dialog = eventHandle::dispatch(*event)) dialog.toFront();
}

void GameScene::updateAllGrid(std::optional<Pos> curPos, bool isUpdateCurPos) {
    gameView->updateAllGrid(model->gameData.mapData, curPos, isUpdateCurPos);
}

void GameScene::updateRole(bool init) { gameView->updateMyBlood(model->role().blood, model->role().maxBlood, init); }

void GameScene::updateMap() { gameView->updateMap(model->gameData.mapData, model->role()); }

// Closes the dialogs before the effect, and draws the new board and blood only when it has
// finished.
void GameScene::nextMapEffect() {
    eventHandle::destroy();
    gameView->nextMapEffect(guard([this] {
        updateMap();
        updateRole(false);
    }));
}

void GameScene::killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards) {
    gameView->killMonsterRewardsEffect(pos, rewards);
}

void GameScene::updateBossBlood(double blood, Fn<void()> onComplete) {
    gameView->updateBossBlood(blood, std::move(onComplete));
}

// Does nothing while the role has blood left.
void GameScene::checkGameover() {
    if (model->role().blood > 0) return;
    createFailView();
}

void GameScene::gamepass(const Awards& rewards) { createCongratulationView(rewards); }

void GameScene::createCongratulationView(const Awards& rewards) {
    gameUiMod::createCongratulationView(
        {.parent = view(), .title = "游戏通关", .tAward = rewards, .maskListener = guard([this] { goBack(); })});
}

void GameScene::createFailView() {
    gameUiMod::createFailedView(
        {.parent = view(), .title = "血量为0，探索失败", .maskListener = guard([this] { goBack(); })});
}

// Asks for fresh chapter data and opens the chapter scene with it; if that fails, the player lands
// in the hub instead. Whether there is a boss is noted before the request, and music is stopped on
// leaving only if there was one.
void GameScene::goBack() {
    const bool hasBoss = model->gameData.mapData.bossData.has_value();
    model->requestEnterArabTheme({guard([hasBoss](const Json& body) {
                                      if (hasBoss) musicMod::stopMusic(true);
                                      sceneManager::gotoScene(desertChapterPath, {.params = HostParams{body}});
                                  }),
                                  guard([hasBoss] {
                                      if (hasBoss) musicMod::stopMusic(true);
                                      convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON);
                                  })});
}

void GameScene::goMain() { convertMod::gotoScene(Scene::SCENE_DESERT_DUNGEON); }

void GameScene::goTrain() { convertMod::gotoScene(Scene::SCENE_HANLIN); }

}
