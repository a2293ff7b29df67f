// The buildings of the main city and their skins.
#pragma once

#include <optional>
#include <string>

namespace buildingConfig {

struct Skin {
    /// The name board, placed in the units of the picture.
    struct Board {
        double offsetX = 0;
        double offsetY = 0;
        std::string textPath;
    };
    std::string path;
    double width = 0;
    double height = 0;
    std::optional<Board> board;
};
std::optional<Skin> skin(int buildId, int skinId);

}
