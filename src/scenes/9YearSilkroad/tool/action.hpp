// The developer's editor of the Silk Road's cell layout, saved as "mapConfig.json".
#pragma once

#include "engine/core/basics.hpp"

namespace silkRoad::tool {

/// A cell as the layout file keeps it: its place in board units, and its id when that place was last set.
struct GridPos {
    double x = 0;
    double y = 0;
    int index = 0;
};

/// All that the editor's view may ask of its scene.
struct Action {
    virtual void newGrid() = 0;
    virtual void removeGrid(int id) = 0;
    virtual void setGridPos(int id, double x, double y, Fn<void()> listener) = 0;
    virtual void changeId(int curId, int changeId, Fn<void()> listener) = 0;
    virtual void loadMap() = 0;
    virtual void saveMap() = 0;
    virtual void goBack() = 0;
    virtual std::optional<GridPos> getGrid(int id) = 0;
};

}
