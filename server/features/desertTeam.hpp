// The board of a desert team game, shared by the daily team theme and the treasure-map runs.
#pragma once

#include "server/purse.hpp"

namespace server::desertTeam {

/// Starts a board for the team (the player and two moving mates), or keeps the one that runs; gives the fields of
/// its game record.
Json gameRecord(Call& call, const Json& teamId, int mapDiff);
/// The running board of that team shows its boss fallen.
bool isBossDown(Call& call, const Json& teamId);
/// A board as another team plays it: map `index` with some cells opened, for watching.
Json watchedMap(int index, Count opened);
/// The board is over: the next start builds a new one.
void endGame(Call& call);

}
