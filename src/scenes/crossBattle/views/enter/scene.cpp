/*
 * Opens the expedition hub and answers what its view asks. The view calls the scene through
 * Action, the scene sends requests through the model, and the replies come back to the view as
 * records or callbacks. Whether a sortie or a challenge may start is judged on the states and
 * counts held in the model, not on what a button shows. The view has to exist before the first
 * enter request, because the reply is loaded into it.
 */
#include "scenes/crossBattle/views/enter/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/crossBattle/views/enter/enterView.hpp"
#include "store/contests.hpp"

namespace crossBattle::enter {
namespace {

constexpr Millis pauseAfterMarch = 400;
constexpr Millis leaveTime = 400;
constexpr int warTab = 2;

/// The other screens are reached by path; one that is not there yet leaves the hub as it is.
void goPath(const std::string& path, SceneParams params = {}) {
    if (sceneManager::isRegistered(path)) sceneManager::gotoScene(path, {.params = std::move(params)});
}

/// A box with one confirm button; its confirm and its close both call `onClose`.
void showNotice(const std::string& words, Fn<void()> onClose) {
    popupMod::createPromptBox({.label = {"提  示"},
                               .container = {.text = words},
                               .buttonType = popupMod::Buttons::confirm,
                               .okListener = onClose,
                               .closeListener = onClose});
}

CrossBattleHubParams readOptions(const SceneParams& params) {
    // Either source can turn isEnterAni on, but neither can turn it off: with true in the typed
    // parameters and false in the plain fields it stays true.
    CrossBattleHubParams options = params.get<CrossBattleHubParams>();
    // The activity calendar opens the hub with plain fields.
    if (const auto* host = params.find<HostParams>()) options.isEnterAni |= host->fields["isEnterAni"].boolean();
    return options;
}

}

void HubScene::create() {
    const CrossBattleHubParams options = readOptions(params());
    enterView = makeView<EnterView>(view(), this, model, animation, options.isEnterAni);
    enterWith(options, {});
    musicMod::playMusic("crossbattle", "bgm");
}

void HubScene::destroy() { animation->cleanAll(); }

void HubScene::enterWith(const CrossBattleHubParams& options, Fn<void()> errorCallBack) {
    // A failed enter leads back to the war scene, and so does a reply in the noCycle state once
    // its notice is closed; the other replies reach the view.
    model->request_enter(
        {.errorCallBack = std::move(errorCallBack)},
        {guard([this, options](const HubRecord& record) {
             if (record.activityState == gConfigure::noCycle) {
                 showNotice("领奖期已结束！", guard([this] { goBack(); }));
                 return;
             }
             enterView->load({.data = record, .dialogType = options.dialogType, .ministerId = options.ministerId});
         }),
         guard([this] { goBack(); })});
}

// With empty options, the dialogType and ministerId the hub was opened with are not passed to the
// view a second time.
void HubScene::enter(Fn<void()> errorCallBack) { enterWith({}, std::move(errorCallBack)); }

void HubScene::updateEnter(Fn<void(const HubRecord&)> onRecord) {
    // No second callback is given, so a failed refresh does not leave the hub as a failed
    // enterWith does.
    model->request_enter({.errorCallBack = [] {}, .noShowErr = true, .noLoading = true}, {guard(std::move(onRecord))});
}

// The order of the checks matters: a running challenge that has a fightId is resumed even between
// joinEndDate and startDate, while a sortie is still held back by that window.
void HubScene::goFight(SortieReload reloadView) {
    const ServerStamp now = timelib::getCurrentStamp();
    const auto& activity = gConfigure::crossBattle().activity;
    if (model->challengeState == fightUnderWay) {
        if (!model->fightId) return void(func::prompt("正在挑战中不能出战"));
        return goPreFight();
    }
    if (model->fightState == fightNoMinister) return void(func::prompt("没有可以出战的大臣"));
    if (activity.joinEndDate <= now && now < activity.startDate) {
        showNotice("活动还未开启", {});
        return;
    }
    const FightNumInfo& info = model->fightNumInfo;
    // With freeNum 0, fightNum 2 and state fightReady the tap offers a purchase; with freeNum 1 it
    // goes straight on to the march.
    if (info.freeNum <= 0 && info.fightNum > 0 && model->fightState == fightReady) {
        popupMod::createCostGoldBox({.parent = view(),
                                     .sContent = "购买出战次数?",
                                     .needGold = sortiePrice(info).value_or(0),
                                     .okListener = guard([this, reloadView] { buyFightNum(reloadView); })});
        return;
    }
    if (info.freeNum == 0 && info.fightNum == 0 && model->fightState == fightNone)
        return void(func::prompt("没有可出战次数"));
    musicMod::playMusic("crossbattle", "horse2");
    if (model->fightState != fightReady) return goPreFight();
    enterView->removeBill();
    animation->gotoFightAni(guard([this] { timer::after(view(), pauseAfterMarch, [this] { goPreFight(); }); }));
}

void HubScene::buyFightNum(SortieReload reloadView) {
    // The free count handed on is a fixed 1, so a button redrawn with it is not greyed for want of
    // free sorties.
    model->request_buyFightNum(
        {guard([this, reloadView] { func::tryCall(reloadView, model->fightNumInfo.fightNum, Count(1)); })});
}

void HubScene::goChallenge() {
    // A running sortie refuses the challenge, a running challenge is resumed, and fightReady or
    // fightNone opens the challenge screen.
    if (model->fightState == fightUnderWay) return void(func::prompt("正在出战中不能挑战"));
    if (model->challengeState == fightNoMinister) return void(func::prompt("没有可以派遣的大臣"));
    if (model->challengeState == fightUnderWay) return goPreFight();
    goPath(crossBattleChallengePath);
}

void HubScene::getNotices(Fn<void(const NoticePage&)> addNoticeView) {
    model->request_getNotices({std::move(addNoticeView)});
}

void HubScene::clearNoticePages() {
    model->pageIndex.reset();
    model->totalPage.reset();
}

void HubScene::goRank() { goPath(crossBattleRankPath); }

void HubScene::goBattleSet() { goPath(crossBattleBattleSetPath, CrossBattleLineUpParams{.viewType = 2}); }

void HubScene::goActivityAward() { goPath(crossBattleActivityAwardPath); }

void HubScene::goPreFight() { goPath(crossBattlePreFightPath); }

void HubScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(
        Scene::SCENE_WAR,
        {HostParams{{{"tabId", warTab}}}, CommonParams{.effectParams = CommonParams::Transition{.time = leaveTime}}});
}

}
