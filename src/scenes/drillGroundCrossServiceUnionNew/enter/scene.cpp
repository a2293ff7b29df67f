/*
 * Runs the hub around one shared model: the flows send requests through the model or commonModel,
 * read or adjust baseInfo when the reply comes, then refresh the view or leave for another scene.
 * Creation builds the view, starts a half-second tick and loads the hub. The tick keeps the
 * countdown current, starts the poll for the contest's start and refreshes the battle button once
 * after its end. A send enters through fightAction, which chooses between matching, the candidate
 * box, the pre-fight and the purchase dialog by the model's state.
 */
#include "scenes/drillGroundCrossServiceUnionNew/enter/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/buyPop.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/enemyView.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/enterView.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"
#include "store/contests.hpp"

namespace drillGround::enter {
namespace {

constexpr Millis tickEvery = 500;
constexpr int warTab = 2;
const std::string folder = "scenes.drillGroundCrossServiceUnionNew.";

}

// The view has to exist before updateCdTime, the tick and the reply to enter, since all of them
// call through enterView. The explicit updateCdTime fills the countdown without waiting for the
// first tick.
void HubScene::create() {
    // The hub view starts from an empty hub state.
    model->init();
    enterView = makeView<EnterView>(view(), this);
    timer::every(view(), tickEvery, [this] { tick(); });
    enterView->updateCdTime();
    enter();
    musicMod::playMusic("drillGround", "bgm1");
}

// Cancels the pending step of the start poll, so that it does not ask again for a scene that is
// gone.
void HubScene::destroy() { refreshTimerId().cancel(); }

// Loads the hub, then acts on what the caller passed and on what the reply holds. The steps are
// independent tests, so one visit can open several dialogs, created in the order written here. A
// failed load leaves the hub.
void HubScene::enterWith(const DrillHubParams& options) {
    model->request_enter({.onSuccess = guard([this, options] {
                              enterView->load(model->baseInfo);
                              if (options.isPursuit) pursuit(options.roleId);
                              if (model->baseInfo.gradeChange)
                                  component::showGradeChange(view(), *model->baseInfo.gradeChange);
                              // Tests whether the three options were given, not their values: a
                              // winTimes of 0 or an isAllKill of false still opens the dialog. All
                              // three are dereferenced below, so none may be dropped from the
                              // test.
                              if (options.ministerId && options.isAllKill && options.winTimes) {
                                  component::createFailDialog(view(), {.ministerId = *options.ministerId,
                                                                       .isAllKill = *options.isAllKill,
                                                                       .winTimes = *options.winTimes,
                                                                       .addScore = options.addScore});
                              }
                              if (model->baseInfo.monthSettlement)
                                  component::showWeekAward(*model->baseInfo.monthSettlement);
                              if (!model->baseInfo.isSignUp) createSignupView();
                          }),
                          .onFail = guard([this] { goBack(); })});
}

void HubScene::tick() {
    enterView->updateCdTime();
    const auto& activity = gConfigure::drillGroundCrossServiceUnion();
    const UnixStamp now = timeMod::getTime();
    // Only a reply that said the contest has not started begins the poll.
    if (activity.beginTime <= now && now <= activity.endTime && model->baseInfo.hasStartGame &&
        !model->baseInfo.isStartGame && !isStartRefresh)
        startPoll();
    // Happens once per visit, at the first tick at or after endTime; clearing the flag keeps later
    // ticks from refreshing the button twice a second.
    if (activity.endTime <= now && isInitUpdateBtnFight) {
        enterView->updateSignUpBattleBtn(model->baseInfo.isSignUp, model->baseInfo.userSignUpState);
        isInitUpdateBtnFight = false;
    }
}

// Repeats request_enter until baseInfo.isStartGame is set and reloads the view only then, so the
// waiting rounds do not redraw the hub. Both silent flags are passed because the player did not
// ask for these requests.
void HubScene::startPoll() {
    isStartRefresh.start(view(), [this] {
        // A refusal asks no more; a reply without `Body` asks again.
        model->request_enter(isStartRefresh.turn<>(
                                 [this] {
                                     if (!model->baseInfo.isStartGame) return Poll::again;
                                     enterView->load(model->baseInfo);
                                     return Poll::rest;
                                 },
                                 [] { return Poll::rest; }),
                             true, true);
    });
}

// The hub's button is refreshed from baseInfo before onSigned runs, so hub and poster both show
// the new state after a single success.
void HubScene::signup(Fn<void()> onSigned) {
    model->request_signup({guard([this, onSigned] {
        enterView->updateSignUpBattleBtn(model->baseInfo.isSignUp, model->baseInfo.userSignUpState);
        func::tryCall(onSigned);
    })});
}

// The poster's window includes picShowTime and excludes beginTime: with stamps 100 and 200 it
// opens from 100 to 199, and at 200 it does not.
void HubScene::createSignupView() {
    const auto& activity = gConfigure::drillGroundCrossServiceUnion();
    const UnixStamp now = timeMod::getTime();
    if (activity.picShowTime <= now && now < activity.beginTime) makeView<SignupView>(view(), this, model->baseInfo);
}

void HubScene::selectChallenge(Fn<void()> onSuccess) { model->request_challenge({guard(std::move(onSuccess)), {}}); }

// Writes the fresh numbers into baseInfo.ministerList first and builds the rows from that, so the
// update outlasts the dialog. An update for an unlisted id is ignored, and a field the update
// lacks keeps its old value.
std::vector<component::ListMinister> HubScene::challengeMinisters(
    const std::vector<commonModel::MinisterUpdate>& updates) {
    const auto byId = commonModel::updatesById(updates);
    for (MinisterEntry& entry : model->baseInfo.ministerList) {
        const commonModel::MinisterUpdate* update = lookUp(byId, entry.id);
        if (!update) continue;
        if (update->atk) entry.combat = *update->atk;
        if (update->curBlood) entry.currentBlood = *update->curBlood;
        if (update->pvp) entry.strong = *update->pvp;
    }
    std::vector<component::ListMinister> ministers;
    for (const MinisterEntry& entry : model->baseInfo.ministerList) {
        // sentState is reduced to 0 or 1, so a 2 arrives as 1, while challengeState passes through
        // unchanged because the challenge list tests it for 0. officeLv is left at its default:
        // the layout opened by goChallenge does not show it.
        ministers.push_back({.id = entry.id,
                             .strong = entry.strong,
                             .combat = entry.combat,
                             .currentBlood = entry.currentBlood,
                             .state = entry.sentState == 0 ? 0 : 1,
                             .challengeState = entry.challengeState});
    }
    return ministers;
}

// Asks for current combat numbers before the list opens. roleId is copied into both callbacks,
// since it is needed again when a minister is picked, long after this call has returned.
void HubScene::goChallenge(const Json& roleId) {
    commonModel::request_updateMinister({guard([this, roleId](const std::vector<commonModel::MinisterUpdate>& updates) {
        component::createMinisterListView(
            view(), {.data = challengeMinisters(updates),
                     .onRelease = guard([this, roleId](int ministerId) { gotoFight(roleId, ministerId); }),
                     .nFightType = commonModel::FIGHTYPE_CHALLENGE});
    })});
}

// onSuccess runs as soon as the surrender is accepted; the hub is then requested afresh and
// reloaded by the second reply, so the caller's update does not wait for it.
void HubScene::giveUpChallenge(Fn<void()> onSuccess) {
    model->request_giveUpChallenge({guard([this, onSuccess] {
                                        func::tryCall(onSuccess);
                                        model->request_enter({guard([this] { enterView->load(model->baseInfo); })});
                                    }),
                                    {}});
}

// A path that is not registered is ignored, and the player stays on the hub.
void HubScene::goPath(const std::string& path) {
    if (sceneManager::isRegistered(path)) sceneManager::gotoScene(path);
}

void HubScene::goBack() {
    musicMod::stopMusic(true);
    musicMod::playMusic("common", "huigong");
    convertMod::gotoScene(Scene::SCENE_WAR, HostParams{{{"tabId", warTab}}});
}

void HubScene::goRank() { goPath(folder + "rank.scene"); }
void HubScene::goPursuit(std::optional<int> state) {
    sceneManager::gotoScene(folder + "pursuit.scene", {.params = SceneParams(DrillPursuitParams{.state = state})});
}
void HubScene::enterReward() { goPath(folder + "crossReward.scene"); }
void HubScene::goVisitInfo() { goPath(folder + "visitInfo.scene"); }
void HubScene::goWanter() { goPath(folder + "drillWanted.scene"); }

void HubScene::goGradeDetail() { enterView->createGradeDetailView(model->baseInfo.gradeDetails); }

// State 1 is split by the minister: with id 42 already chosen it goes to the pre-fight, with id 0
// an opponent is matched again without using up a free send. State 0 matches as a free send and
// state 2 shows the drawn candidates. Any other value, such as noSend, ends at the purchase
// dialog, so a new state needs its own test above that line.
void HubScene::fightAction(Fn<void()> updateContent) {
    const int state = model->getFightState();
    const int ministerId = model->getFightingMinisterId();
    if (state == 1 && ministerId != 0) return goPreFight();
    if (state == 0) return mathEnemy(true, updateContent);
    if (state == 1) return mathEnemy(false, updateContent);
    if (state == 2) {
        enterView->createChallengeBox(view(), updateContent);
        return;
    }
    showBuyPop(updateContent);
}

// popUp is the dialog to close once the match succeeds. No failure handler is given, so after a
// refusal this code leaves the dialog and the local record as they were.
void HubScene::mathEnemy(bool isFree, Fn<void()> updateContent, Group popUp) {
    commonModel::request_matchEnemy({.nFightType = commonModel::FIGHTYPE_SENT},
                                    {guard([this, isFree, updateContent, popUp](const Json& body) {
                                        popUp.remove();
                                        // The local record moves to state 1 before updateContent,
                                        // so that the redraw and the next fightAction see the
                                        // match without reloading the hub.
                                        if (auto& fighter = model->baseInfo.fightMinister) {
                                            fighter->state = 1;
                                            // Keeps the local count in step: a free send turns
                                            // freeNum 3 into 2. A paid or repeated match leaves it
                                            // alone, and a missing count stays missing.
                                            if (isFree && fighter->freeNum) *fighter->freeNum -= 1;
                                        }
                                        func::tryCall(updateContent);
                                        showEnemyViewNew(body, updateContent);
                                    })});
}

// Without a send record isAllsent counts as false. The flag is read at the time of the reply and
// handed over with the opponent's data.
void HubScene::showEnemyViewNew(const Json& body, Fn<void()> updateContent) {
    const bool isAllsent = model->baseInfo.fightMinister && model->baseInfo.fightMinister->isAllsent;
    makeView<EnemyView>(view(), this, readEnemyData(body, isAllsent), std::move(updateContent));
}

void HubScene::chooseMinister(int id) {
    commonModel::request_chooseMinister(id, {guard([this](const Json&) { gotoFight(); }), guard([this] { goBack(); })});
}

// Passes an empty updateContent, as a pursuit leaves the send record untouched. A refused match
// leaves the hub altogether.
void HubScene::pursuit(const std::optional<Json>& roleId) {
    commonModel::request_matchEnemy(
        {.roleId = roleId, .nFightType = commonModel::FIGHTYPE_PURSUIT},
        {guard([this](const Json& body) { showEnemyViewNew(body, {}); }), guard([this] { goBack(); })});
}

// With no send record the dialog still opens, on a default one: cd 0, no state and no free count.
void HubScene::showBuyPop(Fn<void()> updateContent) {
    makeView<BuyPop>(view(), this, model->baseInfo.fightMinister.value_or(FightMinister{}),
                     model->baseInfo.recoverTreasure, std::move(updateContent));
}

// Compares the holding with the price before asking the server: holding 2 of a needed 3 stops
// here. A shortage of gold leads to the recharge, a shortage of anything else to a prompt.
void HubScene::recover(const RecoverOption& tItemData, Group target1, Fn<void()> updateContent) {
    const AwardTuple award = tItemData.award.value_or(AwardTuple{});
    if (goodsAwardMod::GetGoodsNum(award) < award.count()) {
        if (isGoldOption(award)) return func::goRecharge();
        return void(func::prompt("道具数量不足！"));
    }
    // A successful purchase goes straight on to a match, passed as not free so that freeNum is not
    // reduced. updateContent runs here for the purchase and again when the match succeeds.
    model->request_buyTimes(tItemData.id, {guard([this, target1, updateContent] {
                                mathEnemy(false, updateContent, target1);
                                func::tryCall(updateContent);
                                target1.remove();
                            })});
}

void HubScene::giveup(Fn<void()> updateContent) {
    model->request_giveup({guard([updateContent] { func::tryCall(updateContent); }), guard([this] { goBack(); })});
}

void HubScene::goPreFight() { goFight({.nFightType = commonModel::FIGHTYPE_SENT}); }

// goChallenge supplies both the role and the minister. chooseMinister supplies neither, because
// the minister's id has already gone out in its own request.
void HubScene::gotoFight(std::optional<Json> roleId, std::optional<int> ministerId) {
    goFight({.nFightType = commonModel::FIGHTYPE_CHALLENGE, .roleId = roleId, .ministerId = ministerId});
}

}
