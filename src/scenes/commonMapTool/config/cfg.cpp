/*
 * Turns one entry of the map tool's data into a `Config` and answers for its brushes.
 */
#include "scenes/commonMapTool/config/cfg.hpp"

#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"

namespace commonMapTool {
namespace {

Brush readBrush(const Json& row) {
    return {row["id"].integer(), row["imgId"].optInteger(), row["text"].string(), row["color"].string()};
}

}

Brush Config::brush(int id) const {
    const Brush* listed = findBy(topographyList, &Brush::id, id);
    return listed ? *listed : Brush{id};
}

std::string Config::pictureOf(const Brush& brush) const {
    // A brush 7 without `imgId` uses 7.png; with `imgId` 3 it uses 3.png.
    return text::cat(topographyPath, brush.imgId.value_or(brush.id), ".png");
}

Config getConfig(int mapType) {
    const Json& config = dataModule("config/commonMapTool")["config"].nth(mapType);
    const Json& sizes = config["imgTopography"];
    // At least 1, because the model divides by both steps to find a cell; a zero in the data would
    // break that.
    return {.hexagonWidth = std::max(1.0, sizes["hexagonWidth"].number()),
            .hexagonHeight = std::max(1.0, sizes["hexagonHeight"].number()),
            .imageSize = {sizes["width"].number(), sizes["height"].number()},
            .topographyPath = config["topographyPath"].string(),
            .topographyList = config["topographyList"].list(readBrush),
            .extraView = config["extraView"].string()};
}

}
