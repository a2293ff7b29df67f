// The fixed VIP rules. The limits that grow with the level are design data: `gSetting::VIPmax`.
#pragma once

#include "config/gEnum/vipPrivilege.hpp"
#include "store/idTable.hpp"

namespace vipCfg {

/// A custom medal, for which a player of that VIP level may apply.
struct Medal {
    std::string title;
    std::string desc;
    int vip = 0;
};

/// By VIP level, the privileges that it is the first to grant.
const IdTable<std::vector<gEnum::VipPrivilege>>& tVIP_S();
/// The captions of the numeric benefits.
const IdTable<std::string>& tVIP_M();
const IdTable<Medal>& tMetal();
int envoyLimit();

}
