/*
 * Turns a cell's index into board coordinates along a ten-cell zigzag, and two points into one of
 * eight named facings: facingTowards finds the name from the angle, and facingNamed looks it up in
 * a constant table, so the references returned stay valid.
 */
#include "scenes/9YearSilkroad/main/geometry.hpp"

#include <cmath>
#include <numbers>

namespace silkRoad {
namespace {

constexpr double columnStep = 85, rowStep = 50, firstColumnX = 110, firstCellY = -60;
constexpr int columnsOut = 6, period = 10;
constexpr double cellLift = 30, feetDrop = 35;

constexpr Facing spriteDir[] = {{"bottom", "bottom", 1},
                                {"top", "top", 1},
                                {"right", "right", 1},
                                {"right_top", "right_top", 1},
                                {"right_bottom", "right_bottom", 1},
                                {"left", "right", -1},
                                {"left_top", "right_top", -1},
                                {"left_bottom", "right_bottom", -1}};

std::string_view nameOf(double degrees) {
    if (degrees == 0) return "right";
    if (degrees == 90) return "top";
    if (degrees == 180 || degrees == -180) return "left";
    if (degrees == -90) return "bottom";
    // Every angle strictly between two axes takes the diagonal, so even a slight slope counts as
    // one.
    if (degrees > 0 && degrees < 90) return "right_top";
    if (degrees > -90 && degrees < 0) return "right_bottom";
    if (degrees > 90) return "left_top";
    return "left_bottom";
}

}

Point gridPos(Count index, bool isGrid) {
    // The second modulo keeps s within 1 to 10 for indexes below zero too, which the start cells
    // have: -3 gives s = 8 and column 12 - 8 = 4.
    const int s = static_cast<int>(((index % period) + period) % period) + 1;
    const double x = firstColumnX + columnStep * (s <= columnsOut ? s : 12 - s);
    const double y = firstCellY - rowStep * static_cast<double>(index);
    return {x, isGrid ? y + cellLift : y - feetDrop};
}

const Facing& facingTowards(Point here, Point there) {
    // Board y grows downward; the angle counts with y pointing up the screen.
    const double degrees = std::atan2(here.y - there.y, there.x - here.x) * 180 / std::numbers::pi;
    return facingNamed(nameOf(degrees));
}

const Facing& facingNamed(std::string_view name) {
    for (const Facing& facing : spriteDir) {
        if (facing.name == name) return facing;
    }
    return spriteDir[0];
}

}
