// Where a short-lived box belongs, so that it goes away with its screen.
#pragma once

#include "engine/display/object.hpp"

namespace func {

/// The view of the open overlay, else that of the current scene, else `mainPopupGroup`.
Group getCurrentSceneGroup();

}
