/*
 * Runs the pre-fight screen: it answers the calls the view makes through Action, checks the
 * conditions, sends requests on the model and passes the replies back to the view. create() builds
 * the view first and fills it once the record arrives. A fight goes one of two ways: a quick fight
 * shows its settlements straight away, while a replayed one stores them until fightFinish() is
 * called. Requests take leave() as their failure handler and so go back to the hub, except for the
 * purchase of a buff.
 */
#include "scenes/crossBattle/views/preFight/scene.hpp"

#include "config/pvpCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/crossBattle/views/preFight/attributeView.hpp"
#include "scenes/crossBattle/views/preFight/preFightView.hpp"

namespace crossBattle::preFight {
namespace {

constexpr int oneKeyFightType = 2, bloodBuff = 3;
constexpr Millis closeAfterPurchase = 200;

void askFirst(const std::string& title, Rich words, Fn<void()> onConfirm) {
    popupMod::createPromptBox({.label = {title},
                               .container = {.rich = std::move(words)},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = std::move(onConfirm)});
}

void needFighter() {
    popupMod::createPromptBox(
        {.label = {"提示"}, .container = {.text = "请先选择出战大臣"}, .buttonType = popupMod::Buttons::confirm});
}

}

void PreFightScene::create() {
    model->init();
    preFightView = makeView<PreFightView>(view(), this, model);
    const auto options = params<CrossBattlePreFightParams>();
    model->request_preFight(options.id, {guard([this] { preFightView->load(); }), leave()});
}

Fn<void()> PreFightScene::leave() {
    return guard([this] { goBack(); });
}

void PreFightScene::goEnter(std::optional<int> dialogType) {
    CrossBattleHubParams options{.dialogType = dialogType};
    if (model->hasFightMinister()) options.ministerId = model->preFightData.fightMinister->id;
    sceneManager::gotoScene(crossBattleHubPath, {.params = SceneParams(options)});
}

void PreFightScene::goBack() { goEnter(std::nullopt); }

void PreFightScene::showPVP(int isWin) {
    const auto& modes = pvpCfg::sceneCfg();
    const auto mode = modes.find("crossBattle");
    PvpParams replay{.result = isWin};
    // Without a crossBattle entry the replay keeps the defaults of PvpParams; with an empty bgPath
    // list just its background stays at the default.
    if (mode != modes.end()) {
        replay.sceneId = mode->second.sceneId;
        if (!mode->second.bgPath.empty()) replay.bgPath = mode->second.bgPath.front();
    }
    convertMod::showOverlay(Scene::OVERLAY_PVP, replay);
}

void PreFightScene::chooseMinister(int id, Fn<void()> reloadFight) {
    model->request_chooseMinister(id, {std::move(reloadFight), leave()});
}

void PreFightScene::updateEnemy(Fn<void()> reloadEnemyView) {
    model->request_updateEnemy({std::move(reloadEnemyView), leave()});
}

void PreFightScene::showAttrPop() {
    if (!preFightView) return;
    attrView = preFightView->createAttributeAddView(
        guard([this](const Json& index, int position) { buyChecked(index, position); }));
}

void PreFightScene::autoShowAttrPop() {
    // Three reasons to stay quiet: the pop-up is set to hidden, a buff is already bought, or there
    // is no fighter to strengthen.
    if (model->isHideAttr || model->isBuyAttr || !model->preFightData.fightMinister) return;
    showAttrPop();
}

void PreFightScene::buyChecked(const Json& index, int position) {
    const TempAttr* buff = nth(model->preFightData.tempAttr, position);
    if (!buff) return;
    const auto buy = guard([this, index] {
        buyAttr(index, [this] {
            if (!attrView) return;
            attrView->reloadAttView(true);
            // The handler holds this pop-up's root by value, so if attrView points to a newer
            // pop-up when the 200 ms are over, that one is left alone.
            timer::after(attrView->root, closeAfterPurchase, [box = attrView->root] { box.remove(); });
        });
    });
    const auto& fighter = model->preFightData.fightMinister;
    if (buff->id == bloodBuff && fighter) {
        if (fighter->currentBlood >= fighter->maxBlood) return void(func::prompt("血量已满，无需购买"));
        // The buff's value is a share of the maximum. With a maximum of 1000 and a value of 0.3, a
        // fighter at 800 would reach 1100 and the player is asked first, as with 700, which lands
        // exactly on 1000. At 600 the sum is 900 and the purchase goes ahead at once. Full blood
        // was turned away above.
        if (fighter->maxBlood * buff->value + fighter->currentBlood >= fighter->maxBlood) {
            askFirst("提  示", {{.content = "最大血量值只能回复100%，是否继续购买？"}}, buy);
            return;
        }
    }
    buy();
}

void PreFightScene::buyAttr(const Json& serverIndex, Fn<void()> onSucess) {
    // A failed purchase leaves the screen as it was.
    model->request_buyAttr(serverIndex, {guard([this, onSucess] {
                                             preFightView->reloadFight();
                                             func::tryCall(onSucess);
                                         }),
                                         {}});
}

void PreFightScene::fight(int enemyMinisterId) {
    if (!model->hasFightMinister()) return needFighter();
    // The reminder does not forbid the fight: confirming goes on to startFight(). It is skipped
    // once a buff is bought or the pop-up is hidden.
    if (!model->isBuyAttr && !model->isHideAttr) {
        askFirst("购买临时属性", {{.content = "尚有临时属性未购买,是否继续开始战斗？"}},
                 guard([this, enemyMinisterId] { startFight(enemyMinisterId); }));
        return;
    }
    startFight(enemyMinisterId);
}

void PreFightScene::startFight(int enemyMinisterId) {
    if (model->isQuickFight) {
        model->request_quickFight(enemyMinisterId, {guard([this](const Settlements& settlements) {
                                                        preFightView->reloadFight();
                                                        preFightView->showSettlements(settlements);
                                                    }),
                                                    leave()});
        return;
    }
    model->request_fight(enemyMinisterId,
                         {guard([this](const Settlements& settlements) {
                              preFightView->reloadFight();
                              // Stored before the replay opens, since fightFinish() does nothing
                              // when it finds no settlements.
                              pendingSettlements = settlements;
                              showPVP(settlements.fightSettlement ? settlements.fightSettlement->isWin : 0);
                          }),
                          leave()});
}

void PreFightScene::fightFinish() {
    if (!pendingSettlements || !preFightView) return;
    // Copied out and cleared before showing, so a second call for the same replay stops at the
    // check above.
    const Settlements settlements = *pendingSettlements;
    pendingSettlements.reset();
    preFightView->showSettlements(settlements);
}

void PreFightScene::onekeyFight() {
    if (!model->hasFightMinister()) return needFighter();
    const auto onekeyLv = model->preFightData.onekeyLv;
    // A level equal to onekeyLv is enough: with 5 required, VIP 4 gets the prompt and VIP 5 goes
    // on. A record without a level sets no bar.
    if (onekeyLv && *onekeyLv > roleRtUtils::getRoleVipLv())
        return void(func::prompt(text::cat("VIP", *onekeyLv, "解锁")));
    askFirst("一键挑战",
             {{.content = "是否确认一键挑战？"}, {.yPadding = 6}, {.content = "(将随机挑战大臣)", .size = 20}},
             guard([this] {
                 model->request_oneKeyFight(
                     oneKeyFightType,
                     {guard([this](const Settlements& settlements) { preFightView->showSettlements(settlements); }),
                      leave()});
             }));
}

void PreFightScene::hideAttr(bool isSelected) { model->setHideAttr(isSelected); }

void PreFightScene::quickCheck(bool wantsOn, Fn<void(bool isOn)> onChecked) {
    const auto& data = model->preFightData;
    // Either threshold is enough: with VIP 5 or a strength of 1000000 required, VIP 3 with 1200000
    // passes. If the record lacks one of the two thresholds, nothing is locked. On refusal
    // onChecked is not called, so the check box keeps its mark.
    if (data.quickLv && data.quickStrength && roleRtUtils::getRoleVipLv() < *data.quickLv &&
        globalFunction::getTotalStrength() < static_cast<double>(*data.quickStrength)) {
        func::prompt(text::cat("VIP", *data.quickLv, "或国力达到", numlib::formatWan(*data.quickStrength), "解锁"));
        return;
    }
    model->setQuickFight(wantsOn);
    func::tryCall(onChecked, wantsOn);
}

}
