// What the recharge screen is opened with.
#pragma once

#include "engine/core/basics.hpp"

struct RechargeParams {
    Fn<void()> closeListener{};
    /// The older screen's first tab: 1 the prices, 2 the privileges.
    int showTabId = 1;
};
