// The line that the banquet's screens stand their bottom controls on.
#pragma once

#include "launch/screen.hpp"

namespace banquet {

/// The bottom of the screen, above a home bar; what stands on it stays clear of the bar's gesture.
inline double usableBottom() { return screenH() - EX_B(); }

/// A guest's name plate stands this far above the middle of his figure.
inline constexpr double guestPlateAbove = 40, plateHeight = 30;

/// The middle of a guest's figure in the upper or the lower row of tables.
inline double guestRowY(bool isLower) { return HALF_H() - 120 - EX_T() + (isLower ? 520 : 260); }

/// The lower edge of the lower row's name plates: what stands below it leaves every guest's name in sight.
inline double lowerGuestNamesBottom() { return guestRowY(true) - guestPlateAbove + plateHeight / 2; }

}
