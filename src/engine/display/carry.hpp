// A display that plays on after the view that drew it has gone.
#pragma once

#include "engine/display/object.hpp"

namespace display {

/// Takes a display out of the view that drew it, to be seen a while longer in `into` (the stage when none is given)
/// after that view, and perhaps its scene, has gone: a door effect, a zoom or a fly-in that plays on over a scene
/// change. From then on it only shows. For whoever knew its objects they are removed: their remove listeners run now,
/// and every handle, guard, listener, timer and tween that named one of them ends, so that nothing the old view left
/// in it can call back. It stays on the screen as it was, its own motion stopped; start the motion that is wanted on
/// the handle that this gives, the carried object under a new life: a tween, or a sprite's run. A skeleton's clips run
/// on when played again, but its figure, posed through what its old view drew, stands as it was. While it lasts it
/// takes whatever touch lands on it, and what it covers hears nothing of that touch.
Object carry(Object carried, Group into = {});
inline Group carry(Group carried, Group into = {}) { return carry(Object(carried), into).as<Group>(); }

}
