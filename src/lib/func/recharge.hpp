// Buying gold and diamonds.
#pragma once

#include "store/award.hpp"

namespace func {

/// Whether screens sell for diamonds instead of money.
bool isDiamondRecharge();

inline bool isGold(const AwardTuple& award) {
    return award.bigType == AwardKind::resource && award.smallType == Resource::gold;
}
inline bool isDiamond(const AwardTuple& award) {
    return award.bigType == AwardKind::resource && award.smallType == Resource::diamond;
}

/// The price label of a recharge product, in this build's currency.
std::string getPayStr(int productId);

/// Asks the server for the player's recharge settings, then opens the recharge screen.
void gotoRecharScene(Fn<void()> closeListener = {});

struct GoRechargeOptions {
    Fn<void()> onRelease{};  ///< The recharge screen has been asked for.
    Fn<void()> cancelListener{};
};

/// Tells the player that gold is short, and offers the way to the recharge screen.
void goRecharge(const GoRechargeOptions& options = {});

}
