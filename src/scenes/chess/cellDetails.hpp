// The boxes that explain a chest cell and a double-ring cell.
#pragma once

#include "scenes/chess/records.hpp"

namespace chess {

inline constexpr char doubleRingPath[] = "assets/scene/chess/chess_game.png";

inline bool isChest(Special kind) { return kind >= Special::smallChest && kind <= Special::supremeChest; }
std::string chestPath(Special kind);

void createBoxDetail(const Awards& candidates, Special kind);
void createDoubleRingDetail();

}
