// Where a short-lived box belongs, so that it goes away with its screen.
#pragma once

#include <utility>

#include "engine/core/owner.hpp"
#include "engine/display/object.hpp"

namespace func {

/// The view of the open overlay, else that of the current scene, else `mainPopupGroup`.
Group getCurrentSceneGroup();

/// The callback, doing nothing once the screen that is current now has gone: a reply that comes after the player has
/// left it, or has been sent back to the login screen, draws nothing over the next one. Guard the drawing alone; what
/// the server granted or charged still reaches the store.
template <class Callback>
auto whileOnThisScreen(Callback callback) {
    return guard(getCurrentSceneGroup(), std::move(callback));
}

}
