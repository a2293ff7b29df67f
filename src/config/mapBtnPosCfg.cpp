/*
 * Reads the building positions of a map from the configuration module whose name the caller gives,
 * building a new table on each call.
 */
#include "config/mapBtnPosCfg.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"

namespace mapBtnPosCfg {
namespace {

Building readBuilding(const Json& row) {
    return {.position = configRows::readPoint(row), .desc = row["desc"].string()};
}

}

IdTable<Building> buildingPosCfg(std::string_view btnPosCfgName) {
    return readIdTable(dataModule(text::cat("config/", btnPosCfgName))["buildingPosCfg"], readBuilding);
}

}
