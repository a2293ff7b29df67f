/*
 * Turns the player's actions on the board into model requests, and the replies into view updates.
 * A tap enters through appraisal, which either opens the payment window or hands over to reveal;
 * reveal settles how to pay and send issues the request. The reply ends in afterReveal, which
 * redraws from the shared model, starts the effects and, if chapter rewards came along, opens the
 * pass window whose callback loads the next chapter. The model has to be filled before the view is
 * made, because the view draws from it while it is being constructed.
 */
#include "scenes/doubleAppraisal/game/scene.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "scenes/doubleAppraisal/component/teamDialogs.hpp"
#include "scenes/doubleAppraisal/game/view.hpp"

// The board polls nothing, and checks neither gold nor key items before a reveal: the server refuses.
namespace doubleAppraisal::game {
namespace {

// Wait before the pass window after an ordinary reveal; a reveal through buyAppraisal uses 0
// instead.
constexpr Millis passViewAfter = 1000;
// The `tipsType` for which queryTeamList also announces the other member; with other values it
// only redraws the seats.
constexpr int tipsOnTeamInfo = 2;

}

void BoardScene::create() {
    model->init(params<DoubleAppraisalBody>().body);
    boardView = makeView<BoardView>(view(), this, *model);
}

void BoardScene::goBack() { convertMod::gotoScene(Scene::SCENE_DOUBLEAPPRAISAL); }

void BoardScene::enterKeysShop() {
    convertMod::gotoScene(Scene::SCENE_DOUBLEAPPRAISAL, HostParams{{{"instruct", "enterKeysShop"}}});
}

// Gives the area in brackets followed by the name, or an empty string when the model finds no such
// member. The callers that build a message test the member first, so the text is not left without
// a name.
std::string BoardScene::getTeamInfo(bool isCaptain) {
    const BoardMember* member = model->getTeamInfo(isCaptain);
    return member ? "【" + func::createAreaTxt(member->areaId) + "】" + member->name : "";
}

// ---- Revealing

void BoardScene::appraisal(int posX, int posY) {
    // A tap on a passed chapter is dropped silently, while reveal and buyAppraisal tell the
    // player.
    if (model->curProgress >= model->maxProgress) return;
    // No free key is left and neither payment box is ticked, so the player has to choose. With a
    // box ticked, reveal takes the payment from it.
    if (model->myAppraisal <= 0 && !model->getKeyCostTipState() && !model->getGoldCostTipState())
        return showBuyAppraisalView(posX, posY);
    reveal(posX, posY, std::nullopt);
}

void BoardScene::reveal(int posX, int posY, std::optional<int> useType) {
    if (model->curProgress >= model->maxProgress) return func::prompt("已通关"), void();
    // An explicit type is used as it stands. Without one, a free key is used while `myAppraisal`
    // is above 0; at 0 the ticked box decides, the key item being tested before gold. With
    // `myAppraisal` 0 and only gold ticked, `kind` becomes byGold.
    int kind = useType.value_or(freeKey);
    if (!useType && model->myAppraisal <= 0) {
        if (model->getKeyCostTipState())
            kind = byKeyItem;
        else if (model->getGoldCostTipState())
            kind = byGold;
    }
    // Only gold asks for a confirmation, and only until the second-tip flag is set. The OK
    // callback keeps just the position; send reads the prices from the model when it runs.
    if (kind != byGold || model->getSecondTipState()) return send(posX, posY, kind, false);
    popupMod::createPromptBox({.parent = view(),
                               .style = 4,
                               .label = {"确 认"},
                               .container = {.rich = {{.content = "是否确认消耗"},
                                                      {.imgPath = "assets/unpack/icon/prop_small/gold.png"},
                                                      {.content = text::cat(model->goldNum)},
                                                      {.content = "进行鉴宝?"}}},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = guard([this, posX, posY] { send(posX, posY, byGold, false); })});
}

void BoardScene::buyAppraisal(int posX, int posY, int useType) {
    if (model->curProgress >= model->maxProgress) return func::prompt("已通关"), void();
    send(posX, posY, useType, true);
}

void BoardScene::send(int posX, int posY, int useType, bool isFee) {
    const RevealParams params{.posX = posX,
                              .posY = posY,
                              .buyAppraisalGold = model->goldNum,
                              .itemKeyCost = model->keyNum,
                              .useType = useType};
    // `isFee` picks both the request and the wait before the pass window.
    const auto shown = guard([this, posX, posY, isFee](const RevealResult& result) {
        afterReveal(posX, posY, result, isFee ? 0 : passViewAfter);
    });
    if (isFee)
        model->request_buyAppraisal(params, {shown});
    else
        model->request_reveal(params, {shown});
}

void BoardScene::afterReveal(int posX, int posY, const RevealResult& result, Millis passDelay) {
    boardView->showRevealed();
    // The bar is not part of showRevealed: it moves only when the flying value arrives. A reply
    // without item data flies a value of 0.
    boardView->showFlyAppraisalValue(posX, posY, result.itemData.value_or(ItemData{}), guard([this] {
                                         boardView->updateProgress(model->curProgress, model->maxProgress);
                                     }));
    musicMod::playMusic("loulanLandmark", "box_open");
    if (result.isGetVipCard) getVipCardEffect();
    if (!result.chapterRewards) return;
    // Copied because the timer callback runs later, when the reply that `result` refers to may be
    // gone.
    const ChapterRewards rewards = *result.chapterRewards;
    timer::after(view(), passDelay,
                 [this, rewards] { boardView->createPassRewardView(rewards, guard([this] { nextChapter(); })); });
}

void BoardScene::nextChapter() {
    model->request_updateGame(false, {guard([this](const UpdateResult& result) {
                                  // The model must take the new chapter first, since showChapter
                                  // reads boxes, prices and progress from it.
                                  model->init(result.body);
                                  boardView->showChapter();
                              })});
}

void BoardScene::getVipCardEffect() {
    if (!model->vipCardPos) return;
    // showRevealed has already coloured the icon if the card is held, so it is greyed again until
    // the flying card lands.
    boardView->updateVipCard(false);
    boardView->onFlyVipCardEffect(*model->vipCardPos, guard([this] { boardView->updateVipCard(true); }));
}

void BoardScene::showBuyAppraisalView(int posX, int posY) { boardView->createBuyAppraisalView(posX, posY); }

void BoardScene::showAppraisalPreviewView() {
    model->request_appraisalPreview(
        {guard([this](const Preview& preview) { boardView->createAppraisalPreviewView(preview); })});
}

void BoardScene::awardsFriendKeys(Fn<void(Count keysNum)> onSuccess) {
    model->request_getFriendsAwardsKeys({onSuccess});
}

// ---- The team

void BoardScene::formTeamInfo(int tabIndex, Fn<void()> listener) {
    model->request_formTeamInfo({guard([this, tabIndex, listener](const Json& body) {
        createFormTeamInfoView(view(), this, {.data = body, .tabIndex = tabIndex, .listener = listener});
    })});
}

void BoardScene::invite(const Json& userId, int type, Fn<void()> listener) {
    model->request_invite(userId, type, {listener});
}

void BoardScene::inviteUnionMember(Fn<void(UnixStamp endTime)> funcCallBack) {
    model->request_inviteUnionMember({funcCallBack});
}

void BoardScene::dealApply(const Json& userId, int dealResult, Fn<void()> funcCallBack) {
    model->request_dealApply(userId, dealResult, {funcCallBack});
}

void BoardScene::refreshTeamList() {
    // Asks the server nothing: the message and the seats come from the team list the model already
    // holds, unlike queryTeamList.
    if (model->getTeamInfo(false)) func::prompt(getTeamInfo(false) + "加入队伍！");
    boardView->updateTeamList();
}

void BoardScene::changeFreeJoin(int freeJoinState, Fn<void()> funcCallBack) {
    model->request_changeFreeJoin(freeJoinState, {funcCallBack});
}

void BoardScene::queryTeamList(int tipsType) {
    model->request_queryTeamList({guard([this, tipsType](bool teamMemberChange) {
        if (!teamMemberChange) return;
        if (tipsType == tipsOnTeamInfo && model->getTeamInfo(false)) func::prompt(getTeamInfo(false) + "加入队伍！");
        boardView->updateTeamList();
    })});
}

}
