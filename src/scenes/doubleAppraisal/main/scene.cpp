/*
 * Drives the appraisal hub by turning the view's and dialogs' actions into model requests and
 * their replies into view updates, popups or scene changes. `create` builds the view and calls
 * `enter`, whose success draws the model, starts the half-second tick and starts the poll. The
 * tick only redraws times from the model, while the poll asks again and reloads the view when the
 * reply reports a change. Nearly everything shown is read back from `model` after a reply, so a
 * request must succeed before its view call makes sense. Team names pass through `checkName`
 * before they are sent.
 */
#include "scenes/doubleAppraisal/main/scene.hpp"

#include <algorithm>

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/textChecks.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/navigation/purchase.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/doubleAppraisal/component/teamDialogs.hpp"
#include "scenes/doubleAppraisal/main/dialogs.hpp"
#include "scenes/doubleAppraisal/main/view.hpp"

// A failed request leaves the hub as it was: the pipeline's pop-up is the only report.
namespace doubleAppraisal {
namespace {

// Interval for redrawing the times. The poll has its own 500 in the header, so changing one leaves
// the other as it is.
constexpr Millis tickTime = 500;
/// A poll leaves 3 whole server seconds after the previous one ended, at the earliest.
constexpr Count pollSpacing = 2;
// Model state in which the poll stays quiet until `endStamp`. State 1 polls throughout.
constexpr int appraising = 2;
// Values for `queryTeamList`: the first announces the captain whose team was joined, the second
// the member who came in.
constexpr int tipsOnTeamList = 1, tipsOnTeamInfo = 2;
constexpr char keysShop[] = "enterKeysShop";
// Must equal the shop's own number for its key tab, since `ShopView` opens whatever page it is
// handed.
constexpr int keysPage = 2;
constexpr double nameWidth = 150, nameFontSize = 24;
// The refusal text in `checkName` spells out this 5 itself, so the two must change together.
constexpr int nameLength = 5;

}

// The view has to exist before `enter`, because the reply is drawn into `hubView`. The shop
// request goes out right after `enter` without waiting for its success callback.
void HubScene::create() {
    const Json& fields = hostFields(params());
    if (fields["isTips"].boolean()) func::prompt("成功加入" + fields["content"].string() + "队伍！");
    hubView = makeView<HubView>(view(), this);
    enter();
    musicMod::playMusic("doubleAppraisal", "bgm");
    if (fields["instruct"].string() == keysShop) enterShop(keysPage);
}

void HubScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_WAR, HostParams{{{"tabId", 2}}});
}

// Gives "【area】name", or an empty string when the model has no such member. Callers that build a
// prompt test the member first, or the sentence would lack its name.
std::string HubScene::getTeamInfo(bool isCaptain) {
    const Member* member = model->getTeamInfo(isCaptain);
    return member ? "【" + func::createAreaTxt(member->areaId) + "】" + member->name : "";
}

// ---- The tick and the polls

void HubScene::enter() {
    // Runs once from `create` and again after each successful `joinTeam`, so everything in the
    // callback has to stand being repeated.
    model->request_enter(false, {.onSuccess = guard([this](bool) {
                                     // Stamped before the poll starts, so the poll's immediate
                                     // first step finds a difference of about 0 and sends nothing:
                                     // the data has only just arrived.
                                     updateStamp = timeMod::getTime();
                                     hubView->load(*model);
                                     // Without the cancel, a second `enter` could leave the
                                     // earlier timer running beside the new one.
                                     timerId.cancel();
                                     timerId = timer::every(view(), tickTime, [this] { tick(); });
                                     // Draws the times now instead of leaving them stale for the
                                     // first 500 ms.
                                     tick();
                                     updatePoll.start(
                                         view(), [this] { update(); }, Poll::First::atOnce);
                                     updateRedPoint();
                                 })});
}

// Sends no request; it passes on what the model holds, so the times move between replies.
void HubScene::tick() { hubView->updateCdTime(model->state, model->timeState, model->endStamp, model->teamList); }

void HubScene::update() {
    const UnixStamp now = timeMod::getTime();
    // With state 2 and `endStamp` 1000, nothing is asked at 999 and asking begins at 1000, when
    // the phase should turn over. It goes on until a reply changes the state or the end stamp.
    const bool phaseWants = model->state == 1 || (model->state == appraising && model->endStamp <= now);
    // The empty test comes first because the next one dereferences the stamp. If the last poll
    // ended at 100, a step at 102 returns (2 <= 2) and one at 103 goes on.
    if (!updateStamp || now - *updateStamp <= pollSpacing || !phaseWants) return;
    Outcome<bool> turn = updatePoll.turn<bool>([this](bool isChangeState) {
        // An unchanged reply redraws nothing, so the view is not rebuilt every few seconds.
        if (isChangeState) {
            hubView->load(*model);
            updateRedPoint();
        }
        return Poll::again;
    });
    // The spacing counts from the poll's end, whatever its outcome: a success without `Body` and a quiet refusal too.
    turn.onEnd = inTurn(std::move(turn.onEnd), guard([this] { updateStamp = timeMod::getTime(); }));
    // `true` marks the request as a poll; `enter` and `updateScore` pass `false`.
    model->request_enter(true, turn);
}

