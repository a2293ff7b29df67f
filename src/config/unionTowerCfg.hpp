// The lines of the mechanism man who guards each floor of the union's tower.
#pragma once

#include "engine/core/basics.hpp"

namespace unionTowerCfg {

/// The first is his welcome and the last his parting vow.
std::vector<std::string> dialog();

}
