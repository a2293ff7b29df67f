// The board of a desert team game, shared by the daily team theme and the treasure-map runs.
#pragma once

#include <set>

#include "server/me.hpp"
#include "server/purse.hpp"

namespace server::desertTeam {

/// Of the others, those of his area first, at most `count` who sit in no team of the world and play in no game at this
/// moment, nor in the games to watch that their teams play in turn: the mates whom a new treasure-map team seats and a
/// match finds. One person is in one place at a time.
std::vector<Me> freeMates(Call& call, std::size_t count);
/// Those whom the team games of the emperors who play here hold, matched or playing: the ids of their mates.
void seatedInTeamGames(Call& call, std::set<Count>& seated);

/// Starts a board for the team (the player and two moving mates), or keeps the one that runs; gives the fields of
/// its game record.
Json gameRecord(Call& call, const Json& teamId, int mapDiff);
/// The board of a team of the world, which its members share: started for the run that began at `run` with the members
/// of `lineup` (the lobby's entries, the caller's own among them), or the one that runs; gives its game record as the
/// caller sees it.
Json sharedGameRecord(Call& call, const Json& teamId, int mapDiff, const Json& lineup, Count run);
/// The team is gone, and its board with it.
void endTeamBoard(Call& call, const Json& teamId);
/// The running board of that team shows its boss fallen.
bool isBossDown(Call& call, const Json& teamId);
/// A board as another team plays it: map `index` with some cells opened, for watching.
Json watchedMap(int index, Count opened);
/// The board is over: the next start builds a new one.
void endGame(Call& call);
/// He quits the game of the treasure-map team `teamId`, when it is his: he leaves the team, and its run pays him
/// nothing more. (The treasure-map teams keep this.)
void quitTreasureMapGame(Call& call, const Json& teamId);

}
