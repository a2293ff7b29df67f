// The ranking races: players or unions compete on the growth of one measure, and are then paid by their final rank.
#pragma once

#include "store/wholeRun.hpp"

namespace wholeRun {

using gConfigure::Race;
using gConfigure::RaceStatus;

/// A race is settled in the minute after its end, and then pays until it closes.
Stamp2010 settledTime(const Race& race);
Stamp2010 closingTime(const Race& race);

bool isListed(const Race& race);
bool isUndecided(const Race& race);
bool hasRewardWaiting(const Race& race);

/// The positions, in the store, of the races that are listed now.
std::vector<int> listedRaces();

/// Nothing for a kind of which the server has said nothing.
std::optional<RaceStatus> statusOf(int kind);

/// "2024.3.9 0时-2024.3.12 22时"
std::string dateText(const Race& race);
std::string bracketTitle(const Race::Prize& bracket);

}
