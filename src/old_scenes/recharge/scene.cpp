/*
 * Builds the recharge screen and answers what its two tab views ask. create makes the panel first,
 * since the backdrop, the money bar and the cache button all hang on it, then registers a builder
 * for each tab and shows one of them. Purchases, order checks, VIP claims and the real-name query
 * go on to rechargeModel, and results come back through callbacks that refresh the money, the
 * views or the red dot. didShow looks at the local orders, and willHide clears the model's
 * completion callbacks.
 */
#include "old_scenes/recharge/scene.hpp"

#include <algorithm>

#include "config/gEnum/redDot.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/sdk/rechargeModel.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/levelGift.hpp"
#include "modules/navigation/params/recharge.hpp"
#include "modules/navigation/redDots.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/recharge.hpp"
#include "store/switches.hpp"

namespace recharge {
namespace {

// Positions in the panel's `tabCfg`, counted from 1, so the two must keep the same order.
enum Tab { pricesTab = 1, privilegesTab = 2 };
constexpr int ruleBook = 25;
constexpr int levelGiftPage = 17;
constexpr auto envoyPath = "scenes.envoy.scene";
/// From the backdrop picture's bottom edge to the middle of the beauty's card.
constexpr double beautyAbove = 100;

/// The levels whose box can be claimed.
Json& vipBoxDot() { return gConfigure::mainRedDot().edit(gEnum::RedDot_New::RECHARGE); }

bool hasVipBoxDot() { return !logicMod::getRedDot(gEnum::RedDot_New::RECHARGE).items().empty(); }

}

void RechargeScene::create() {
    panel = tabPanel::createTabPanelNew(
        view(), {.board = {.style = 1,
                           .titleImage = "recharge",
                           .bgPath = "assets/unpack/bg/setting_bg.jpg",
                           .ruleIndex = ruleBook,
                           .rankPath = "assets/unpack/button/btn_strength.png",
                           .rankListener = [] { convertMod::gotoScene(Scene::SCENE_STRENGTH); },
                           .closeListener = [] { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }},
                 .tabCfg = {"充  值", "特  权"},
                 .isAutoClean = false});
    addBackdrop();
    addMoneyBar();
    addClearCache();
    const auto& tabs = panel->tabPanelGroup;
    // A view exists only once its tab has been built, so code outside the builders tests the
    // reference before using it.
    tabs->addCreateFunc(pricesTab, [this](Group page) { rechargeView = makeView<RechargeView>(page, this); });
    tabs->addCreateFunc(privilegesTab, [this](Group page) {
        privilegesView = makeView<PrivilegesView>(page, this);
        // The pages wait for this reply: until it comes the privileges tab is an empty view, and
        // init fills it.
        rechargeModel::request_6400(guard([this](const rechargeModel::Privileges& data) {
            if (privilegesView) privilegesView->init(data, rechargeModel::getEnvoyVip());
        }));
    });
    tabs->showTabFunc = [this](int tab) {
        if (tab == privilegesTab && privilegesView) privilegesView->afterShowTab();
    };
    // Any `showTabId` other than 2 opens the prices. The builders and showTabFunc are set above so
    // that they are in place for this first tab.
    tabs->showTabContent(params<RechargeParams>().showTabId == privilegesTab ? privilegesTab : pricesTab);
    if (hasVipBoxDot()) tabs->setRoundNum(privilegesTab, true);
}

/// Behind the tabs' pages.
void RechargeScene::addBackdrop() {
    const Group back = display::newGroup(panel->getOnBgGroup()).toBack();
    const Rect area = panel->area;
    ui::newSprite9Image({.group = back,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = screenW() - 20,
                         .height = area.height,
                         .x = screenMW(),
                         .y = area.top(),
                         .anchorY = 0});
    const Image picture =
        imgMod::newImage(back, "assets/unpack/bg/recharge_bg.jpg").anchor(0.5, 0).at(screenMW(), area.top());
    // She stands in the picture's lower corner, which a taller screen does not move down; the bubble keeps clear
    // of the privileges' middle page, which hides it whole.
    const double beautyY = std::min(area.bottom(), area.top() + picture.height()) - beautyAbove;
    // With an area from 200 to 1300 and a picture 900 high, the card's middle stands at min(1300,
    // 1100) - 100 = 1000.
    headMod::newBeautyCard(back, {.beautyId = 1, .width = 120, .height = 160}).at(80, beautyY);
    gameUiMod::createBubbleBox(back, {.label = {"今儿又搜罗了一些宝物，请皇上过目!", 20}, .width = 260})
        .at(310, beautyY - 60);
}

void RechargeScene::addMoneyBar() {
    const Group bar = display::newGroup(panel->topBgGroup).at(screenMW(), EX_T() + 110);
    headMod::newSmallPropIcon(bar, "gold").at(-250, 0);
    goldText = uiMod::newText(bar, {"", 24, "newColor2"}).anchor(0, 0.5).at(-225, 0);
    headMod::newSmallPropIcon(bar, "money").at(30, 0);
    silverText = uiMod::newText(bar, {"", 24, "newColor2"}).anchor(0, 0.5).at(55, 0);
    updateMoney();
}

// Needs both texts from addMoneyBar. It reads the role's current amounts, so it is called again
// after an order has changed them.
void RechargeScene::updateMoney() {
    goldText.setText(text::cat(roleRtUtils::getGoldNum()));
    silverText.setText(numlib::formatYiWanNZNew(roleRtUtils::getSilverNum(roleRtUtils::isBigNum)));
}

/// Shown while the store holds an order that it has not confirmed.
void RechargeScene::addClearCache() {
    clearCache = myWidget::newButton(
        panel->topBgGroup,
        {.normal = 18, .label = {"清除缓存", 22}, .width = 140, .onRelease = [this] {
             popupMod::createPromptBox(
                 {.style = 4,
                  .label = {"清除缓存"},
                  .container = {.rich = {{.content = "检测到圣上有本地异常缓存"},
                                         {.yPadding = 8},
                                         {.content = "可能影响充值，是否清除缓存？"},
                                         {.yPadding = 8},
                                         {.content = "*清除缓存不会影响圣上任何数据", .size = 20}}},
                  .buttonType = popupMod::Buttons::confirmAndCancel,
                  .okListener = guard([this] {
                      // The report reads the pending order's number, so it has to go out before
                      // deleteOrder removes that order.
                      sdkFunc::adextension(
                          {.eventId = "deleteOrder",
                           .extProcedureData = {{"msg", "clean cache"}, {"orderId", sdkFunc::getNocheckOrder()}}});
                      sdkFunc::deleteOrder();
                      // Reads the store again, which hides the button once no pending order is
                      // left.
                      showClearCache();
                  })});
         }});
    clearCache.at(screenW() - 90, EX_T() + 110);
    showClearCache();
}

// An empty order number means that nothing is pending.
void RechargeScene::showClearCache() { clearCache.setVisible(!sdkFunc::getNocheckOrder().empty()); }

void RechargeScene::didShow() { checkLocalOrder(); }

void RechargeScene::willHide() { rechargeModel::cleanCompleteFunc(); }

/// The order list opens even while the prices tab has not been built.
void RechargeScene::checkLocalOrder() {
    // Both callbacks refresh the money first, because the bar belongs to the scene and is there
    // whichever tab has been built.
    rechargeModel::checkLocalOrder({.showOrderFunc = guard([this](bool isRefresh) {
                                        updateMoney();
                                        if (rechargeView) {
                                            rechargeView->showOrder(isRefresh);
                                        } else {
                                            showOrderBox(this);
                                        }
                                    }),
                                    .buyComplete = guard([this] {
                                        updateMoney();
                                        // Rebuilds the prices tab, so that the VIP progress and
                                        // the first-purchase badges follow the purchase.
                                        if (rechargeView) rechargeView->reloadView();
                                    })});
}

// Picks one of three checks for the stored order. `position` counts from 1, as nth does; for a
// position without a record nothing is sent and `onChecked` does not run.
void RechargeScene::checkAgain(int position, Fn<void()> onChecked) {
    const Json& record = gConfigure::orderInfo().nth(position);
    if (!record.exists()) return;
    // The reply may come when the list has changed, so the callback fetches the list anew and
    // tests the position against its present size instead of holding on to `record`.
    const auto afterFunc = [position, onChecked] {
        Json& kept = gConfigure::orderInfo();
        if (position >= 1 && position <= std::ssize(kept)) {
            // Here the items count from 0: position 1 is item 0, and item 3 is the field that
            // orderRow reads as nth(4), the verified mark.
            Json& checked = kept.editItems()[position - 1];
            if (checked.size() >= 4) checked.editItems()[3] = 1;
        }
        // Runs even if the record could not be marked, so the row that asked still gets its
        // answer.
        func::tryCall(onChecked);
    };
    const rechargeModel::OrderCheck order{.orderId = record.nth(1).string(),
                                          .amount = record.nth(3).number(),
                                          .isMycard = record.nth(5).integer(),
                                          .statusCode = 0,
                                          .afterFunc = afterFunc};
    // Exactly one check runs: a 1 in the seventh field comes first, then the app's own recharge,
    // then the general one.
    if (record.nth(7).integer() == 1) return rechargeModel::testOrderCheck(order);
    if (rechargeModel::isAppRecharge()) return rechargeModel::newAPPchecking(order);
    rechargeModel::deleRecharge(order);
}

void RechargeScene::goRecharge(int id) { rechargeModel::request_buy(id); }

void RechargeScene::showOrderList() { rechargeModel::request_4012(false); }

// The product id comes from the store, not from the tapped price; the view passes 0 gold when it
// finds no tier for its id.
void RechargeScene::recodeTapInfo(Count gold) {
    rechargeModel::recodeTapInfo(static_cast<double>(gold), gConfigure::tRechargeTime().productId);
}

void RechargeScene::recordTapRecharge() { rechargeModel::requirePostRechargeRecord({}); }

Awards RechargeScene::getAwardData(int lv) { return rechargeModel::getVipAwards(lv).award; }

// Once the claim has succeeded, the steps are: show the awards, let the box redraw, mark the
// record as claimed, and take the level off the red dot's list.
void RechargeScene::getVIPAward(int lv, Fn<void()> onClaimed) {
    rechargeModel::request_6401(
        lv, guard([this, lv, onClaimed] {
            rechargeModel::VipAward& record = rechargeModel::getVipAwards(lv);
            Awards shown;
            // Resources are left out of the award box. Head wear, which the page's own grid omits,
            // is shown here.
            for (const AwardTuple& award : record.award) {
                if (award.bigType != AwardKind::resource) shown.push_back(award);
            }
            gameUiMod::showAwardBoxEffectView({.parent = view(), .tAward = shown, .isShowOnly = true});
            func::tryCall(onClaimed);
            // addAwardBox takes any `isGet` other than 0 as claimed.
            record.isGet = 1;
            if (!hasVipBoxDot()) return;
            // The levels that remain are gathered in a new array, so nothing is removed while it
            // is being walked. With levels 3 and 5 waiting, claiming 3 leaves 5 and the dot stays;
            // claiming 5 then empties the list and the dot goes.
            Json& levels = vipBoxDot();
            Json left = Json::array();
            for (const Json& level : levels.items()) {
                if (level != lv) left.push(level);
            }
            levels = left;
            if (left.items().empty()) panel->tabPanelGroup->setRoundNum(privilegesTab, false);
        }));
}

// On failure the server's message, if it has one, is prompted before `onFailed` runs, so the
// caller need not report it.
void RechargeScene::getAuthenticState(Fn<void(int state)> onSuccess, Fn<void()> onFailed) {
    rechargeModel::getAuthenticState(onSuccess, [onFailed](const Json& reply) {
        if (!reply["Message"].string().empty()) func::prompt(reply["Message"].string());
        func::tryCall(onFailed);
    });
}

void RechargeScene::goEnvoy() { sceneManager::showOverlay(envoyPath); }

void RechargeScene::goLevelGift() {
    // Closing the gift overlay goes through the order check once more, just as didShow does.
    convertMod::showOverlay(Scene::OVERLAY_GIFT, LevelGiftParams{.defaultShowIdx = levelGiftPage,
                                                                 .onClose = guard([this] { checkLocalOrder(); })});
}

}
