// What the level-gift overlay is opened with.
#pragma once

#include "engine/core/basics.hpp"

struct LevelGiftParams {
    int defaultShowIdx = 1;  ///< the page shown first
    Fn<void()> onClose{};    ///< when it hides
};
