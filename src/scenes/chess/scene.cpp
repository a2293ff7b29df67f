/*
 * Joins the board view to the model. create builds the view, asks for the visit with request_6500
 * and hands model->chess to the view's init; from then on the view's wishes arrive here as Action
 * methods. Some of them become numbered requests whose replies go straight to the callbacks the
 * view passed in, and the others open an overlay, change to another scene or alter stored state.
 */
#include "scenes/chess/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/chess/chessView.hpp"
#include "store/activities.hpp"

namespace chess {

void ChessScene::create() {
    const gConfigure::Chess& stored = gConfigure::chess();
    chessView = makeView<ChessView>(view(), this, stored.beginTime, stored.endTime, Model::getChessCfg());
    model->request_6500({guard([this] {
        // Set before init receives the visit, so that the view already finds the end of the
        // claiming period, which comes from the stored configuration.
        model->chess->awardTime = gConfigure::chess().picHideTime;
        chessView->init(model->chess);
    })});
}

void ChessScene::willShow() { musicMod::playMusic("dragon", "dragonOpen"); }

void ChessScene::destroy() {
    if (chessView) chessView->destroy();
    model->endVisit();
    musicMod::stopMusic(true);
    chessCfg::unload();
}

void ChessScene::resumeGame() {
    if (chessView) chessView->updateInfo();
}

void ChessScene::showNotice(NoticeType type, const Json& id, Fn<void(const NoticePage&)> onPage) {
    model->request_6502(type, id, {onPage});
}

void ChessScene::roll(Fn<void(const ThrowResult&)> onMove, Fn<void()> onStop) {
    const Visit& visit = *model->chess;
    // One reading of the clock serves both time tests. They are strict, so a throw at exactly
    // beginTime or endTime still goes out.
    const ServerStamp now = timelib::getCurrentStamp();
    if (visit.diceCount <= 0) {
        func::prompt("骰子数不足");
        onStop();
    } else if (visit.endTime < now) {
        func::prompt("活动已结束");
    } else if (now < visit.beginTime) {
        func::prompt("活动未开始");
    } else {
        model->request_6501({onMove, onStop});
    }
}

void ChessScene::getBoxContent(Place place, Fn<void(const Awards&)> onContent) {
    model->request_6509(place, {onContent});
}

void ChessScene::selectBoxAwards(const std::vector<int>& choice, Fn<void(const Prize&)> onOpened, Fn<void()> onError) {
    model->request_6507(choice, {onOpened, onError});
}

void ChessScene::chessUpgrade(bool isAccepted, Fn<void(Count nextLv)> onUpgraded) {
    // A refusal sends no request and does not run onUpgraded; it only clears the stored flag.
    if (isAccepted)
        model->request_6506({onUpgraded});
    else
        gConfigure::chess().isShowUpgrade = false;
}

void ChessScene::goBack() { convertMod::gotoScene(Scene::SCENE_WELFARE); }
void ChessScene::goRank() { sceneManager::showOverlay(rankPath); }
void ChessScene::goAwardHistory() { sceneManager::showOverlay(historyPath); }
void ChessScene::goAchieve() { sceneManager::showOverlay(achievePath); }

}
