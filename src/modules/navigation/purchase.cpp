/*
 * Sells packs for money by passing each purchase through a chain of checks before an order is
 * requested. `buyAppPurchase` turns away platforms and configurations that cannot pay, then asks
 * for a real name where the switch demands it; `buyWithinLimit` checks the recharge limit, builds
 * the product and places the order. Completion comes back through `settle`, which by default syncs
 * the order before it runs the caller's callback. Diamond purchases skip all of this and go
 * straight to `paymentView`.
 */
#include "modules/navigation/purchase.hpp"

#include <stdexcept>

#include "host/account/accountModel.hpp"
#include "host/account/accountView.hpp"
#include "host/sdk/rechargeModel.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/recharge.hpp"
#include "store/settings/recharge.hpp"

namespace logicMod {
namespace {

/// The recharge entry through which every pack is sold, at the price of another entry.
constexpr int packEntry = 11;

/// Values of the switch "rechargeRealNameSwitch".
constexpr int realNameAsked = 1, realNameRequired = 2;

/// Unless the caller names a place, the account system's boxes open where the cashier does, above every scene and
/// pop-up, so that none lies hidden under the screen that sold the pack while its button asks again.
Group parentOf(const Purchase& purchase) { return purchase.gParent; }

// Starts from the shared pack entry, then overwrites what differs. With `reuseId` 3 the product
// carries id 3 and the price of entry 3, while `request_buy` is still given entry 11. The caller's
// name wins over the product table's.
sdkFunc::RechargeProduct productOf(const Purchase& purchase) {
    sdkFunc::RechargeProduct product = sdkFunc::sdkConfClass::getRechargeAmount(packEntry);
    product.id = purchase.reuseId;
    product.price = sdkFunc::sdkConfClass::getRechargeAmount(purchase.reuseId).price;
    product.productCode = purchase.productId;
    product.productName = purchase.productName.value_or(valueOr(gSetting::tProductId(), purchase.productId));
    return product;
}

void settle(const Purchase& purchase) {
    if (purchase.isNoSyncOrder) return func::tryCall(purchase.onComplete);
    // The purchase is captured by value, because the reply may come after the caller's own object
    // is gone.
    dataNetMod::syncOrder({.funcCallBack = [purchase](const Json&) { func::tryCall(purchase.onComplete); }});
}

void buyWithinLimit(const Purchase& purchase) {
    // Any `maxRecharge` above 0 ends the purchase in the limit box, whatever the pack costs.
    if (gConfigure::tRechargeInfo().maxRecharge > 0) {
        accountView::createRechargeLimitBox(parentOf(purchase));
        return;
    }
    const sdkFunc::RechargeProduct product = productOf(purchase);
    // Thrown before anything is recorded or requested, so a nameless product leaves no half-made
    // order.
    if (product.productName.empty()) throw std::logic_error("没有商品名！部分渠道无法充值！");

    rechargeModel::recodeTapInfo(product.price, product.productCode);
    rechargeModel::requirePostRechargeRecord("点击购买" + product.productName);
    rechargeModel::request_buy(packEntry, product);
    rechargeModel::addCompleteFunc([purchase] { settle(purchase); });
}

// Accounts that are not official never count as lacking a real name.
bool lacksRealName() {
    return accountModel::checkIsOfficial() && !accountModel::checkRealNameIsPass(accountModel::getCheckState());
}

}

bool checkIsNotRecharge() { return rt->sdkPlatform == 3 || rt->sdkPlatform == 199; }

void buyAppPurchase(Purchase purchase) {
    // The exchange empties `onComplete`, so the later `settle` cannot run it a second time. The
    // purchase itself still goes on through the checks below.
    if (purchase.isDebugBuy) func::tryCall(std::exchange(purchase.onComplete, {}));

    const int realNameRule = getKgState("rechargeRealNameSwitch");
    if (checkIsNotRecharge()) {
        func::prompt("该平台暂不支持充值");
    } else if (!sdkConfig::RECHARGEAMOUNTLIST(packEntry)) {
        func::prompt("暂不支持充值");
    } else if ((realNameRule == realNameAsked || realNameRule == realNameRequired) && lacksRealName()) {
        // Under rule 1 the box's callback carries on to the limit check. Under rule 2 it does
        // nothing, so this call never places an order. Any other rule skips the box.
        accountView::createRechargeRealNameBox(parentOf(purchase), realNameRule, [purchase, realNameRule] {
            if (realNameRule == realNameAsked) buyWithinLimit(purchase);
        });
    } else {
        buyWithinLimit(purchase);
    }
}

void unityPayment(const DiamondPurchase& purchase) { paymentView::unityPayment(purchase); }

}
