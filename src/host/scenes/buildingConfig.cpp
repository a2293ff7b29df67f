/*
 * Reads one skin of a building from the config table into plain values.
 */
#include "host/scenes/buildingConfig.hpp"

#include "engine/core/dataModules.hpp"

namespace buildingConfig {

std::optional<Skin> skin(int buildId, int skinId) {
    const Json& row = dataModule("config/buildingConfig").nth(buildId)["skin"].nth(skinId);
    // A missing building or skin yields nullopt.
    if (!row.exists()) return std::nullopt;
    Skin found{.path = row["path"].string(), .width = row["width"].number(), .height = row["height"].number()};
    // Not every row has a board, so callers must test the field before using it.
    if (const Json& board = row["board"]; board.exists()) {
        found.board = Skin::Board{board["offsetX"].number(), board["offsetY"].number(), board["textPath"].string()};
    }
    return found;
}

}
