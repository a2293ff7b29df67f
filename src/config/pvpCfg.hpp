// The modes of the battle overlay and their backgrounds.
#pragma once

#include <map>

#include "engine/core/basics.hpp"

namespace pvpCfg {

struct Mode {
    int sceneId = 0;                  ///< The overlay tells the modes apart by it.
    std::vector<std::string> bgPath;  ///< May be empty.
};

using Modes = std::map<std::string, Mode>;

/// By name: "crossBattle", "drillGround" ...
const Modes& sceneCfg();

}
