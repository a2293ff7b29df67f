// Where the parts of an honor trophy stand, and which trophies are animated.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/geometry.hpp"

namespace honorTrophyCfg {

struct Trophy {
    double scale = 1;
    Point imgOffset;
    Point spriteOffset;
};

/// A trophy without a row is left as it is.
Trophy treasureTrophyCfg(int type, int level);

/// Names of sprites; empty where the trophy has none.
struct Animations {
    std::string start;
    std::string loop;
};

Animations animationsOf(int type, int level);

}
