// Small rules over the data store. The feature switches are the lowest layer: every gate is built on them.
#pragma once

#include <string_view>

namespace logicMod {

/// The switch as the server sent it, or 0 when it has not. A few switches carry more than 0 and 1.
int getKgState(std::string_view key);
/// Whether the switch is exactly 1.
bool isKgOn(std::string_view key);

/// A switch that this version of the client sets for itself; 0 when there is none.
int getVersionKgState(std::string_view key);

/// What the mental hall adds to the books of a star level (from 2), as a fraction.
double booksUpgradeEffect(int star);

/// The highest VIP level.
constexpr int getVIPMax() { return 21; }

}  // namespace logicMod
