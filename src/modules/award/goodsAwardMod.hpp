// Applies what the player gains or pays to the data store.
#pragma once

#include "engine/display/object.hpp"
#include "store/award.hpp"

namespace goodsAwardMod {

/// Applies every tuple in order. `status` only steers the strength effect: below 0 is a loss, 0 plays none for books.
void Award(const Awards& awards, std::optional<int> status = {});

/// Empty when nothing is known.
std::string GetGoodsName(const AwardTuple& award);

struct IconOptions {
    double width = 82;
    std::optional<double> height{};  ///< The width, unless given.
    int skinId = 0;
    Fn<void()> onComplete{};  ///< A downloaded picture has arrived.
    int itemBgType = 1;       ///< The box behind it; 0 is none.
};

/// The icon of an award, centred on the group's position.
Group loadImg(Group parent, const AwardTuple& award, const IconOptions& options = {});

}
