// The three time scales. Each is its own type, so that moments of two scales cannot be compared by mistake.
#pragma once

#include <compare>
#include <cstdint>

/// A moment in whole seconds: add or subtract a duration, or subtract two moments of one scale to get a duration.
template <class Scale>
struct Stamp {
    std::int64_t seconds = 0;

    constexpr Stamp() = default;
    constexpr explicit Stamp(std::int64_t count) : seconds(count) {}

    constexpr auto operator<=>(const Stamp&) const = default;
    constexpr Stamp operator+(std::int64_t duration) const { return Stamp(seconds + duration); }
    constexpr Stamp operator-(std::int64_t duration) const { return Stamp(seconds - duration); }
    constexpr std::int64_t operator-(Stamp earlier) const { return seconds - earlier.seconds; }
    constexpr Stamp& operator+=(std::int64_t duration) { return *this = *this + duration; }
    constexpr Stamp& operator-=(std::int64_t duration) { return *this = *this - duration; }
};

/// Seconds since 1970-01-01 00:00 UTC: most times in replies.
using UnixStamp = Stamp<struct UnixScale>;

/// Seconds since 2010-01-01 00:00 in the servers' zone, UTC+8: the count of the older commands.
using Stamp2010 = Stamp<struct Since2010Scale>;

/// Unix time shifted so that the device's standard time reads as the servers' wall clock.
using ServerStamp = Stamp<struct ServerZoneScale>;

inline constexpr std::int64_t secondsPerMinute = 60;
inline constexpr std::int64_t secondsPerHour = 60 * secondsPerMinute;
inline constexpr std::int64_t secondsPerDay = 24 * secondsPerHour;
inline constexpr int daysPerWeek = 7;
