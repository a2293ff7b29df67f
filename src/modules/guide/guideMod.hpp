// The novice tutorial and the feature guides.
#pragma once

#include "store/guide.hpp"

namespace guideMod {

/// 0 while the tutorial is not running.
inline int getGuideStep() { return gConfigure::tGuide()["guideIndex"].integer(); }

}
