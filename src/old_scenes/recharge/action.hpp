// The old recharge screen: the VIP progress, the prices and the orders on one tab, the VIP privileges on the other.
#pragma once

#include "store/award.hpp"

namespace recharge {

/// All that a view may ask of its scene.
struct Action {
    /// Verifies again the order at that position of `orderInfo`, from 1.
    virtual void checkAgain(int position, Fn<void()> onChecked) = 0;
    virtual void goRecharge(int id) = 0;
    virtual void showOrderList() = 0;
    virtual void recodeTapInfo(Count gold) = 0;
    virtual void recordTapRecharge() = 0;
    virtual Awards getAwardData(int lv) = 0;
    /// `onClaimed` redraws the box.
    virtual void getVIPAward(int lv, Fn<void()> onClaimed) = 0;
    virtual void getAuthenticState(Fn<void(int state)> onSuccess, Fn<void()> onFailed) = 0;
    virtual void goEnvoy() = 0;
    virtual void goLevelGift() = 0;
};

}
