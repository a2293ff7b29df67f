// Where the data store keeps each resource and activity counter. For the award service alone.
#pragma once

#include "engine/core/basics.hpp"

namespace goodsAwardMod {

/// A code that the store has no place for is announced on the event bus instead.
void addResource(int code, double num);
/// 0 for a code that is not counted, or whose count the screens read from the store themselves.
Count getResourceNum(int code);

}
