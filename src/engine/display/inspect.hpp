// What a player could see and touch right now, for the driver. Nothing here draws.
#pragma once

#include <string>
#include <vector>

#include "engine/display/object.hpp"

namespace display {

struct Sight {
    enum class Kind { text, caption, picturePath };

    Kind kind = Kind::text;
    std::string text;
    /// The part that is on the screen and not clipped away, in content units.
    Rect bounds;
    Object object;
};

struct TouchTarget {
    Rect bounds;
    Object object;
};

/// Texts, captions of stand-ins and picture paths, topmost first. What merely lies under something else is listed.
std::vector<Sight> sights();
/// The objects in sight that listen for touches or taps, topmost first.
std::vector<TouchTarget> touchTargets();
/// The objects with a touch or tap listener that an event at this point would pass, in the order they would hear it.
std::vector<Object> listenersAt(Point point);

/// Neither counts the stage itself.
int objectCount();
int listenerCount();

}
