// The app's own view for buying diamonds, which opens over the current scene.
#pragma once

#include "engine/scene/sceneParams.hpp"

namespace rechargeView {

void create(const SceneParams& params);

}
