#include "config/unionTowerCfg.hpp"

#include "engine/core/dataModules.hpp"

namespace unionTowerCfg {

std::vector<std::string> dialog() { return dataModule("config/unionTowerCfg")["dialog"].strings(); }

}
