/*
 * Carries a store visit from entry to closing and sends each way of paying to the model or to a
 * payment service. Gold and diamond purchases and claims all end in a reward pop-up and a refresh
 * of the view. A money pack passes through examine, payment and receive, and only the last brings
 * the rewards.
 */
#include "scenes/commonStore/scene.hpp"

#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/events.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/purchase.hpp"

namespace commonStore {
namespace {

// Works on the options alone, so the entry's failure handler can call it with its own copy.
void close(const CommonStoreParams& options) {
    func::tryCall(options.closeListener);
    convertMod::hideOverlay();
}

}

void StoreScene::create() {
    // Read first, since the limit flag, the store type and the view's grey setting all come from
    // here.
    options = params<CommonStoreParams>();
    model->setUnLimit(options.isUnlimited);
    storeView = makeView<StoreView>(view(), this);
    model->request_enter(options.storeType,
                         {guard([this] { storeView->load(); }), [options = options] { close(options); }});
}

void StoreScene::goBack() { close(options); }

void StoreScene::showCheckCostGoldView(const Pack& pack, Fn<void()> buyListener) {
    storeView->createCheckCostGoldView(pack, std::move(buyListener));
}

void StoreScene::purchase(const Pack& pack) {
    model->request_purchase(pack.productId, pack.price, {.onSuccess = showPurchase()});
}

void StoreScene::diamondBuyGift(const Pack& pack) {
    // Holds the model as a shared pointer, not the scene, so the model lives as long as an order
    // can still arrive.
    const auto buy = [model = model, pack, onBought = showPurchase()](const DiamondPurchase::Order& order) {
        // A total given by the order wins; otherwise it is price times count, such as 10 * 3 = 30.
        const Count cost = order._cost.value_or(pack.reuseId * order._buyNum);
        model->request_diamondBuyGift(pack.productId, order._buyNum, cost, {.onSuccess = onBought});
    };
    const Count limit = model->limitOf(pack);
    // A single price step from 1 up to the limit, so each unit costs the same.
    const DiamondPurchase::Price price{.dangWei = {{.from = 1, .to = limit, .consume = pack.reuseId}}};
    logicMod::unityPayment({
        .product = {.id = pack.productId, .hasBuy = pack.curPurchaseNum, .limit = limit, .prices = {price}},
        .productName = pack.giftName,
        .customReqInterface = buy,
    });
}

void StoreScene::examine(const Pack& pack) {
    const auto onPaid = guard([this, productId = pack.productId] {
        // Marked before the refresh, which reads the model and swaps the buy button for the claim
        // button.
        model->markPaid(productId);
        storeView->refresh();
    });
    const auto pay = guard([pack, onPaid] {
        logicMod::buyAppPurchase({.reuseId = pack.reuseId, .productId = pack.productId.string(), .onComplete = onPaid});
    });
    model->request_examine(pack.productId, {.onSuccess = pay});
}

void StoreScene::receive(const Pack& pack) { model->request_receive(pack.productId, {.onSuccess = showRewards()}); }

Model::OnRewards StoreScene::showRewards() {
    return guard([this](const Awards& rewards) {
        gameUiMod::createCongratulationView({.parent = view(), .tAward = rewards});
        storeView->refresh();
    });
}

Model::OnRewards StoreScene::showPurchase() {
    return [show = showRewards()](const Awards& rewards) {
        // The pop-up and the refreshed cards come before the event that other screens hear.
        show(rewards);
        func::dispatchEvent(events::commonStoreBuy);
    };
}

}
