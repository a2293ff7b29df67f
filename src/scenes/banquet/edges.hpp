// The line that the banquet's screens stand their bottom controls on.
#pragma once

#include "launch/screen.hpp"

namespace banquet {

/// The bottom of the screen, above a home bar; what stands on it stays clear of the bar's gesture.
inline double usableBottom() { return screenH() - EX_B(); }

}
