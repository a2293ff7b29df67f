// Which skins of the ministers are skeletal animations, and what they play.
#pragma once

#include "engine/motion/skeleton.hpp"

namespace ministerSpineCfg {

struct SkinSpine {
    bool isSpine = false;
    std::vector<SkeletonClip> spineCfg;  ///< In the order of playing; may be empty.
};

SkinSpine skinSpineCfg(int ministerId, int clientSkinId);

}
