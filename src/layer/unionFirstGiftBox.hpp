// The box that advertises the gift for joining a union for the first time.
#pragma once

#include "engine/display/object.hpp"

namespace commonLayer {

struct UnionFirstGiftOptions {
    enum class Tips { goToUnion = 1, acknowledge };
    Tips tipsType = Tips::goToUnion;
    bool isHideCloseBtn = false;
    bool isHideMask = false;
};
/// It has the screen's coordinates. The handle is empty once the gift is no longer to be had.
Group unionFirstGiftBox(Group parent, const UnionFirstGiftOptions& options = {});

}
