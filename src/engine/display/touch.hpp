// Touches, taps and keys as their listeners see them.
//
// An event goes from the topmost object under the finger downwards, to each group after its children, and last to
// the stage, until a listener takes it. Who will hear it is settled before the first listener runs.
#pragma once

#include <string>

#include "engine/display/object.hpp"

struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    /// The uptime.
    Millis time = 0;
    /// The object whose listener is being called.
    Object target{};

    Point position() const { return {x, y}; }
    Point start() const { return {xStart, yStart}; }
    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// Follows a touch that ended close to where it began, on the objects that were under both ends.
struct Tap {
    double x = 0;
    double y = 0;
    /// 2 for the second tap of a double tap.
    int numTaps = 1;
    Object target{};

    Point position() const { return {x, y}; }
};

struct Key {
    enum class Phase { down, up };

    /// In lower case: "a", "1", "left", "up", "space", "enter", "backspace", "escape".
    std::string name;
    Phase phase = Phase::down;
};

namespace display {

/// Sends the rest of the current touch to this object alone; an empty handle lets go. The focus ends with the touch.
void setFocus(Object object);
Object focus();

/// The newest listener hears a key first and takes it by returning true.
void onKey(Owner owner, Fn<bool(const Key&)> listener);

}