// Fetches the same data as `enter` but refreshes just the score and red dots, without a reload or
// a restart of the timers. The shop calls it on closing.
void HubScene::updateScore() {
    model->request_enter(false, {.onSuccess = guard([this](bool) {
                                     hubView->updateScore(model->myScore, model->state);
                                     updateRedPoint();
                                 })});
}

// Pushes two of the four flags that `setRedPoint` can write. The application flag reaches the view
// through `updateTeamList` and `updateTeamRedPoint`.
void HubScene::updateRedPoint() { hubView->updateRedPoint(model->rewardRedPoint, model->shopRedPoint); }

// Changes the model alone; the dots follow at the next `updateRedPoint`. An unknown key is
// ignored.
void HubScene::setRedPoint(const std::string& key, bool value) {
    if (key == "rewardRedPoint") model->rewardRedPoint = value;
    if (key == "shopRedPoint") model->shopRedPoint = value;
    if (key == "applyInfoRedPoint") model->applyInfoRedPoint = value;
    if (key == "inviteInfoRedPoint") model->inviteInfoRedPoint = value;
}

// ---- Rewards, rank, shop, lucky pool

void HubScene::showCongratulation(const Awards& awards) {
    gameUiMod::createCongratulationView({.parent = view(), .tAward = awards});
}

// The popup is created before the listener runs, so whatever the listener redraws happens with the
// popup already up.
void HubScene::getReward(int type, std::optional<Json> id, Fn<void()> listener) {
    model->request_getReward(type, std::move(id), {guard([this, listener](const Awards& rewards) {
                                 showCongratulation(rewards);
                                 func::tryCall(listener);
                             })});
}

void HubScene::enterReward(int defaultPage) {
    model->request_enterReward({guard([this, defaultPage](const std::shared_ptr<RewardData>& data) {
        // Written before the view is built, so that the view can open on this page. The record is
        // shared through the pointer, so the value stays in it afterwards.
        data->defaultPage = defaultPage;
        hubView->openRewardView(data);
    })});
}

void HubScene::enterRank() {
    model->request_enterRank({guard([this](const Json& body) { hubView->openRankView(body); })});
}

void HubScene::enterLuckPool() {
    const auto gotoLuckPoolScene = [](const Json& body) {
        sceneManager::gotoScene(doubleAppraisalLuckPoolPath, {.params = {DoubleAppraisalBody{body}}});
    };
    const auto showLuckPoolView = [this](const LuckPoolInfo& info) { hubView->createLuckPoolView(info); };
    // The reply decides between two outcomes: with `luckPool` present the hub is left for the
    // pool's scene, otherwise `info` opens as a view on the hub.
    model->request_enterLuckPool({guard([gotoLuckPoolScene, showLuckPoolView](const LuckPoolEntry& entry) {
        if (entry.luckPool) return gotoLuckPoolScene(*entry.luckPool);
        showLuckPoolView(entry.info);
    })});
}

// `defaultPage` counts from 1 and needs no range check here, as `ShopView` clamps it to its three
// tabs.
void HubScene::enterShop(int defaultPage) {
    model->request_enterShop({guard([this, defaultPage](const std::shared_ptr<ShopData>& data) {
        data->defaultPage = defaultPage;
        hubView->openShopView(data);
    })});
}

// Two stages: the server check, then the app purchase. `listener` belongs to the second, so
// passing the check alone never triggers it. The gift's fields are copied into the closure because
// `gift` is a reference and the reply comes later. The tab number is not used.
void HubScene::shopCheckBuy(const Gift& gift, int, Fn<void()> listener) {
    model->request_shopCheckBuy(
        gift.id, {[reuseId = gift.reuseId.integer(), productId = gift.id.string(), name = gift.text, listener] {
            logicMod::buyAppPurchase(
                {.reuseId = reuseId, .productId = productId, .productName = name, .onComplete = listener});
        }});
}

