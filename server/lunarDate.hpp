// The date of the Chinese lunar calendar, as the almanac's server tells it: computed from a table of the months of
// the lunar years that the world's clock can reach.
#pragma once

#include <optional>

#include "server/feature.hpp"

namespace server {

struct LunarDate {
    /// Counted like the Gregorian year in which the lunar year begins.
    int year = 0;
    /// 1 to 12.
    int month = 0;
    bool isLeapMonth = false;
    /// 1 to 30.
    int day = 0;
    bool operator==(const LunarDate&) const = default;
};

/// The lunar date of the day that holds that moment in the servers' zone; none outside the years of the table, the
/// lunar years 2020 to 2049 (25 January 2020 to 22 January 2050).
std::optional<LunarDate> lunarDateOf(Count unixSeconds);

}
