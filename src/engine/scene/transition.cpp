/*
 * Poses two views for one moment of a scene change and keeps no state between calls, so the caller
 * supplies the share for each step.
 */
#include "engine/scene/transition.hpp"

#include <algorithm>

#include "engine/display/screen.hpp"
#include "engine/motion/easing.hpp"

namespace sceneManager {
namespace {

// The views stay exactly one `way` apart. With a way of -320 and a share of 0.5, `outQuad` gives
// 0.75: `leaving` stands at -240 and `entering` at 80.
void slide(Group leaving, Group entering, Point way, double share) {
    const double travelled = ease(Easing::outQuad, share);
    leaving.at(way * travelled);
    entering.at(way * (travelled - 1));
}

}

void poseTransition(SceneEffect effect, Group leaving, Group entering, double share) {
    const Size screen = display::contentSize();
    switch (effect) {
        case SceneEffect::none: return;
        // One view is gone before the other appears: at 0.25 the alphas are 0.5 and 0, at 0.5 both
        // are 0, at 0.75 they are 0 and 0.5.
        case SceneEffect::fade:
            leaving.setAlpha(std::max(1 - 2 * share, 0.0));
            entering.setAlpha(std::max(2 * share - 1, 0.0));
            return;
        case SceneEffect::crossFade: entering.setAlpha(share); return;
        case SceneEffect::slideLeft: return slide(leaving, entering, {-screen.width, 0}, share);
        case SceneEffect::slideRight: return slide(leaving, entering, {screen.width, 0}, share);
        case SceneEffect::slideUp: return slide(leaving, entering, {0, -screen.height}, share);
        case SceneEffect::slideDown: return slide(leaving, entering, {0, screen.height}, share);
    }
}

}
