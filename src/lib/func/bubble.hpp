// The one speech bubble that a moving list closes.
#pragma once

#include "engine/display/object.hpp"

namespace func {

/// Makes this the bubble of `mainPopupGroup`, and closes an earlier one.
void setBubble(Object bubble);
void cleanBubble();

}
