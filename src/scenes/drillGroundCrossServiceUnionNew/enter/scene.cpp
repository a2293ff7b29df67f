#include "scenes/drillGroundCrossServiceUnionNew/enter/scene.hpp"

#include "config/dialogCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/marks.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/enterView.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"
#include "store/contests.hpp"

namespace drillGround::enter {
namespace {

constexpr Millis tickEvery = 500;
constexpr int warTab = 2, goldKind = 1, goldId = 4;
const std::string folder = "scenes.drillGroundCrossServiceUnionNew.";

}

void HubScene::create() {
    enterView = makeView<EnterView>(view(), this, model);
    timer::every(view(), tickEvery, [this] { tick(); });
    enterView->updateCdTime();
    enter();
    musicMod::playMusic("drillGround", "bgm1");
}

void HubScene::enterWith(const DrillHubParams& options) {
    model->request_enter({.onSuccess = guard([this, options] {
                              enterView->load(model->baseInfo);
                              if (options.isPursuit) pursuit(options.roleId);
                              if (model->baseInfo.gradeChange)
                                  component::showGradeChange(view(), *model->baseInfo.gradeChange);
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
                          .errorAfter = guard([this] { goBack(); })});
}

void HubScene::tick() {
    enterView->updateCdTime();
    const auto& activity = gConfigure::drillGroundCrossServiceUnion();
    const UnixStamp now = timeMod::getTime();
    // Only a reply that said the contest has not started begins the poll.
    if (activity.beginTime <= now && now <= activity.endTime && model->baseInfo.hasStartGame &&
        !model->baseInfo.isStartGame && !isStartRefresh)
        startPoll();
    if (activity.endTime <= now && isInitUpdateBtnFight) {
        enterView->updateSignUpBattleBtn(model->baseInfo.isSignUp, model->baseInfo.userSignUpState);
        isInitUpdateBtnFight = false;
    }
}

void HubScene::startPoll() {
    isStartRefresh.start(view(), [this] {
        const auto onStarted = guard([this] {
            if (!model->baseInfo.isStartGame) return isStartRefresh.again();
            enterView->load(model->baseInfo);
        });
        model->request_enter({.noShowErr = true, .noLoading = true, .onSuccess = onStarted});
    });
}

void HubScene::signup(Fn<void()> onSigned) {
    model->request_signup(guard([this, onSigned] {
                              enterView->updateSignUpBattleBtn(model->baseInfo.isSignUp,
                                                               model->baseInfo.userSignUpState);
                              func::tryCall(onSigned);
                          }),
                          {});
}

void HubScene::createSignupView() {
    const auto& activity = gConfigure::drillGroundCrossServiceUnion();
    const UnixStamp now = timeMod::getTime();
    if (activity.picShowTime <= now && now < activity.beginTime) makeView<SignupView>(view(), this, model->baseInfo);
}

void HubScene::selectChallenge(Fn<void()> onSuccess) { model->request_challenge({guard(std::move(onSuccess)), {}}); }

std::vector<component::ListMinister> HubScene::challengeMinisters(
    const std::vector<commonModel::MinisterUpdate>& updates) {
    for (MinisterEntry& entry : model->baseInfo.ministerList) {
        for (const auto& update : updates) {
            if (update.id != entry.id) continue;
            if (update.atk) entry.combat = *update.atk;
            if (update.curBlood) entry.currentBlood = *update.curBlood;
            if (update.pvp) entry.strong = *update.pvp;
        }
    }
    std::vector<component::ListMinister> ministers;
    for (const MinisterEntry& entry : model->baseInfo.ministerList) {
        ministers.push_back({.id = entry.id,
                             .strong = entry.strong,
                             .combat = entry.combat,
                             .currentBlood = entry.currentBlood,
                             .state = entry.sentState == 0 ? 0 : 1,
                             .challengeState = entry.challengeState});
    }
    return ministers;
}

void HubScene::goChallenge(const Json& roleId) {
    commonModel::request_updateMinister(
        {.onSuccess = guard([this, roleId](const std::vector<commonModel::MinisterUpdate>& updates) {
             component::createMinisterListView(
                 view(), {.data = challengeMinisters(updates),
                          .onRelease = guard([this, roleId](int ministerId) { gotoFight(roleId, ministerId); }),
                          .nFightType = commonModel::FIGHTYPE_CHALLENGE});
         })});
}

void HubScene::giveUpChallenge(Fn<void()> onSuccess) {
    model->request_giveUpChallenge({guard([this, onSuccess] {
                                        func::tryCall(onSuccess);
                                        model->request_enter(
                                            {.onSuccess = guard([this] { enterView->load(model->baseInfo); })});
                                    }),
                                    {}});
}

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

void HubScene::mathEnemy(bool isFree, Fn<void()> updateContent, Group popUp) {
    commonModel::request_matchEnemy({.nFightType = commonModel::FIGHTYPE_SENT,
                                     .onSuccess = guard([this, isFree, updateContent, popUp](const Json& body) {
                                         popUp.remove();
                                         if (auto& fighter = model->baseInfo.fightMinister) {
                                             fighter->state = 1;
                                             if (isFree && fighter->freeNum) *fighter->freeNum -= 1;
                                         }
                                         func::tryCall(updateContent);
                                         showEnemyViewNew(body, updateContent);
                                     })});
}

void HubScene::showEnemyViewNew(const Json& body, Fn<void()> updateContent) {
    const Json& enemy = body["enemy"];
    const bool isPursuit = body["isPursuit"].boolean();
    const bool isAllsent = model->baseInfo.fightMinister && model->baseInfo.fightMinister->isAllsent;
    const int roleType = enemy["roleType"].integer(1);
    const Count maxMinister = enemy["maxMinister"].count();
    const Group dialog = display::newGroup(view());
    const Shape mask = uiMod::createMaskLayer(dialog, {.alpha = 0.8});
    mask.setAlpha(0.01);
    myWidget::newButton(
        dialog, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [dialog] { dialog.remove(); }})
        ->root.at(screenW() - 50, EX_T() + 60);
    const Group upper = display::newGroup(dialog).at(screenMW(), screenMH() - 120);
    const int headId = func::getHeadIdByHeadMark(enemy["headMark"].string("1001")).id.value_or(func::defaultHeadId);
    if (roleType == 2) {
        const auto* npc = dialogCfg::npcs().find(headId);
        imgMod::newImage(upper, npc ? npc->path : std::string("assets/unpack/avatar/others/0.png")).at(-120, 0);
    } else {
        headMod::createRoleHalfBody_role_half(upper, {.headId = roleType == 1 ? headId : func::defaultHeadId})
            ->root.at(-120, 0);
    }
    uiMod::newText(upper, {"【" + func::createAreaTxt(enemy["areaId"].integer()) + "】  " + enemy["name"].string() +
                               "  总强度:" + component::formatNum(enemy["strong"].number()),
                           22, "newColor3"})
        .at(0, 230);
    component::createGradeView(upper, enemy["gradeId"].integer(component::lowestGrade)).setScale(0.6).at(-260, -160);
    for (int i = 0; const Json& beast : enemy["beastList"]) {
        headMod::createBeastHead(upper, beast["beastId"].integer(), beast["starLv"].integer(), 0.5)
            .at(-260 + 78.0 * i++, 290);
    }
    uiMod::verticalColumns(upper, {{.text = "久闻贵国"},
                                   {.text = "实力雄厚将士骁勇"},
                                   {.text = std::string(roleType == 2 ? "吾" : "朕") + "麾下有"},
                                   {.text = text::cat(maxMinister), .isHighlighted = true, .startsColumn = false},
                                   {.text = "员大将", .startsColumn = false},
                                   {.text = "但求切磋一番"}})
        .at(230, -180);
    // The mask first; then the upper part slides in and the button follows.
    upper.setVisible(false);
    const double upperY = upper.y();
    const auto ministers = component::readListMinisters(body["my"]["ministerList"]);
    const double enemyStrong = enemy["strong"].number();
    const auto button = myWidget::newButton(
        dialog, {.normal = 18,
                 .label = {"即刻应战"},
                 .iconPath = "assets/unpack/icon/prop_small/gold2.png",
                 .onRelease = [this, dialog, isPursuit, isAllsent, ministers, enemyStrong, maxMinister, updateContent] {
                     const auto appoint = [this](int id) {
                         commonModel::request_chooseMinister({.id = id,
                                                              .onSuccess = guard([this](const Json&) { gotoFight(); }),
                                                              .errorAfter = guard([this] { goBack(); })});
                     };
                     if (isAllsent) {
                         popupMod::createPromptBox(
                             {.label = {"提 示"},
                              .container = {.rich = {{.content = "无可出使的大臣,是否放弃本次出使？"},
                                                     {.yPadding = 6},
                                                     {.content = "（放弃出使将失去本次出使机会）", .size = 22}}},
                              .buttonType = popupMod::Buttons::confirmAndCancel,
                              .okListener = [this, dialog, updateContent] {
                                  dialog.remove();
                                  giveup(updateContent);
                              }});
                         return;
                     }
                     if (isPursuit) return appoint(0);
                     component::createMinisterListView(view(), {.data = ministers,
                                                                .onRelease = appoint,
                                                                .nFightType = commonModel::FIGHTYPE_SENT,
                                                                .topMaxStrong = enemyStrong,
                                                                .maxMinister = maxMinister});
                 }});
    button->root.at(screenMW(), screenMH() + 300);
    button->root.setAlpha(0);
    const Group shownButton = button->root;
    tween::to(mask, {.time = 200, .alpha = 1, .onComplete = [upper, upperY, shownButton] {
                         upper.setVisible(true);
                         animations::dialogIn({.target = upper, .from = upperY - 280, .to = upperY, .time = 300});
                         tween::to(shownButton, {.time = 300, .delay = 300, .alpha = 1});
                     }});
}

void HubScene::pursuit(const std::optional<Json>& roleId) {
    commonModel::request_matchEnemy({.roleId = roleId,
                                     .nFightType = commonModel::FIGHTYPE_PURSUIT,
                                     .onSuccess = guard([this](const Json& body) { showEnemyViewNew(body, {}); }),
                                     .errorAfter = guard([this] { goBack(); })});
}

void HubScene::showBuyPop(Fn<void()> updateContent) {
    const FightMinister record = model->baseInfo.fightMinister.value_or(FightMinister{});
    const auto box = popupMod::createPromptBox(
        {.parent = view(), .label = {"提  示"}, .height = 140 + 150.0 * model->baseInfo.recoverTreasure.size()});
    const Group popUp = box->root;
    const Group page = display::newGroup(box->content).at(0, box->room.top() + 30);
    const Count left = record.extraMaxNum - record.extraNum;
    uiMod::richText(page,
                    {{.content = "道具出使:"},
                     {.content = text::cat(left), .color = left <= 0 ? "newColor11" : "newColor7"},
                     {.content = text::cat("/", record.extraMaxNum)}},
                    {.size = 24})
        .anchor(0.5, 0.5);
    for (int i = 0; const RecoverOption& option : model->baseInfo.recoverTreasure) {
        const Group row = display::newGroup(page).at(0, 100 + 150.0 * i++);
        imgMod::newKitImage(row, "inset", {560, 140});
        const AwardTuple award = option.award.value_or(AwardTuple{});
        const Count held = goodsAwardMod::GetGoodsNum(award);
        headMod::newAwardItem(display::newGroup(row).at(-210, 0), {.award = award, .width = 96})
            ->setNumber(static_cast<double>(held));
        const bool isGold = award.bigType == goldKind && award.smallType == goldId;
        uiMod::newText(row, {isGold ? text::cat("消耗", award.count(), "元宝") : goodsAwardMod::GetGoodsName(award), 24,
                             "newColor3"})
            .anchor(0, 0.5)
            .at(-140, -24);
        uiMod::newText(row, {"效果：进行1次出使", 22}).anchor(0, 0.5).at(-140, 20);
        const bool isAtLimit = record.extraNum == record.extraMaxNum;
        const auto use = myWidget::newButton(
            row, {.label = {"使 用"}, .width = 130, .onRelease = [this, option, popUp, isAtLimit, updateContent] {
                      if (isAtLimit) return void(func::prompt("道具出使恢复已达上限！"));
                      recover(option, popUp, updateContent);
                  }});
        use->root.at(200, 0);
        if (held < award.count() || isAtLimit) use->setIsGray(true, true);
    }
}

void HubScene::recover(const RecoverOption& tItemData, Group popUp, Fn<void()> updateContent) {
    const AwardTuple award = tItemData.award.value_or(AwardTuple{});
    if (goodsAwardMod::GetGoodsNum(award) < award.count()) {
        if (award.bigType == goldKind && award.smallType == goldId) return func::goRecharge();
        return void(func::prompt("道具数量不足！"));
    }
    model->request_buyTimes(tItemData.id, guard([this, popUp, updateContent] {
                                mathEnemy(false, updateContent, popUp);
                                func::tryCall(updateContent);
                                popUp.remove();
                            }));
}

void HubScene::giveup(Fn<void()> updateContent) {
    model->request_giveup({guard([updateContent] { func::tryCall(updateContent); }), guard([this] { goBack(); })});
}

void HubScene::goPreFight() { goFight({.nFightType = commonModel::FIGHTYPE_SENT}); }

void HubScene::gotoFight(std::optional<Json> roleId, std::optional<int> ministerId) {
    goFight({.nFightType = commonModel::FIGHTYPE_CHALLENGE, .roleId = roleId, .ministerId = ministerId});
}

void HubScene::getNotices(int pageIndex, Fn<void(const Json& page)> reloadView) {
    model->request_getNotices(pageIndex, noticeId, guard([this, reloadView](const Json& page) {
                                  if (!noticeId && page["list"][0].has("noticeId"))
                                      noticeId = page["list"][0]["noticeId"];
                                  func::tryCall(reloadView, page);
                              }));
}

void HubScene::showStrengthPanel(double totalStrength, double avatarStrength) {
    enterView->showPvpStrengthOrWuYi(view(), totalStrength, avatarStrength).at(screenMW(), screenMH());
}

void HubScene::challenge(const Json& roleId) {
    commonModel::request_updateMinister(
        {.onSuccess = guard([this, roleId](const std::vector<commonModel::MinisterUpdate>& updates) {
             auto ministers = challengeMinisters(updates);
             component::createMinisterListView(
                 view(), {.data = ministers,
                          .onRelease = guard([this, roleId](int ministerId) {
                              component::showPropView(
                                  {.propId = challengeItemId,
                                   .nFightType = commonModel::FIGHTYPE_CHALLENGE,
                                   .onRelease = guard([this, roleId, ministerId] { gotoFight(roleId, ministerId); })});
                          }),
                          .nFightType = commonModel::FIGHTYPE_CHALLENGE});
         })});
}

}
