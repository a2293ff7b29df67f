// The two countdown texts that screens show.
#pragma once

#include <string>

#include "engine/core/basics.hpp"

namespace common {

/// "01:01:01", the hours not capped; "00:00:00" for 0 or less.
std::string formatTime(Count sec);

/// The two largest units, the second rounded up without carry: "1天2小时", "23小时60分". Empty for 0 or less.
std::string formatCountdownTime(Count sec);

}  // namespace common
