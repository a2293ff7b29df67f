// Where the buildings stand on the two main maps.
#pragma once

#include "engine/display/geometry.hpp"
#include "store/idTable.hpp"

namespace mapBtnPosCfg {

inline constexpr char palace[] = "mapBtnPosCfgPalace";
inline constexpr char outskirt[] = "mapBtnPosCfgOutskirt";

/// The one building whose key is not a scene id.
inline constexpr int campaignBuilding = 32;

struct Building {
    Point position;  ///< On the map's picture.
    std::string desc;
};

/// The buildings of the map with that table, by the id of the scene that each opens.
IdTable<Building> buildingPosCfg(std::string_view btnPosCfgName);

}
