// What a VIP level and the month card allow.
#pragma once

#include "config/gEnum/vipPrivilege.hpp"
#include "store/settings/recharge.hpp"

namespace func {

const IdTable<gSetting::VipLimits>& getVipMaxData();
/// Empty for a level that has no row.
const gSetting::VipLimits& getVipMaxData(int vip);
/// One limit, with what active privileges and the month card add; 0 when there is none.
double getVipMaxData(int vip, const std::string& key);
/// The same for the player's own level.
double getCurVipMax(const std::string& key);

/// 0 when no level grants it.
int getPrivilegeNeedVip(gEnum::VipPrivilege privilege);

/// A card is good for the whole of its last day.
bool judgeMonthCardIsExpire();

/// What a shop asks of the buyer of a product. The type is the wire's, and other values ask nothing.
struct PreCondition {
    enum class Type { none = 0, vipLevel = 1, monthCard = 23, dayRecharge = 24, weekRecharge = 25 };

    Type preConditionType = Type::none;
    double preConditionValue = 0;
};
PreCondition readPreCondition(const Json& product);

struct LimitConditionOptions {
    PreCondition product{};
    /// Of today or this week, as the condition asks; without it those conditions pass.
    std::optional<double> recharge{};
    bool needTips = false;  ///< A failure shows its reason as a toast.
};

/// Whether the product may be bought.
bool judgeLimitCondition(const LimitConditionOptions& options);

}
