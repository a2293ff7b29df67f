/*
 * Turns the harem's configuration data into typed tables and hands out references to them. The
 * readers nest as the data does: a theme reads its layers, a layer its backdrop, a building its
 * name plate and picture, a passer-by the points of its route. The results are kept until a
 * restart, so later calls do not convert the data again.
 */
#include "config/haremCfg.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "launch/screen.hpp"

namespace haremCfg {
namespace {

using configRows::readPoint;

// The height is not in the data but is the screen's, taken from MAX_H() when the tables are built;
// a later change of it does not reach the stored size.
Backdrop readBackdrop(const Json& row) {
    return {.path = row["path"].string(),
            .size = {row["width"].number(), MAX_H()},
            .position = configRows::readScreenPoint(row),
            .anchor = {row["anchorX"].number(), row["anchorY"].number()}};
}

Layer readLayer(const Json& row) {
    // The key is tested first, so a layer without a picture holds no backdrop instead of one with
    // an empty path.
    return {.image = row.has("image") ? std::optional(readBackdrop(row["image"])) : std::nullopt,
            .isOperationView = row["isOperationView"].boolean()};
}

Theme readTheme(const Json& row) {
    return {.width = row["width"].number(), .parallax = row["parallax"].list(readLayer)};
}

Piece readPiece(const Json& row) { return {.path = row["path"].string(), .position = readPoint(row)}; }

Building readBuilding(const Json& row) {
    return {.sceneId = row["sceneId"].as(Scene{}),
            .position = readPoint(row),
            .btnNameParams = readPiece(row["btnNameParams"]),
            .buildingParams = {row["buildingParams"]["name"].string(), readPoint(row["buildingParams"])},
            .netKey = row["redDotParams"]["netKey"].optString()};
}

RoutePoint readRoutePoint(const Json& row) {
    return {.animationName = row["animationName"].string(),
            .scale = row["scale"].number(1),
            .position = readPoint(row),
            .dire = row["dire"].integer(),
            .time = row["time"].number()};
}

Passerby readPasserby(const Json& row) {
    return {.spriteName = row["spriteName"].strings(),
            .createSpaceTime = row["createSpaceTime"].number(),
            .isLoopRoute = row["isLoopRoute"].boolean(),
            .routeList = row["routeList"].list(readRoutePoint)};
}

// The data reference comes first because the members below are initialised from it, in the order
// of declaration.
struct Tables {
    const Json& data = dataModule("config/haremCfg");
    IdTable<Theme> themes = readIdTable(data["themes"], readTheme);
    std::vector<Building> commonButton = data["commonButton"].list(readBuilding);
    std::vector<Piece> virtual3DBuildingCfg = data["virtual3DBuildingCfg"].list(readPiece);
    std::vector<Passerby> passerbyCfg = data["passerbyCfg"].list(readPasserby);
};
ModuleState<Tables> state{"config.haremCfg", Until::restart};

}

const IdTable<Theme>& themes() { return state->themes; }
const std::vector<Building>& commonButton() { return state->commonButton; }
const std::vector<Piece>& virtual3DBuildingCfg() { return state->virtual3DBuildingCfg; }
const std::vector<Passerby>& passerbyCfg() { return state->passerbyCfg; }

}
