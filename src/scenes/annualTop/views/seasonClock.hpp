// The time bar of the season popups: the time left until the season's end, or "赛季已结束" once it has passed.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/object.hpp"

namespace annualHall {

/// Redrawn every 500 ms from the server clock; the timer ends with the bar or when the season does.
Group addSeasonClock(Group parent, Count endStamp);

}
