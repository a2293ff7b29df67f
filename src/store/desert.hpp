// Store sections: the desert expedition and its boss.
#pragma once

#include <optional>

#include "engine/core/json.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// In minutes after midnight.
struct DailyHours {
    int dailyBeginOn = 10 * 60;
    int dailyEndOn = 22 * 60;
};

struct DesertBossData : DailyHours {
    int bossId = 1;
};

/// A mode that is absent is not offered.
struct DesertDungeon {
    std::optional<DesertBossData> bossData = DesertBossData{};
    std::optional<DailyHours> arabData = DailyHours{};
    std::optional<DailyHours> gobiData = DailyHours{};
    struct {
        Awards rewards;
    } treasureMapData;
};
inline DesertDungeon& desert_dungeon() { return section<DesertDungeon>(); }

/// The tab of the war screen that the desert hub goes back to; only the hub writes it.
inline std::optional<int>& desertBackTabId() { return field<std::optional<int>, desertBackTabId>(); }

/// The chapter that the player has reached alone.
inline int& desertProgress() { return field<int, desertProgress>(); }

struct WorldBoss {
    Count integral = 0;
    Count integralTotal = 0;
    /// Pairs of [item id, exchanges made today], as the zombie war's entry sent them.
    Json UserExchange = Json::array();
};
inline WorldBoss& worldBoss() { return section<WorldBoss>(); }
/// The zombie war's exchanges of today by "pop" + item id.
inline Json& bossExchange() { return field<Json, bossExchange>(); }

}  // namespace gConfigure
