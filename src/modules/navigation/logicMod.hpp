// Small rules over the data store. The feature switches are the lowest layer: every gate is built on them.
//
// The rest of `logicMod` lies beside this header, a theme each: redDots, chatGuards, gates, activityWindows, purchase
// and accountRules.
#pragma once

#include <string_view>

#include "engine/core/basics.hpp"

struct AwardTuple;

namespace logicMod {

/// The switch as the server sent it, or 0 when it has not. A few switches carry more than 0 and 1.
int getKgState(std::string_view key);
/// Whether the switch is exactly 1.
bool isKgOn(std::string_view key);
/// For the few rules that tell a switch that was never sent from one that is 0.
std::optional<int> getStoredKgState(std::string_view key);

/// A switch that this version of the client sets for itself; 0 when there is none.
int getVersionKgState(std::string_view key);

/// The highest VIP level.
constexpr int getVIPMax() { return 21; }

// ---- Skill books, whose stars count from 2

bool isBookGained(const AwardTuple& award);
/// What the mental hall adds to the books of a star level, as a fraction.
double booksUpgradeEffect(int star);
double getBookStarBaseAtt(int star);
/// How many the player owns.
Count getBookNumWithStar(int star);

/// Plays the strength effect for every strength among the awards, up to the first book. For that book it rises, falls
/// or stays away, as `status` is above, below or at 0.
void isTreasureEffect(const std::vector<AwardTuple>& awards, std::optional<int> status = {});

}  // namespace logicMod
