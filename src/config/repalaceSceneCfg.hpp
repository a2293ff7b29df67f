// Scene ids that a feature switch sends to another screen.
#pragma once

#include <map>
#include <string>

#include "config/gEnum/scene.hpp"

namespace repalaceSceneCfg {

struct Replacement {
    int kg = 0;  ///< the state of its switch; the path counts when it is 1
    std::string scenePath;
};

/// Reads the switches anew at every call.
std::map<Scene, Replacement> tRepalace();

}
