// Rewarded adverts. The stand-in is a short countdown that the player may skip.
#pragma once

#include "engine/display/display.hpp"

namespace sdkFunc {

struct AdResult {
    bool hasReward = false;  ///< it was watched to the end
};

struct AdOptions {
    Group parentGroup;
    Fn<void(const AdResult&)> onShowComplete;
};

void createLoadDestroyAd(AdOptions options);

}
