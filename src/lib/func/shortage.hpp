// What the player is offered when silver, food or soldiers run short. For gold, see `goRecharge`.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/bigInt.hpp"

namespace func {

struct ShortageOptions {
    std::string label = "银两不足！";
    std::string text1 = "前往征收";  ///< The link to the levy screen.
    std::string text2 = "使用银票";  ///< The link to the treasure screen, or with `isUseItem` to the item pop-up.
    bool isUseItem = false;
    int useType = 1;  ///< 1 silver notes, 2 food coupons, 3 armament boxes.
    /// Gets the new amount after an item has been used.
    Fn<void(const BigInt&)> refreshListener{};
    /// For the levy screen's close button.
    Fn<void()> backToOtherScene{};
};

void goDillgence(const ShortageOptions& options = {});

}
