// Where the road's cells lie, and which way the walker faces from one to the next.
#pragma once

#include <string_view>

#include "engine/core/basics.hpp"
#include "engine/display/geometry.hpp"

namespace silkRoad {

/// Board coordinates of a cell's tile (`isGrid`) or of the walker's feet on it. The road climbs 50 units a cell and
/// swings across six columns 85 units apart, ten cells to a period.
Point gridPos(Count index, bool isGrid);

struct Facing {
    std::string_view name;
    std::string_view sequence;  ///< of the walker's sprite
    double xScale;              ///< -1 mirrors a right-hand sequence to the left
};

/// The facing of a walker at `here` who looks towards `there`, by the angle counter-clockwise from the right.
const Facing& facingTowards(Point here, Point there);
/// The facing of that name; "bottom" for an unknown one.
const Facing& facingNamed(std::string_view name);

}
