// The map tool's cell sizes and brushes, from `data/config/commonMapTool.json`.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/geometry.hpp"

namespace commonMapTool {

struct Brush {
    int id = 0;
    std::optional<int> imgId{};  ///< the picture, where it is not that of `id`
    std::string text{};
    std::string color{};
};

struct Config {
    double hexagonWidth = 1;  ///< from cell to cell
    double hexagonHeight = 1;
    Size imageSize;
    std::string topographyPath;
    std::vector<Brush> topographyList;
    std::string extraView;  ///< the name of an extra tool, if any

    /// A plain one for an id that is not listed.
    Brush brush(int id) const;
    std::string pictureOf(const Brush& brush) const;
};

Config getConfig(int mapType = 1);

}
