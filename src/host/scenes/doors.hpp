// The doors of the main city: a way to every screen, also to those that nothing else opens.
#pragma once

#include "config/gEnum/scene.hpp"
#include "engine/core/basics.hpp"

namespace mainCity {

struct Door {
    std::string name;
    std::string emblem;  ///< one of the "door_" pictures of data/art/mainCity.json
    Fn<void()> open;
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
