// When the activities that keep their own clock run, for the calendar to show the same days as their screens.
#pragma once

#include "server/feature.hpp"

namespace server {

/// From its first moment to the moment it ends, as Unix times.
struct Period {
    Count begin = 0;
    Count end = 0;
};

/// Treasure appraisal's days of play, before its day of rewards.
Period appraisalPeriod(Call& call);
/// The cross-server expedition's battle.
Period expeditionPeriod(Call& call);

}
