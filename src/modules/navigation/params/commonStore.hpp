// What the gift-pack store is opened with.
#pragma once

#include "engine/core/json.hpp"

struct CommonStoreParams {
    Json storeType{};
    /// A diamond pack without a limit can be bought twenty at a time, rather than twenty in all.
    bool isUnlimited = false;
    bool forceGray = false;  ///< nothing can be bought
    Fn<void()> closeListener{};
};
