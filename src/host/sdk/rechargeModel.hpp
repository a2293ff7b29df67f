// The channel's store. This stand-in takes no money: it asks in a box, and tells the server that the order was paid.
#pragma once

#include <map>

#include "host/kit/uiMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "store/award.hpp"

namespace rechargeModel {

/// Notes what the player is about to buy.
void recodeTapInfo(double price, const std::string& productCode);
void requirePostRechargeRecord(const std::string& record);

/// Begins the purchase of a product through the recharge entry `id`.
void request_buy(int id, const sdkFunc::RechargeProduct& rechargeInfo);
/// For the purchase that was begun last; a cancelled one never calls it.
void addCompleteFunc(Fn<void()> buyComplete);
/// By the recharge entry alone, whose product the channel's list names.
void request_buy(int id);

// ---- Orders, for the old recharge screen

struct LocalOrderCheck {
    /// Brings the order list up; with `isRefresh` the screen is built again first.
    Fn<void(bool isRefresh)> showOrderFunc;
    /// A purchase has completed.
    Fn<void()> buyComplete;
};
/// Looks at the orders kept on the device: a purchase that completed since the last look reports `buyComplete`.
void checkLocalOrder(LocalOrderCheck callbacks);
void cleanCompleteFunc();
/// Fills `orderInfo` from the server, and then shows the list through the last `showOrderFunc`.
void request_4012(bool isRefresh);

struct OrderCheck {
    std::string orderId;
    double amount = 0;
    int isMycard = 0;
    int statusCode = 0;
    /// Once the order is confirmed.
    Fn<void()> afterFunc;
};
void testOrderCheck(OrderCheck order);
void newAPPchecking(OrderCheck order);
void deleRecharge(OrderCheck order);
/// The in-app purchase path: the simulator's and the app stores'.
bool isAppRecharge();

/// The real-name state of the account for recharging: 1 passed.
void getAuthenticState(Fn<void(int state)> onSuccess, Fn<void(const Json& reply)> onFailed);

struct VipAward {
    Awards award;
    int isGet = 0;  ///< 1 claimed
};
struct Privileges {
    int vipLv = 0;
    std::map<int, Rich> vipInfo;     ///< by level, from 0
    std::map<int, VipAward> awards;  ///< by level, from 1
};
/// The level's box, as the last privileges reply gave it; an empty one for a level that it did not name.
VipAward& getVipAwards(int lv);
void request_6400(Fn<void(const Privileges&)> onSuccess);
int getEnvoyVip();
/// Claims the level's box and pays its awards.
void request_6401(int lv, Fn<void()> onSuccess);

}
