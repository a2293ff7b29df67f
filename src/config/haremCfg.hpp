// The entrance of the harem: a scrolling picture with buildings and passers-by.
#pragma once

#include "config/gEnum/scene.hpp"
#include "engine/display/geometry.hpp"
#include "store/idTable.hpp"

namespace haremCfg {

struct Backdrop {
    std::string path;
    Size size;
    Point position;
    Point anchor;
};

struct Layer {
    std::optional<Backdrop> image;
    bool isOperationView = false;  ///< It carries the buildings.
};

struct Theme {
    double width = 0;
    std::vector<Layer> parallax;
};

struct Piece {
    std::string path;
    Point position;
};

struct Building {
    struct Picture {
        std::string name;
        Point position;
    };
    Scene sceneId{};
    Point position;
    Piece btnNameParams;  ///< The name plate, measured from the building.
    Picture buildingParams;
    std::optional<std::string> netKey;  ///< Of its red dot.
};

struct RoutePoint {
    std::string animationName;  ///< Of the walk that starts here.
    double scale = 1;
    Point position;
    int dire = 1;
    Millis time = 0;  ///< Of the walk that ends here.
};

struct Passerby {
    std::vector<std::string> spriteName;
    double createSpaceTime = 0;
    bool isLoopRoute = false;
    std::vector<RoutePoint> routeList;
};

const IdTable<Theme>& themes();
const std::vector<Building>& commonButton();
/// Pieces in front of the background, which give the buildings depth.
const std::vector<Piece>& virtual3DBuildingCfg();
const std::vector<Passerby>& passerbyCfg();

}
