// What lies under a point.
#pragma once

#include <vector>

#include "engine/display/object.hpp"

namespace display {

/// Topmost first, each group after its children, and the stage last.
std::vector<Object> objectsAt(Point point);

}
