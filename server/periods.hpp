// When the activities that keep their own clock run, for the calendar to show the same days as their screens.
#pragma once

#include "server/feature.hpp"

namespace server {

/// From its first moment to the moment it ends, as Unix times.
struct Period {
    Count begin = 0;
    Count end = 0;
};

/// The start of the round of a timed activity that holds the server's clock. The first round begins `lead` before
/// the stand-in first hears of the activity (kept in the shared state under `name`), and another follows every
/// `length`, so that a run of any length, on a clock moved either way, sees the round of its own day.
Count roundBegan(Call& call, std::string_view name, Count lead, Count length);
/// Of rounds of `length` from `first` on, the start of the one that holds `now`.
Count roundHolding(Count first, Count now, Count length);

/// Treasure appraisal's days of play, before its day of rewards.
Period appraisalPeriod(Call& call);
/// The cross-server expedition's battle.
Period expeditionPeriod(Call& call);

}
