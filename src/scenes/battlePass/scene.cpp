/*
 * Turns what the views ask for into the model's requests, and each reply into a callback or a new
 * view. On creation the main view is built first and then filled by the enter request, whose
 * failure sends the player back to the city. Both kinds of purchase end in one shared settlement
 * that pays the awards and tops up an open roulette's tickets. Task jumps check whether the target
 * scene is open before they leave.
 */
#include "scenes/battlePass/scene.hpp"

#include "config/openConditionCfg.hpp"
#include "host/kit/gameUiMod.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "scenes/battlePass/views/awardPoolView.hpp"
#include "scenes/battlePass/views/enterView.hpp"
#include "scenes/battlePass/views/lotteryView.hpp"
#include "scenes/battlePass/views/recordView.hpp"
#include "scenes/battlePass/views/shopView.hpp"
#include "scenes/frame/outcomes.hpp"
#include "store/activities.hpp"

namespace battlePass {
namespace {

/// Opens the scene, or the overlay of that id when it is no scene or refuses.
void goThere(Scene id, SceneParams params) {
    if (convertMod::gotoScene(id, std::move(params)) != convertMod::Result::started) convertMod::showOverlay(id);
}

// A scene without a row is not held back by the isOpenScene test in goTask.
bool hasConditionRow(Scene id) { return openConditionCfg::conditionCfg().contains(id); }

}

void BattlePassScene::create() {
    // Each creation starts with a new model, so nothing stored by setData is carried over. The
    // view must exist before enter() runs, because the reply is loaded into it.
    model = std::make_shared<Model>();
    enterView = makeView<EnterView>(view(), this);
    enter();
}

// enterLottery hands this scene to the component as its delegate; it is taken back here so that
// the component does not keep pointing at a destroyed scene.
void BattlePassScene::destroy() { battlePassComponent::setDelegate(nullptr, {}); }

void BattlePassScene::enter() {
    model->request_enter({.onSuccess = guard([this](EnterData data) { enterView->load(std::move(data)); }),
                          .onFail = guard([this] { goBack(); })});
}

void BattlePassScene::goBack() { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }

void BattlePassScene::complete(const Json& taskId, Fn<void(const CompleteReply&)> funcCallBack) {
    model->request_complete(taskId, {.onSuccess = funcCallBack});
}

// The callback is passed on without a guard, so a caller that touches its own view has to guard
// it, as the level purchase does. The same holds for the other methods that only forward a
// callback.
void BattlePassScene::buy(int num, Count cost, Fn<void(const BuyReply&)> funcCallBack) {
    model->request_buy(num, cost, {.onSuccess = funcCallBack});
}

void BattlePassScene::exchange(int level, bool isPay, Fn<void(const ExchangeReply&)> funcCallBack) {
    model->request_exchange(level, isPay, {.onSuccess = funcCallBack});
}

Fn<void(const PurchaseReply&)> BattlePassScene::settlePurchase(Fn<void(const PurchaseReply&)> funcCallBack) {
    // The awards are paid even when the player has left; only the drawing needs the scene.
    return [group = view(), funcCallBack,
            raiseTickets = guard([this](const Awards& rewards) {
                // lotteryView is empty until a roulette has been opened, and then there is no
                // count to raise. With 20 tickets shown and an award of 5, the view is told 25.
                for (const AwardTuple& award : rewards)
                    if (award.bigType == ticketKind && award.smallType == ticketId && lotteryView)
                        lotteryView->updateTopResNum(lotteryView->getPropNum() + award.count());
            })](const PurchaseReply& reply) {
        // Only the pop-up depends on the view group; paying the awards and telling the buyer go on
        // without it. The buyer's callback runs after the payment, so it can read the new
        // holdings.
        if (group) gameUiMod::createCongratulationView({.parent = group, .tAward = reply.rewards});
        goodsAwardMod::Award(reply.rewards);
        func::tryCall(funcCallBack, reply);
        raiseTickets(reply.rewards);
    };
}

void BattlePassScene::diamondBuyGift(const DiamondGift& gift, Fn<void(const PurchaseReply&)> funcCallBack) {
    // One price tier spans pieces 1 to gift.limit, so each piece costs the same reuseId diamonds
    // however many are bought. hasBuy is passed as 0, which leaves gift.limit as the one figure
    // here that bounds the order.
    logicMod::unityPayment(
        {.product = {.id = gift.productId,
                     .hasBuy = 0,
                     .limit = gift.limit,
                     .prices = {{.biZhong = {1, Resource::diamond},
                                 .dangWei = {{.from = 1, .to = gift.limit, .consume = gift.reuseId}}}}},
         .productName = gift.giftName,
         .customReqInterface = guard([this, productId = gift.productId, price = gift.reuseId,
                                      settle = settlePurchase(funcCallBack)](const DiamondPurchase::Order& order) {
             // The number bought and the price of one piece travel separately; the price is not
             // multiplied here.
             model->request_diamondBuyGift(productId, order._buyNum, price, {.onSuccess = settle});
         })});
}

void BattlePassScene::purchase(const std::string& productId, Count, Fn<void(const PurchaseReply&)> funcCallBack) {
    model->request_purchase(productId, {.onSuccess = settlePurchase(funcCallBack)});
}

void BattlePassScene::enterLottery() {
    model->request_enter_lottery({.onSuccess = guard([this](const RouletteData& data) {
                                      // The delegate is set before the roulette is built, so that
                                      // the component already has this scene when the view's
                                      // constructor runs.
                                      battlePassComponent::setDelegate(this, *this);
                                      lotteryView = makeView<LotteryView>(view(), this, data);
                                  })});
}

// Unlike the other forwarded requests this one takes onFail too, so the caller also hears of a
// spin that brought no result.
void BattlePassScene::lottery(int spinType, Fn<void(const SpinResult&)> funcCallBack, Fn<void()> onFail) {
    model->request_lottery(spinType, failingAtEnd<SpinResult>(std::move(funcCallBack), std::move(onFail)));
}

void BattlePassScene::getLastNotice(const Json& noticeId,
                                    Fn<void(const battlePassComponent::NoticeReply&)> funcCallBack) {
    model->request_lastNotice(noticeId, {.onSuccess = funcCallBack});
}

// The first page is asked for with an empty page number; loadingMoreNotice makes the same request
// with a real one.
void BattlePassScene::notice(Fn<void(const battlePassComponent::NoticePage&)> funcCallBack) {
    model->request_notice({}, {.onSuccess = funcCallBack});
}

void BattlePassScene::loadingMoreNotice(int page, Fn<void(const battlePassComponent::NoticePage&)> funcCallBack) {
    model->request_notice(page, {.onSuccess = funcCallBack});
}

void BattlePassScene::getMall() {
    // The shop is built before its request and filled later, whereas the record and the pools are
    // built only from a reply. The player may close it meanwhile, hence the test of the reference.
    const Ref<ShopView> shop = makeView<ShopView>(view(), this);
    model->request_getMall({.onSuccess = [shop](const std::vector<GiftTab>& tabs) {
        if (shop) shop->load(tabs);
    }});
}

void BattlePassScene::awardRecord() {
    model->request_awardRecord(
        {.onSuccess = guard([this](const WagerLog& data) { makeView<RecordView>(view(), data); })});
}

void BattlePassScene::awardPool() {
    model->request_overview(
        {.onSuccess = guard([this](const std::vector<Pool>& data) { makeView<AwardPoolView>(view(), data); })});
}

// Makes the same request as awardPool, but hands the pools to the caller instead of opening a
// view.
void BattlePassScene::overview(Fn<void(const std::vector<Pool>&)> funcCallBack) {
    model->request_overview({.onSuccess = funcCallBack});
}

void BattlePassScene::preview(const Json& taskId, Fn<void(const std::vector<PreviewEntry>&)> funcCallBack) {
    model->request_preview(taskId, {.onSuccess = funcCallBack});
}

// The tests run in order and each branch returns: harem scenes first, then scenes with a condition
// row, then two scenes with tests of their own. What is left is opened directly.
void BattlePassScene::goTask(int sceneId, const Json& param) {
    const Scene id{sceneId};
    const std::optional<int> tabId = param.optInteger();
    Json fields = Json::object();
    if (id == Scene::SCENE_THRONE) fields.set("from", "viewMain");
    if (id == Scene::SCENE_HANLIN && tabId) fields.set("showTabId", *tabId);

    // The jump waits for houGongEnter to succeed. Its callback holds copies of the id and fields
    // and does not use this scene.
    if (logicMod::isHaremScene(id)) {
        if (tabId) fields.set("showTabId", *tabId);
        if (hasConditionRow(id) && !logicMod::isOpenScene(id)) return void(func::prompt("暂未开启"));
        model->request_houGongEnter({.onSuccess = [id, fields] { goThere(id, HostParams{fields}); }});
        return;
    }
    // This branch returns either way, so a scene with a row does not reach the arena and welfare
    // tests below.
    if (hasConditionRow(id)) {
        if (!logicMod::isOpenScene(id)) return void(func::prompt("暂未开启"));
        return goThere(id, HostParams{fields});
    }
    if (id == Scene::SCENE_WEEKARENA && !logicMod::isOpenWeekArena()) return void(func::prompt("活动暂未开启"));
    // Welfare is refused only when both hold: the switch reads 0 and CommonActivity has no entry
    // 1.
    if (id == Scene::SCENE_WELFARE && logicMod::getKgState("limitActivityOptimize") == 0 &&
        !gConfigure::CommonActivity().nth(1).exists())
        return void(func::prompt("小活动暂未开启"));
    goThere(id, HostParams{fields});
}

void BattlePassScene::setData(const std::string& key, const Json& value) { model->setData(key, value); }

Json BattlePassScene::getData(const std::string& key) { return model->getData(key); }

}
