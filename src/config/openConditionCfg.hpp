// What the player must have reached before a scene of the court opens.
#pragma once

#include <map>
#include <string>

#include "config/gEnum/scene.hpp"

namespace openConditionCfg {

struct Condition {
    std::string condition;  ///< As it is told to the player.
    /// The feature's picture: a frame of the atlas "open_condition_<sheetIndex>".
    std::string imgName;
    int sheetIndex = 1;
};

std::map<Scene, Condition>& conditionCfg();

}
