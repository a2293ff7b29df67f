#include "modules/navigation/openChecks.hpp"

namespace convertMod {

Verdict checkScene(Scene id, SceneParams& params) { return alwaysPasses(id, params); }
Verdict checkOverlay(Scene id, SceneParams& params) { return alwaysPasses(id, params); }

}
