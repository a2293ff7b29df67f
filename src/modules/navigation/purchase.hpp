// The two ways in which an activity's shop sells: for money, and for diamonds.
#pragma once

#include "engine/display/object.hpp"
#include "host/scenes/paymentView.hpp"

namespace logicMod {

/// True on the platforms without payment.
bool checkIsNotRecharge();

struct Purchase {
    int reuseId = 0;  ///< the recharge entry whose price applies
    std::string productId{};
    std::optional<std::string> productName{};  ///< that of the product table otherwise
    Fn<void()> onComplete{};                   ///< called once at most
    bool isDebugBuy = false;                   ///< completes at once, whatever becomes of the purchase
    bool isNoSyncOrder = false;
    Group gParent{};  ///< for the account system's boxes
};
void buyAppPurchase(Purchase purchase);

void unityPayment(const DiamondPurchase& purchase);

}