// One price band covers the whole allowance: with `maxLimit` 5 and `reuseId` 30, units 1 to 5 cost
// 30 each. `hasBuy` carries what is already bought against that limit.
void HubScene::diamondBuyGift(const Gift& gift, Fn<void(const Json& reply)> listener) {
    DiamondPurchase::Price price{.biZhong = {1, 125},
                                 .dangWei = {{.from = 1, .to = gift.maxLimit, .consume = gift.reuseId.count()}}};
    logicMod::unityPayment({.cmd = "DoubleAppraisal.BuyPackage",
                            .product = {.id = gift.id, .hasBuy = gift.limit, .limit = gift.maxLimit, .prices = {price}},
                            .productName = gift.text,
                            .onComplete = listener});
}

// Shows no popup, unlike `openBuyBlindBox`; the rewards go to the caller, who has to present them.
void HubScene::purchaseGiftsWithGolds(const Json& productId, Count buyNum, Count totalCost,
                                      Fn<void(const Awards& rewards)> onSuccess) {
    model->request_GoldBuy(productId, buyNum, totalCost, {onSuccess});
}

// Presents the rewards itself before calling `listener`, so a caller that also showed them would
// show them twice.
void HubScene::openBuyBlindBox(const Json& id, int tabPage, Fn<void()> listener) {
    model->request_openBlindBox(id, tabPage, {guard([this, listener](const Awards& rewards) {
                                    showCongratulation(rewards);
                                    func::tryCall(listener);
                                })});
}

void HubScene::getTeamateRewards(const Json& id, Fn<void()> listener) {
    model->request_getTeamateRewards(id, {guard([this, listener](const Json& body) {
                                         showCongratulation(readAwards(body["rewards"]));
                                         func::tryCall(listener);
                                     })});
}

// Hands the awards on without a popup, as does the quick variant below.
void HubScene::getSuitAchievementAwards(const Json& suitId, Count curProgress, int page,
                                        Fn<void(const Awards&)> funcCallBack) {
    model->request_achievementAwards(suitId, curProgress, page, {funcCallBack});
}

void HubScene::quicklyAchievementAwards(const Json& suitId, int page, Fn<void(const Awards&)> onSuccess) {
    model->request_quicklyAchievementAwards(suitId, page, {onSuccess});
}

// ---- The team's name

std::optional<std::string> HubScene::checkName(const std::string& typed, bool isRename) const {
    // The gold is tested before the name, and just for a rename with `isModifyTeamName` set. A
    // price of 100 with 99 in hand stops here; exactly 100 goes on.
    if (isRename && model->isModifyTeamName && roleRtUtils::getGoldNum() < model->modifyTeamNameGold) {
        func::prompt("元宝不足");
        return std::nullopt;
    }
    std::string name = typed;
    // Removes every ordinary space, inner ones too: "a b c" becomes "abc". The later checks and
    // the request see this form, not the typed one.
    std::erase(name, ' ');
    std::optional<std::string> refusal;
    // From here the first failing check wins, so one prompt appears at most. This branch does not
    // apply to a new team, whose empty name goes on to the remaining checks.
    if (isRename && name.empty()) {
        refusal = "首个字母不能为空";
    } else if (common::uWidth(name, nameWidth, nameFontSize).size() > 1) {
        // Reached when `uWidth` gives more than one piece for width 150 at font size 24, which can
        // refuse wide characters even within the length limit.
        refusal = "文本长度过长!";
    } else if (common::ulen(name) > nameLength) {
        // Five characters pass and six are refused, counted after the spaces are gone.
        refusal = "字数超过5个了！";
    } else if (const std::optional<std::string> character = func::textCheck(name)) {
        refusal = "包含特殊字符(" + *character + ")！";
    } else if (const std::optional<std::string> word = func::checkSensitive(name)) {
        refusal = "包含敏感字符(" + *word + ")！";
    }
    if (refusal) {
        func::prompt(*refusal);
        return std::nullopt;
    }
    return name;
}

void HubScene::showModifyTeamNameView() {
    // Passes the same flag and price that `checkName` tests.
    createModifyTeamNameView(view(), this, model->isModifyTeamName, model->modifyTeamNameGold);
}

void HubScene::modifyTeamName(const std::string& typed) {
    const std::optional<std::string> name = checkName(typed, true);
    // `checkName` has already prompted, so an empty result ends quietly.
    if (!name) return;
    model->request_modifyTeamName(
        *name,
        {guard([this] { hubView->updateTeamList(model->teamName, model->teamList, model->applyInfoRedPoint); })});
}

void HubScene::createTeam(const std::string& typed, int freeJoinState, Fn<void()> funcCallBack) {
    // `false` skips both the gold test and the refusal of an empty name.
    const std::optional<std::string> name = checkName(typed, false);
    if (!name) return;
    model->request_createTeam(*name, freeJoinState, {funcCallBack});
}

