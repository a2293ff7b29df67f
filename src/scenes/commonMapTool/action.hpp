// The hex-map editor, a developer's tool: maps are painted with terrain brushes and kept as files.
#pragma once

#include "scenes/commonMapTool/model.hpp"

namespace commonMapTool {

/// All that a view may ask of its scene. Points are those of the map layer.
struct Action {
    virtual void goBack() = 0;
    /// Asks whether to save first.
    virtual void exit() = 0;

    virtual std::vector<std::string> getMapConfigList() = 0;
    virtual bool createMap(const std::string& mapName) = 0;
    virtual void loadMap(const std::string& mapName) = 0;
    virtual bool saveMap() = 0;
    virtual std::string getGenerationImgName() = 0;

    virtual Point posToPixel(Position position) = 0;
    virtual Position correctPostion(Point point) = 0;
    /// Gives the brush that is selected afterwards.
    virtual std::optional<int> selectBrush(int id) = 0;
    virtual std::optional<Stroke> brushing(Point point) = 0;
};

}
