// The world's one calendar: when each timed activity runs, for every reply and the calendar to show the same days.
#pragma once

#include "server/feature.hpp"

namespace server {

/// From its first moment to the moment it ends, as Unix times.
struct Period {
    Count begin = 0;
    Count end = 0;
};

/// The period as a window that holds both its ends, whose last moment is the period's last second: a poster dates it
/// by its last day, where the period's own end is the first moment of the next.
inline Period inclusive(const Period& period) { return {period.begin, period.end - 1}; }

/// Of rounds of `length` from `first` on, the start of the one that holds `now`.
Count roundHolding(Count first, Count now, Count length);

namespace calendar {

inline constexpr Count minute = 60, hour = 60 * minute, day = 24 * hour, week = 7 * day;
/// The servers' zone, UTC+8, ahead of UTC by this much: its days are the days of every daily count and round.
inline constexpr Count zone = 8 * hour;
/// The number of the servers' day that holds `moment`, counted from 1 January 1970.
inline constexpr Count dayOf(Count moment) {
    const Count local = moment + zone;
    return local / day - (local % day < 0 ? 1 : 0);
}
/// The first moment of the servers' day that holds `moment`.
inline constexpr Count dayStart(Count moment) { return dayOf(moment) * day - zone; }
/// Monday 29 December 2025 at midnight in the servers' zone. Every round of the calendar is counted from it, so
/// that a moment falls in the same round whoever asks and however often.
inline constexpr Count origin = 1'766'937'600;

/// How a timed activity comes round: a round begins `offset` after a start of `every`, the activity runs for `runs`
/// and then gives its rewards for `claims`.
struct Timed {
    Count offset = 0;
    Count every = week;
    Count runs = week;
    Count claims = 0;
};

inline constexpr Timed battlePass{.every = 2 * week, .runs = 2 * week};
/// Six days of play from Monday, and Sunday for the rewards.
inline constexpr Timed wordCollecting{.runs = 6 * day, .claims = day};
inline constexpr Timed dragonBoat{};
/// The week of the activities that the login announces without a clock of their own, the tripods among them.
inline constexpr Timed ordinaryWeek{};
/// What comes round every day of the servers' days: the union's dungeon, the crown prince's sorties.
inline constexpr Timed everyDay{.every = day, .runs = day};
/// The union drill ground: six days of fighting from a Monday, then its Sunday, on which the final places are paid.
inline constexpr Timed drillGround{.runs = 6 * day, .claims = day};
/// Sign-up for a day, the battle for seven and the rewards for one.
inline constexpr Timed expedition{.every = 9 * day, .runs = 8 * day, .claims = day};

/// The banquets' sprint, whose boards rank the week's feasts.
inline constexpr Timed banquetSprint{};
/// Treasure appraisal: seven days of play from a Wednesday, then a day of rewards.
inline constexpr Timed appraisal{.offset = 2 * day, .every = 8 * day, .runs = 7 * day, .claims = day};
/// The team dragon vein hunt: its round is shown for a day before its seven days of play, and leaves a day of rewards.
inline constexpr Timed dragonVeinTeam{.offset = day, .every = 9 * day, .runs = 8 * day, .claims = day};
/// The fairyland draw: seven days from a Thursday, then a day for its award stage.
inline constexpr Timed fairyland{.offset = 3 * day, .every = 8 * day, .runs = 7 * day, .claims = day};
/// The Silk Road: a week of walking from a Monday, then a day for its claims.
inline constexpr Timed silkRoad{.every = 8 * day, .runs = 7 * day, .claims = day};
/// The catastrophe: six days of fighting from a Monday, then its day of publicity, the last of the week.
inline constexpr Timed catastrophe{.runs = 6 * day, .claims = day};
/// The dragon-vein hunt of one server: six days of lighting from a Monday, then its Sunday for the rank rewards.
inline constexpr Timed dragonVein{.runs = 6 * day, .claims = day};
/// The board game: a week of throws from a Tuesday, its pictures shown a day longer.
inline constexpr Timed boardGame{.offset = day, .every = 8 * day, .runs = 7 * day, .claims = day};
/// The festivals: a week from a Wednesday, their pictures shown a day longer.
inline constexpr Timed festival{.offset = 2 * day, .every = 8 * day, .runs = 7 * day, .claims = day};

/// The ranking races: each runs five days, ending on the hour, and pays out for a day; then the next round begins.
/// Their rounds are staggered, so that on any day one race pays out while the others run to ends days apart.
inline constexpr Timed fameRace{.offset = 4 * day + 13 * hour, .every = 6 * day, .runs = 5 * day, .claims = day};
inline constexpr Timed strengthRace{.offset = 4 * day + 10 * hour, .every = 6 * day, .runs = 5 * day, .claims = day};
inline constexpr Timed unionRace{.offset = 12 * hour, .every = 6 * day, .runs = 5 * day, .claims = day};
inline constexpr Timed intimacyRace{.offset = 2 * day + 12 * hour, .every = 6 * day, .runs = 5 * day, .claims = day};

/// The round that holds `now`, from its first moment to the end of its play; its rewards follow for `claims`.
Period roundOf(const Timed& timed, Count now);
/// The first of the hours from `moment` on.
Count nextWholeHour(Count moment);
/// The moment of the `id`th of `inAll` happenings spread evenly over `period`, the first one step after its start:
/// what the others did, dated so, is the same whoever asks first and whenever.
Count spreadMoment(const Period& period, int id, int inAll);
/// How many of them have come by `now`: all of them once the period is over.
int spreadSoFar(const Period& period, int inAll, Count now);
/// The days of a period as its posters write them: "12月29日至1月4日", its last day being that of its last second.
std::string daysText(const Period& period);
/// 2010-01-01 00:00 in the servers' zone, as a Unix time.
inline constexpr Count start2010 = 1'262'275'200;
/// Unix seconds on the clock that counts from 2010-01-01 00:00 in the servers' zone.
inline constexpr Count on2010Clock(Count unixSeconds) { return unixSeconds - start2010; }

}

/// What `record` has counted on the servers' day that holds `now`: at the first moment of the next day it starts again
/// from nothing, as every daily limit does. The record keeps the day's first moment under "day".
Json& countsOfDay(Json& record, Count now);

/// The player's block `name` of the round of `timed` that holds now, which keeps the round's first moment under
/// "round". The first visit of a round begins it afresh as `initial`, with only the fields of `kept` carried over from
/// the round before; a block that his record brings without a round is his state in the round that holds now. Fields of
/// `initial` that the block lacks are filled in.
Json& stateOfRound(Call& call, std::string_view name, const calendar::Timed& timed, const Json& initial,
                   std::initializer_list<std::string_view> kept = {});
/// Whether a block that `stateOfRound` keeps is of the round of `timed` that holds now.
bool isOfRound(const Json& block, const calendar::Timed& timed, Count now);
/// The moment at which the round of `timed` that holds `now` gives way to the next and `stateOfRound` begins every
/// block afresh: what lasts its round, such as a team, ends then.
Count roundGivesWayAt(const calendar::Timed& timed, Count now);

}
