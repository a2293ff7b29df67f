// The desert scenes that have no scene id. They are opened by path, with the server's record as `HostParams`.
#pragma once

inline constexpr const char* desertTreasureMapPath = "scenes.desertDungeon.treasureMap.scene";
inline constexpr const char* desertTeamGamePath = "scenes.desertDungeon.gobiTheme.game.scene";
inline constexpr const char* desertMatchPath = "scenes.desertDungeon.gobiTheme.match.scene";
inline constexpr const char* desertChapterPath = "scenes.desertDungeon.arabTheme.chapter.scene";
inline constexpr const char* desertArabGamePath = "scenes.desertDungeon.arabTheme.game.scene";
inline constexpr const char* desertBossPath = "scenes.desertDungeon.bossTheme.scene";
inline constexpr const char* desertShopPath = "scenes.desertDungeon.shop.scene";
