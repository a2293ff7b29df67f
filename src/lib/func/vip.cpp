#include "lib/func/vip.hpp"

#include "config/vipCfg.hpp"
#include "engine/core/search.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "store/recharge.hpp"

namespace func {
namespace {

std::optional<std::string> findObjection(const LimitConditionOptions& options) {
    using Type = PreCondition::Type;
    const auto [type, needed] = options.product;
    const bool isRechargeShort = options.recharge && *options.recharge < needed;
    if (type == Type::vipLevel && roleRtUtils::getRoleVipLv() < needed) return "vip等级不足";
    if (type == Type::monthCard && judgeMonthCardIsExpire()) return "需要购买月卡";
    if (type == Type::dayRecharge && isRechargeShort) return "日充金额不足";
    if (type == Type::weekRecharge && isRechargeShort) return "周充金额不足";
    return std::nullopt;
}

}

const IdTable<gSetting::VipLimits>& getVipMaxData() { return gSetting::VIPmax(); }

const gSetting::VipLimits& getVipMaxData(int vip) { return gSetting::VIPmax().get(vip); }

double getVipMaxData(int vip, const std::string& key) {
    double limit = valueOr(getVipMaxData(vip), key);
    if (const double* granted = lookUp(gSetting::activePrivileges(), key)) limit = std::max(limit, *granted);
    if (key == "activity" && logicMod::isKgOn("optimize6_3") && !judgeMonthCardIsExpire()) {
        limit += static_cast<double>(gConfigure::tMonthCard().extraVitality);
    }
    return limit;
}

double getCurVipMax(const std::string& key) { return getVipMaxData(roleRtUtils::getRoleVipLv(), key); }

int getPrivilegeNeedVip(gEnum::VipPrivilege privilege) {
    for (const auto& [level, privileges] : vipCfg::tVIP_S()) {
        if (holds(privileges, privilege)) return level;
    }
    return 0;
}

bool judgeMonthCardIsExpire() { return gConfigure::tMonthCard().expireDate < timeMod::getZeroTime(); }

PreCondition readPreCondition(const Json& product) {
    return {product["preConditionType"].as(PreCondition::Type::none), product["preConditionValue"].number()};
}

bool judgeLimitCondition(const LimitConditionOptions& options) {
    const std::optional<std::string> objection = findObjection(options);
    if (objection && options.needTips) prompt(*objection);
    return !objection;
}

}
