// Design data of paying: VIP limits, recharge tiers, product names and limited gifts.
#pragma once

#include "store/award.hpp"
#include "store/idTable.hpp"

#include <map>

namespace gSetting {

/// Limits by key: "recharge" is the total that reaches a VIP level, "activity" the vitality limit.
using VipLimits = std::map<std::string, double>;
VipLimits readVipLimits(const Json& limits);

struct RechargeTier {
    double price = 0;
    Count gold = 0;
    Count present = 0;  ///< Extra gold.
};

struct LimitGift {
    struct Gift {
        Count price = 0;
        Awards awards;
    };
    std::vector<Gift> setting;
};

/// By VIP level, from 0.
const IdTable<VipLimits>& VIPmax();
/// Replaced by the shared configuration at login.
VipLimits& activePrivileges();
/// By product id. Empty until the feature switches arrive and the SDK bridge's list takes its place.
IdTable<RechargeTier>& recharge();
/// Product code to product name; the shared configuration completes it.
std::map<std::string, std::string>& tProductId();
const LimitGift& limitGift();
/// The lowest VIP level that has the envoy.
int envoyVip();

}  // namespace gSetting
