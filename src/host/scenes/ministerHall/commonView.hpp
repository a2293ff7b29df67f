// What the minister hall tells others of its layout.
#pragma once

#include "launch/screen.hpp"

namespace ministerHall {

/// Where a minister's page passes from his portrait and level to his attributes.
inline double getMiddlePosY() { return screenMH(); }

}