// ---- Invitations and joining

void HubScene::enterInvite() {
    model->request_enterInvite({guard([this](const Friends& friends) { createInviteView(view(), this, friends); })});
}

void HubScene::enterInviteInfo() {
    model->request_enterInviteInfo({guard(
        [this](const std::vector<Invitation>& invitations) { createInviteInfoView(view(), this, invitations); })});
}

void HubScene::showCheckJoinTeamView(const std::string& name, int areaId, const Json& teamId) {
    createCheckJoinTeamView(view(), this, name, areaId, teamId);
}

// The listener runs before `enter`, so the caller can finish with its dialog before the hub is
// fetched anew with the joined team.
void HubScene::joinTeam(const Json& teamId, Fn<void()> listener) {
    model->request_joinTeam(teamId, {guard([this, listener] {
                                func::tryCall(listener);
                                enter();
                            })});
}

void HubScene::invite(const Json& userId, int type, Fn<void()> listener) {
    model->request_invite(userId, type, {listener});
}

void HubScene::enterGame() {
    model->request_enterGame({guard([this](const Json& body) {
        // No poll while the way into the board plays.
        updatePoll.stop();
        // The scene changes when the effect ends, long after the reply callback has returned,
        // hence the copy of `body` in the closure.
        hubView->playEnterGameEffect(guard([this, body] {
            sceneManager::gotoScene(doubleAppraisalBoardPath, {.params = {DoubleAppraisalBody{body}}});
        }));
    })});
}

void HubScene::showCheckSingleView() { createCheckSingleView(view(), this); }

// ---- Team forming

void HubScene::promptJoined() {
    // Silent without a captain, where the sentence would have a gap in place of the name.
    if (model->getTeamInfo(true)) func::prompt("成功加入" + getTeamInfo(true) + "队伍！");
}

void HubScene::getTeamList() {
    model->request_getTeamList({guard([this](const Json& body) { createTeamListView(view(), this, body); })});
}

void HubScene::formTeamInfo(int tabIndex, Fn<void()> listener) {
    model->request_formTeamInfo({guard([this, tabIndex, listener](const Json& body) {
        createFormTeamInfoView(view(), this, {.data = body, .tabIndex = tabIndex, .listener = listener});
    })});
}

void HubScene::inviteUnionMember(Fn<void(UnixStamp endTime)> funcCallBack) {
    model->request_inviteUnionMember({funcCallBack});
}

void HubScene::dealApply(const Json& userId, int dealResult, Fn<void()> funcCallBack) {
    model->request_dealApply(userId, dealResult, {funcCallBack});
}

// Sends nothing: it announces and redraws what an earlier reply put in the model.
void HubScene::refreshTeamList() {
    if (model->getTeamInfo(false)) func::prompt(getTeamInfo(false) + "加入队伍！");
    hubView->load(*model);
}

void HubScene::changeFreeJoin(int freeJoinState, Fn<void()> funcCallBack) {
    model->request_changeFreeJoin(freeJoinState, {funcCallBack});
}

void HubScene::queryTeamList(int tipsType) {
    model->request_queryTeamList({guard([this, tipsType](const TeamListChange& change) {
        // With membership unchanged a new application may still have come, so the dot is refreshed
        // and the costlier reload skipped.
        if (!change.teamMemberChange) return hubView->updateTeamRedPoint(model->applyInfoRedPoint);
        if (tipsType == tipsOnTeamList) promptJoined();
        // A `tipsType` other than 1 or 2 prompts nothing, yet the view is still reloaded below.
        if (tipsType == tipsOnTeamInfo && model->getTeamInfo(false)) func::prompt(getTeamInfo(false) + "加入队伍！");
        hubView->load(*model);
    })});
}

void HubScene::applyJoin(const Json& teamId, Fn<void()> haveTeamListener, Fn<void()> noTeamListener) {
    model->request_applyJoin(teamId, {guard([this, haveTeamListener, noTeamListener] {
                                 // A successful request need not mean membership. An empty team
                                 // list takes this path, with no reload and no prompt; otherwise
                                 // the hub is redrawn before the caller's listener runs.
                                 if (model->teamList.empty()) return func::tryCall(noTeamListener);
                                 hubView->load(*model);
                                 promptJoined();
                                 func::tryCall(haveTeamListener);
                             })});
}

void HubScene::randomJoin(Fn<void()> listener) {
    model->request_randomJoin({guard([this, listener] {
        hubView->load(*model);
        promptJoined();
        func::tryCall(listener);
    })});
}

}
