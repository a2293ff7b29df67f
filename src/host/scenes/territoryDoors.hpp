// What the territory's screens would open: the hex-map editor, and the replay of a boss fight.
#pragma once

namespace mainCity {

inline constexpr const char* mapToolPath = "scenes.commonMapTool.scene";

void openMapTool();
void replayBossFight();

}
