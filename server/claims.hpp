// The one ledger of what a player has claimed. A claim is paid once per player, claim and round, whichever command or
// wire asks for it: every feature that pays a claim takes it here first, and every screen that shows it as taken reads
// it here.
//
// A claim is a kind (`name`, such as the boat race's personal tiers) and one of its entries (`entry`, such as the tier
// of 1,000 metres), within a round that begins at a moment of the world's calendar (or of a run, for what a run pays).
// The ledger keeps the newest three rounds of each kind that he claimed in: a new round begins empty, and a round
// older than those kept is over, so that no claim of an old round is paid again.
#pragma once

#include "server/feature.hpp"

namespace server::claims {

/// Whether he has taken that entry of the claim in the round that began at `round`.
bool isTaken(Call& call, std::string_view name, Count round, std::string_view entry);
/// He takes it: true the first time in that round, after which it is his; false when it was taken already, and
/// nothing changes.
bool take(Call& call, std::string_view name, Count round, std::string_view entry);
/// The entries of the claim that he has taken in that round, in the order of their names.
std::vector<std::string> taken(Call& call, std::string_view name, Count round);

}
