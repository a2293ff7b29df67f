// Whether the player may enter a screen now. A refusal shows its own reason.
#pragma once

#include "modules/navigation/convertMod.hpp"

namespace convertMod {

Verdict checkScene(Scene id, SceneParams& params);
Verdict checkOverlay(Scene id, SceneParams& params);

}
