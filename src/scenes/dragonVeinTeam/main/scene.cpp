/*
 * Runs the hub: each Action method sends a request through the HubModel, and the reply opens a
 * view, shows rewards or loads the hub again. The model holds the state that the hub view is drawn
 * from, and enter() is the common way to refresh both after a change to the team. Actions bound to
 * the daily window first pass isAllowed. Claims show their rewards here and then call onSuccess,
 * which lets the calling view update its own record and marks.
 */
#include "scenes/dragonVeinTeam/main/scene.hpp"

#include "engine/core/timer.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "scenes/dragonVeinTeam/main/boxes.hpp"
#include "scenes/dragonVeinTeam/main/rankView.hpp"
#include "scenes/dragonVeinTeam/main/rewardView.hpp"
#include "scenes/dragonVeinTeam/main/view.hpp"

namespace dragonVeinTeam {
namespace {

// Half a second, so a countdown shown in whole seconds is never much behind.
constexpr Millis countdownTick = 500;

}

void HubScene::create() {
    // The view has to exist before enter() and the timer, as both the reply and each tick use
    // hubView.
    hubView = makeView<HubView>(view(), this);
    enter();
    timer::every(view(), countdownTick, [this] { hubView->updateCdtime(*model); });
}

void HubScene::goBack() { convertMod::gotoScene(Scene::SCENE_WELFARE); }

// Asks the model anew on each call, so an action is refused as soon as the window closes, even
// with the hub still open. The toast appears just on refusal.
bool HubScene::isAllowed() const {
    const ActivityTime time = model->getIsActivityTime();
    if (!time.isAllowed) func::prompt(time.tip);
    return time.isAllowed;
}

void HubScene::congratulate(const Awards& rewards) {
    gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
}

// Requests the hub's state and redraws from the model. It also serves as the refresh after a team
// is joined or created, an application is handled, or the treasure box view reports back.
void HubScene::enter() {
    model->request_enter({guard([this](const std::optional<Awards>& firstRewards) {
        hubView->load(*model);
        // Shown after every Enter that carries them; the model has applied them.
        if (firstRewards) {
            gameUiMod::createCongratulationView({.parent = view(),
                                                 .isNoBg = true,
                                                 .label = {"获得每日奖励", 30, "newColor17"},
                                                 .tAward = *firstRewards,
                                                 .awardWidth = 130,
                                                 .isShowAwardName = true});
        }
    })});
}

// Ranks, rewards, claims and team info skip isAllowed, so they can still be opened outside the
// daily window.
void HubScene::enterRank() {
    model->request_enterRank({guard([this](const RankRecord& record) { makeView<RankView>(view(), record); })});
}

void HubScene::enterReward() {
    model->request_enterReward({guard([this](RewardRecord record) {
        // Set before the record is moved into the view, which calls it on closing.
        record.onClose = guard([this](bool isRedPoint) {
            // The answer is stored in the model as well, so a later load() draws the same dot.
            model->hasRedDot = isRedPoint;
            hubView->updateRedPoint(model->hasRedDot, model->isHasApply);
        });
        makeView<RewardView>(view(), this, std::move(record));
    })});
}

void HubScene::getPersonReward(Fn<void()> onSuccess) {
    model->request_getPersonReward({guard([this, onSuccess](const Awards& rewards) {
        // The reward popup is made before onSuccess runs; the reward view changes its record in
        // that callback.
        congratulate(rewards);
        func::tryCall(onSuccess);
    })});
}

void HubScene::getAchievemReward(Count progress, int id, Fn<void()> onSuccess) {
    model->request_getAchievemReward(progress, id, {guard([this, onSuccess](const Awards& rewards) {
                                         congratulate(rewards);
                                         func::tryCall(onSuccess);
                                     })});
}

void HubScene::getAchievemRewardOneKey(Fn<void()> onSuccess) {
    model->request_getAchievemRewardOneKey({guard([this, onSuccess](const Awards& rewards) {
        congratulate(rewards);
        func::tryCall(onSuccess);
    })});
}

void HubScene::playGame() {
    if (!isAllowed()) return;
    // The reply body travels on as the scene's parameter, and nothing of this hub is captured,
    // since the scene is about to be left.
    model->request_playGame({guard([](const Json& body) {
        // By path, past the open checks: the board takes the reply as its state.
        sceneManager::gotoScene(dragonVeinTeamBoardPath, {.params = {DragonVeinBody{body}}});
    })});
}

void HubScene::getTreasureBox() {
    if (!isAllowed()) return;
    model->request_getTreasureBox({guard([this](const StoneResult& result) {
        // The player's place is read when the reply arrives, not when the button was pressed.
        createTreasureBoxView(view(), result, model->myPlace(), guard([this] { enter(); }));
    })});
}

void HubScene::handleApply(Count id, int type, Fn<void()> onSuccess) {
    if (!isAllowed()) return;
    model->request_handleApply(id, type, {guard([this, onSuccess] {
                                   // Handling an application can change the team, so a reload is
                                   // asked for before the caller is told.
                                   enter();
                                   func::tryCall(onSuccess);
                               })});
}

void HubScene::enterApplyInfo(Fn<void(bool isHasApply, const std::vector<Teammate>& teammateList)> onClose) {
    if (!isAllowed()) return;
    model->request_enterApplyInfo({guard([this, onClose](const std::vector<Applicant>& applyList) {
        createApplyInfoView(view(), this, applyList, guard([this, onClose](bool isHasApply) {
                                // The dot follows what the closing view reports, while the
                                // teammates are read from the model at that moment, so the caller
                                // gets the list as it then stands.
                                hubView->updateRedPoint(model->hasRedDot, isHasApply);
                                func::tryCall(onClose, isHasApply, model->teammateList);
                            }));
    })});
}

void HubScene::setFreeJoin(Fn<void()> onSuccess) {
    if (!isAllowed()) return;
    model->request_setFreeJoin({onSuccess});
}

void HubScene::applyTeam(std::optional<Count> id, Fn<void(bool isJoinSuccess)> onSuccess) {
    if (!isAllowed()) return;
    model->request_applyTeam(id, {guard([this, onSuccess](bool isJoinSuccess) {
                                 // A reload is needed only when the player is in the team at once.
                                 // The caller hears of both outcomes.
                                 if (isJoinSuccess) enter();
                                 func::tryCall(onSuccess, isJoinSuccess);
                             })});
}

void HubScene::showTeamList() {
    if (!isAllowed()) return;
    model->request_enterTeamList({guard([this] { createJoinTeamView(view(), this, model->teamList); })});
}

void HubScene::createTeam(const std::string& teamName, bool isFreeJoin) {
    if (!isAllowed()) return;
    model->request_createTeam(teamName, isFreeJoin, {guard([this] { enter(); })});
}

void HubScene::enterTeamInfo() {
    model->request_enterTeamInfo(
        {guard([this](const TeamRecord& record) { createTeamInfoView(view(), this, record); })});
}

// While the model has no value for isPool, it counts as false.
void HubScene::showCreateTeamView() { createCreateTeamView(view(), this, model->isPool.value_or(false)); }

}
