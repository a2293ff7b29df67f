// What the desert hub asks of the desert boss of the day.
#pragma once

#include "server/feature.hpp"
#include "server/periods.hpp"

namespace server::desertBoss {

/// The icon, and so the name, of each boss: the cross-server one, and the local one, which changes with the servers'
/// day.
inline constexpr int crossBossIcon = 3;
inline int localBossIcon(Count unixSeconds) {
    constexpr int byDay[] = {1, 2, 4};
    return byDay[calendar::dayOf(unixSeconds) % 3];
}

/// The field's hours, in minutes after the servers' midnight: the bosses are fought from the first to the second.
inline constexpr int fieldOpens = 5, fieldCloses = 23 * 60 + 55;

/// The areas whose players fight the cross-server boss.
inline constexpr int crossAreas[] = {1, 2, 3};

/// The reward page of that side's damage ranking: rows {`firstRank`, `lastRank`, `award`}, the desert score first
/// in each. A fallen boss pays each who struck it what his place's row shows.
Json rankRewards(bool isCross);
/// What that place on that side's ranking pays: its row's award, or nothing below the last row.
Json rankReward(bool isCross, Count rank);

/// The player's result of a boss that they fought and that has fallen, once: its rewards are granted as it is
/// handed out, to the hub's entry or to the boss's ranking, whichever asks first. Null when there is none.
Json takeResult(Call& call);

/// The player's place on one side's damage ranking (0 while he has done none) and the damage that he has done.
struct Standing {
    Count rank = 0;
    Count damage = 0;
};
Standing standingOf(Call& call, bool isCross);

/// What a secret box of the killer's cave holds, golden or silver: what its reward page lists and what its opening
/// pays.
Json secretBoxAwards(bool isGolden);

/// Whether today's boss of that side has fallen, for everyone who asks.
bool isKilled(Call& call, bool isCross);

}
