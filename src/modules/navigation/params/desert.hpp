// The desert scenes that have no scene id. They are opened by path, with the server's record as `HostParams`.
#pragma once

inline constexpr const char* desertTreasureMapPath = "scenes.desertDungeon.treasureMap.scene";
inline constexpr const char* desertTeamGamePath = "scenes.desertDungeon.gobiTheme.game.scene";
