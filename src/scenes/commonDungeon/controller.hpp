// The way into a common boss dungeon.
#pragma once

namespace commonDungeon {

/// The union's dungeon, the one type that the configuration holds today.
inline constexpr int unionDungeonType = 1;
inline constexpr const char* scenePath = "scenes.commonDungeon.scene";

/// Enters the dungeon of that type: its scene when it is open today, else a prompt with its opening time.
void gotoDungeon(int dungeonType);

}
