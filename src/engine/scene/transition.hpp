// How one scene's view gives way to another's.
#pragma once

#include "engine/scene/sceneManager.hpp"

namespace sceneManager {

/// Poses both views for this share of the transition. At 1 `entering` is at rest.
void poseTransition(SceneEffect effect, Group leaving, Group entering, double share);

}
