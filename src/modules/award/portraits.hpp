// The portraits in award icons.
#pragma once

#include "engine/display/object.hpp"
#include "store/award.hpp"

namespace goodsAwardMod {

/// A minister or the crown prince without a frame; an empty group for any other award.
Group createImgNonBg(Group parent, const AwardTuple& award, Size size, int imageType = 1,
                     std::optional<int> skinId = {});

}
