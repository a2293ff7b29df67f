// Applies what the player gains or pays to the data store.
#pragma once

#include "store/award.hpp"

namespace goodsAwardMod {

/// Applies every tuple in order. `status` only steers the strength effect: below 0 is a loss, 0 plays none for books.
void Award(const Awards& awards, std::optional<int> status = {});

}
