// Laying objects out, greying them, and making them take touches.
#pragma once

#include "engine/display/object.hpp"

namespace func {

void setGray(Object object, bool isGray = true, bool isCascade = true);

}
