// The channel's store. This stand-in takes no money: it asks in a box, and tells the server that the order was paid.
#pragma once

#include "host/sdk/sdkFunc.hpp"

namespace rechargeModel {

/// Notes what the player is about to buy.
void recodeTapInfo(double price, const std::string& productCode);
void requirePostRechargeRecord(const std::string& record);

/// Begins the purchase of a product through the recharge entry `id`.
void request_buy(int id, const sdkFunc::RechargeProduct& rechargeInfo);
/// For the purchase that was begun last; a cancelled one never calls it.
void addCompleteFunc(Fn<void()> buyComplete);

}
