// The cross-server expedition. Its rounds lie on the world's calendar, the same for every player, and the login's
// block and every enter state them as countdowns: a day of sign-up, the battle, then a day of rewards. What each
// player does in a round is kept in his own record for that round.
//
// Each of its themes has a file of its own here; this is what they share.
#pragma once

#include <limits>

#include "engine/core/storedReplies.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server::expedition {

inline constexpr int enemyAreaId = 208;

/// The notices of a round's battle, and how many a page of them holds.
inline constexpr int noticesInAll = 23, noticesPerPage = 10;

inline constexpr std::string_view notTakingPart = "未参与本期远征";

inline constexpr std::string_view battleIsOver = "本期远征已结束";

/// The most that an id of a request may be: any minister, enemy, rival or achievement of the expedition.
inline constexpr Count anyId = std::numeric_limits<int>::max();

/// An emperor who was on the battlefield before this round counts as signed up for it.
bool isVeteran(const Json& player);

/// The sign-up, the battle and the day of awards on the days of the world's calendar, and what the player has done
/// in them.
Json& cycle(Call& call);

int myAreaId(Call& call);

/// What an emperor has scored in the battle of the round that began at `round`: nothing until he fights in it, whether
/// or not he was on the battlefield of an earlier round.
Count scoreInRound(const Emperor& one, Count round);

/// What the emperors who play here scored in the battle of the round that began at `round`, by the id of each one's
/// area, as that battle ended. It is settled once, at the first look after the battle's end or when the first record
/// that holds the round goes on to the next, whichever comes first: after it nothing that they do changes it, and no
/// record that has gone on forgets it.
const Json& settledRound(Call& call, Count round);

/// An area's score in the battle of the round that holds `moment`: the sum of what its generals and its emperors have
/// scored in it by then, as its rankings list them. Every round is fought from nothing afresh.
Count areaScore(Call& call, int areaId, Count moment);

/// The battle of the player's area against the area set against it, in the round of the calendar that holds now.
struct AreaBattle {
    Count myScore = 0;
    Count enemyScore = 0;
    /// The higher score wins, and a tie is his area's.
    bool hasWon() const { return myScore >= enemyScore; }
};
AreaBattle areaBattle(Call& call);

/// The days of the battle of the round that holds `moment`: the days after its sign-up.
Period battleOf(Count moment);

/// The others of an area who have fought in the battle of the round that holds `moment`, by then, the best first: those
/// of the world's roster and of its cast who play on that area.
std::vector<Played> generalsOfArea(Call& call, int areaId, Count moment);

/// The others of one side of the player's battle who have fought in it by `moment`, the best first: those of his area,
/// or the enemy's generals.
std::vector<Played> generalsOf(Call& call, bool isOfMyArea, Count moment);
std::vector<Played> generalsOf(Call& call, bool isOfMyArea);

/// A general of the enemy's area at `moment`, the `turn`th of those who had fought by then, the best first; while none
/// had, of all its generals in the cast's order. The 0th leads its line-up.
std::string enemyGeneral(Call& call, Count moment, std::size_t turn);

/// The best general of one side of the player's battle, whom its report and the hub name.
Json bestGeneral(Call& call, bool isOfMyArea);

/// The newest notices of the battle that have been told by now, at most `count` of them after the `skipped` newest.
/// The battle's notices are dated over its days, and each is told once its moment has come: none before it begins.
Json noticesOfBattle(Call& call, int skipped, int count);
/// How many of them have been told by now.
int noticesTold(Call& call);

/// Whether the player takes part in this round. Saving a line-up is the sign-up; an emperor who was already on the
/// battlefield before this cycle counts as signed up.
bool isSigned(Call& call);

/// A line-up stands on the battlefield from the battle's start, or from a late sign-up.
Count onTheFieldSince(Call& call);

/// The attacks on the player's line-up so far: one an hour while it stands on the battlefield until the battle ends,
/// twelve at most. One who never signed up has none.
Count defenceRecords(Call& call);

/// The battle-info button carries a badge while attacks wait that the player has not seen in his records.
int defendFlag(Call& call);

bool takesPart(Call& call);

bool isAwardPeriod(Call& call);

/// The expedition grade, 1 to 4, that a score in the battle has reached.
int gradeOf(Count score);

/// The five players that the challenge board offers in its current round.
Json challengeList(Call& call);

// The enemy takes the field as the player does, with the five masters of his line-up.
inline constexpr int lineUpSize = 5, enemyMinistersInAll = lineUpSize, onShow = 3, meritAttribute = 12;

/// The most slots that a line-up holds.
inline constexpr std::size_t mostSlots = lineUpSize * 4;

/// The line-up: five masters, each with a vice, from the player's own ministers.
Json& lineUp(Call& call);

/// The personal ranking: the ten highest of the stand-ins and every emperor by his own record's score, of whom the
/// first ten are listed; the player's rank is his place, listed or not. With `areaStr`, only the players of that area,
/// ranked among themselves.
Ranking personalStanding(Call& call, std::optional<std::string> area = std::nullopt);

/// A place as the rankings tell it: -1 for one who is not ranked.
Count shownRank(Count rank);

/// The personal ranking's reward brackets.
Json rankBrackets();

Count personalRank(Call& call);

bool hasClaim(Call& call);

}
