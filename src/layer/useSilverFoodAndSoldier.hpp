// The pop-up that turns ticket items into silver, food or soldiers.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/bigInt.hpp"

namespace commonLayer {

struct UseTicketOptions {
    int useType = 1;  ///< 1 silver notes, 2 food coupons, 3 armament boxes.
    /// Gets the new total of the resource.
    Fn<void(const BigInt&)> refreshListener{};
};

void useSilverFoodAndSoldier(const UseTicketOptions& options);

}
