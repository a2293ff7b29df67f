// The box in which an item is made from materials, by a recipe of the server.
#pragma once

#include "engine/core/basics.hpp"

namespace commonLayer {

struct CombineTreasureOptions {
    int itemId = 0;
    /// The item was made; the box closes afterwards.
    Fn<void()> funcUpdate{};
};
/// Shows nothing for an item that no recipe makes.
void onCombineTreasure(const CombineTreasureOptions& options);

}
