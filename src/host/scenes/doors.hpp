// The doors of the main city: a way to every screen, also to those that nothing else opens.
#pragma once

#include "config/gEnum/scene.hpp"
#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"

namespace mainCity {

struct Door {
    std::string name;
    std::string emblem;  ///< one of the "door_" pictures of data/art/mainCity.json
    Fn<void()> open;
    /// An activity's own entry button, where its design gives it one: it stands in the emblem's place, carries the
    /// door's name and opens the door itself.
    Fn<Object(Group, Fn<void()>)> entryButton = {};
};

/// One tab of doors.
struct Quarter {
    std::string name;
    std::vector<Door> doors;
};

std::vector<Quarter> quarters();

/// Opens a scene or an overlay, through its open check.
Fn<void()> to(Scene id);

}
