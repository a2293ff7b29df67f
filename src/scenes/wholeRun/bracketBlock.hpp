// What one span of final ranks wins.
#pragma once

#include "engine/display/object.hpp"
#include "scenes/wholeRun/race.hpp"

namespace wholeRun {

inline constexpr double bracketWidth = 500;

/// Its origin is its upper left corner. In a race of unions it has a part for each position in the union.
Group newBracketBlock(Group parent, int kind, const Race::Prize& bracket);

}
