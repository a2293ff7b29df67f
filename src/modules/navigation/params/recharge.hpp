// What the recharge screen is opened with.
#pragma once

#include "engine/core/basics.hpp"

struct RechargeParams {
    Fn<void()> closeListener{};
};
