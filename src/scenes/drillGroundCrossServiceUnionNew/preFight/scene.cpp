/*
 * Runs one match from the request for an opponent to the return to the hub. The shared model holds
 * the record; requests change it, and the view is then redrawn from it. A fight stores its closing
 * work in finishStep, which runs at once for quick and one-key fights and otherwise waits until
 * the replay overlay reports its end through fightFinish(). When the match, refresh, purchase or
 * fight request fails, the scene goes to the hub.
 */
#include "scenes/drillGroundCrossServiceUnionNew/preFight/scene.hpp"

#include "config/pvpCfg.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "modules/system/storageMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/preFight/preFightView.hpp"
#include "store/contests.hpp"
#include "store/role.hpp"

namespace drillGround::preFight {
namespace {

constexpr auto hideKey = "drillHideAttr";

// Read from storage at each call, so a changed choice counts from the next victory on, when
// finish() decides whether to open the attribute shop.
bool isHideAttr() { return storageMod::readExtraSidFile()[hideKey].boolean(); }

void tellBox(const std::string& line) {
    popupMod::createPromptBox(
        {.label = {"提  示"}, .container = {.text = line}, .buttonType = popupMod::Buttons::confirm});
}

}

void PreFightScene::create() {
    // The view starts from an empty record.
    model->init();
    // The view must exist before enter() is called, since the reply to the match request loads the
    // record into it.
    preFightView = makeView<PreFightView>(view(), this);
    enter(fightParams());
    musicMod::playMusic("crossFight", "bgm");
}

// Drops the stored step, so that a replay ending after this finds nothing to run.
void PreFightScene::destroy() { finishStep = {}; }

// Typed parameters win. Otherwise they are put together from JSON fields, where a missing fight
// type counts as 1.
DrillFightParams PreFightScene::fightParams() const {
    if (const auto* own = params().find<DrillFightParams>()) return *own;
    // From the map fight, which speaks in plain fields.
    const Json& fields = params<HostParams>().fields;
    DrillFightParams options{.nFightType = fields["nFightType"].integer(1)};
    // Both ids are set only if the field is present, so an absent id stays at its default instead
    // of becoming an empty JSON value.
    if (fields.has("npcId")) options.npcId = fields["npcId"];
    if (fields.has("roleId")) options.roleId = fields["roleId"];
    options.ministerId = fields["ministerId"].optInteger();
    return options;
}

void PreFightScene::enter(const DrillFightParams& options) {
    commonModel::request_matchEnemy(
        {.npcId = options.npcId,
         .roleId = options.roleId,
         .ministerId = options.ministerId ? std::optional<Json>(*options.ministerId) : std::nullopt,
         .nFightType = options.nFightType,
         .isNpc = options.isNpc},
        {[model = model, weak = Owner(view()), this](const Json& body) {
             // The reply is the model's even when the screen has gone.
             model->mappingData(body);
             // The lines above use only the captured model pointer. Those below reach into the
             // scene and its view, so they must stay behind this check.
             if (!weak.isAlive()) return;
             fightId = model->baseInfo.fightMinister.id;
             preFightView->load(model->baseInfo);
         },
         leave()});
}

// A refresh that costs gold asks first; at a price of 0 the request goes out without a box.
void PreFightScene::updateEnemy() {
    const Count price = model->baseInfo.updateGold;
    if (price <= 0) return sendUpdateEnemy();
    popupMod::createCostGoldBox(
        {.parent = view(), .sContent = "刷新敌方大臣?", .needGold = price, .okListener = guard([this] {
                                                                               sendUpdateEnemy();
                                                                           })});
}

void PreFightScene::sendUpdateEnemy() {
    model->request_updateEnemy({guard([this] {
                                    // The price needs its own call, because updateContet() redraws
                                    // the ministers but not the text under the refresh button.
                                    preFightView->updateGold(model->baseInfo.updateGold);
                                    preFightView->updateContet(model->baseInfo);
                                }),
                                leave()});
}

void PreFightScene::showTempAttr() {
    // Removes a shop that is still open, so that a second call does not stack another on top of
    // it.
    tempAttrView.remove();
    tempAttrView = component::createTempAttrView(view(), model->tempAttrData(),
                                                 guard([this](const Json& index) { buyTempAttr(index); }));
}

void PreFightScene::buyTempAttr(const Json& serverIndex) {
    model->request_buyTempAttr(serverIndex, {guard([this] {
                                                 musicMod::playMusic("common", "upgrade2");
                                                 // The shop may have been closed before the reply
                                                 // came. The sound and the redraw of the bonuses do
                                                 // not depend on it.
                                                 if (auto shop = viewOf<component::TempAttrView>(tempAttrView))
                                                     shop->updateView(model->tempAttrData());
                                                 preFightView->updateContet(model->baseInfo);
                                                 tempAttrView.remove();
                                             }),
                                             leave()});
}

void PreFightScene::saveQuickFight(bool isOn, Fn<void()> onSaved) {
    oneKeyRecordMod::requestSaveCheckBox(
        {.name = oneKeyRecordMod::DRILLGROUND_QUICKFIGHT, .flag = isOn, .listener = guard(std::move(onSaved))});
}

// Checks a fight before it is sent. Without a fighting minister it stops with a message. If
// temporary attributes are still unbought it asks for confirmation, except for a one-key fight,
// which has had its own box.
void PreFightScene::fight(std::optional<int> id, int fightType, int isAutoBuy, const std::string& name) {
    if (model->baseInfo.fightMinister.id == 0) return void(func::prompt("请选择出战大臣!"));
    if (!model->baseInfo.hasBuy && fightType != oneKeyFightType) {
        popupMod::createPromptBox({.parent = view(),
                                   .label = {"购买临时属性"},
                                   .container = {.text = "尚有临时属性还未购买，\n是否继续开始战斗？"},
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = guard([this, id, fightType, isAutoBuy, name] {
                                       // Set although nothing was bought: it marks the question as
                                       // answered, so the next fight skips it for as long as the
                                       // flag stays true.
                                       model->baseInfo.hasBuy = true;
                                       sendFight(id, fightType, isAutoBuy, name);
                                   })});
        return;
    }
    sendFight(id, fightType, isAutoBuy, name);
}

void PreFightScene::sendFight(std::optional<int> id, int fightType, int isAutoBuy, const std::string& name) {
    model->request_fight(id, fightType, isAutoBuy,
                         {guard([this, name] {
                              const BaseInfo& info = model->baseInfo;
                              // Stored before the replay opens, because fightFinish() has nothing
                              // else to run when the replay is over. The name is copied into the
                              // step, which outlives this reply.
                              finishStep = guard([this, name] { finish(name); });
                              if (info.fightSettlement) {
                                  // A quick fight has no replay, so the step runs right away.
                                  if (gConfigure::newDrillGround().isQuickFight) return finishStep();
                                  return showPVP(info.fightSettlement->isWin);
                              }
                              // Reached only without a single fight's settlement. If the one-key
                              // settlement is missing too, nothing is shown and the step just
                              // stays stored.
                              if (info.oneKeySettlement) finishStep();
                          }),
                          leave()});
}

void PreFightScene::showPVP(int isWin) {
    PvpParams replay{.result = isWin, .sceneId = 5, .bgPath = "assets/unpack/bg/crossfight_bg.jpg"};
    const auto& modes = pvpCfg::sceneCfg();
    // The scene id and background set above stay in force when the configuration has no such
    // entry; an entry with no backgrounds replaces only the id.
    if (const auto mode = modes.find("drillGround"); mode != modes.end()) {
        replay.sceneId = mode->second.sceneId;
        if (!mode->second.bgPath.empty()) replay.bgPath = mode->second.bgPath.front();
    }
    convertMod::showOverlay(Scene::OVERLAY_PVP, replay);
}

void PreFightScene::fightFinish() {
    // The step is empty before the first fight and after destroy().
    if (finishStep) finishStep();
}

// Redraws the screen first, so that the new state is already there when the settlement window over
// it closes. The window's closing handler then decides where to go.
void PreFightScene::finish(const std::string& name) {
    preFightView->updateContet(model->baseInfo);
    const BaseInfo& info = model->baseInfo;
    const Count addScore = info.resultSettlement ? info.resultSettlement->addScore : 0;
    const bool isAllKill = info.enemy.currentMinister <= 0;
    const component::SettlementOptions options{.resultSettlement = info.resultSettlement, .name = name};
    if (info.fightSettlement) {
        // Copied, because the closing handler runs later, when the model may already hold another
        // settlement.
        const component::FightSettlement settlement = *info.fightSettlement;
        auto closed = options;
        closed.onRelease = guard([this, settlement, isAllKill, addScore] {
            // Only a victory with enemy ministers left keeps the player here. With isWin 1 and 3
            // ministers left the shop may open for the next fight; with 0 left, or after a defeat,
            // the hub gets the result.
            if (settlement.isWin != 1 || isAllKill) {
                return goHub({.ministerId = fightId,
                              .isAllKill = isAllKill ? 1 : 0,
                              .winTimes = settlement.winTimes,
                              .addScore = addScore});
            }
            if (!isHideAttr()) showTempAttr();
        });
        component::createFightSettleMentView(view(), settlement, closed);
        return;
    }
    if (info.oneKeySettlement) {
        auto closed = options;
        // After a one-key fight closing the window leads to the hub whatever the result. The
        // streak comes from the fighting minister here, not from a settlement.
        closed.onRelease = guard([this, isAllKill, addScore] {
            goHub({.ministerId = fightId,
                   .isAllKill = isAllKill ? 1 : 0,
                   .winTimes = model->baseInfo.fightMinister.winTimes,
                   .addScore = addScore});
        });
        component::createOnekeySettleMentView(view(), *info.oneKeySettlement, closed);
    }
}

void PreFightScene::oneKeyFight(const std::string& name) {
    const BaseInfo& info = model->baseInfo;
    const ServerStamp now = timelib::getCurrentStamp();
    // The start is exclusive and the end inclusive: with 100 and 200, stamp 100 still passes while
    // 101 to 200 are refused. If either bound is missing, there is no closed period.
    if (info.onekeyStartTime && info.onekeyEndTime && *info.onekeyStartTime < now && now <= *info.onekeyEndTime) {
        const std::string window =
            info.onekeyTimeString
                ? *info.onekeyTimeString
                : timelib::getTimeFormat(*info.onekeyStartTime, timelib::TimeFormat::hourMinuteChinese) + " - " +
                      timelib::getTimeFormat(*info.onekeyEndTime, timelib::TimeFormat::hourMinuteChinese);
        return tellBox(window + "\n该时段此功能不可用");
    }
    // A missing level counts as 0, the same fallback as in the line under the button.
    const int quickLv = info.quickLv.value_or(0);
    if (gConfigure::cost().VIPlv < quickLv) return tellBox(text::cat("达到VIP", quickLv, "才能解锁此功能"));
    // The check box can only be made once the prompt box exists, yet the confirm handler is handed
    // over while that box is being created. The shared pointer lets the handler see the widget
    // that is filled in afterwards.
    auto autoBuy = std::make_shared<Widget<gameUiMod::CheckBox>>();
    const auto box = popupMod::createPromptBox(
        {.parent = view(),
         .label = {"一键挑战"},
         .height = 420,
         .container = {.text = "是否确认一键挑战？\n1.将随机挑战大臣\n2.将随机翻牌获得奖励", .offsetY = -40},
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = guard([this, name, autoBuy] {
             const int isAutoBuy = *autoBuy && (*autoBuy)->isSelected() ? 1 : 0;
             // No minister id is given for a one-key fight. Going through fight() keeps the check
             // for a fighting minister.
             fight(std::nullopt, oneKeyFightType, isAutoBuy, name);
         })});
    *autoBuy = gameUiMod::createCheckBox(box->content, {.label = {"自动购买第二档临时属性", 24}});
    autoBuy->at(-150, box->room.bottom() - 40);
}

void PreFightScene::goHub(const DrillHubParams& options) {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND, SceneParams(options));
}

}
