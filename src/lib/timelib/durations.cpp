/*
 * Writes durations as Chinese text or as clock digits. The functions ending in `_U` pick the
 * largest unit that fits at least once, each falling back on the next smaller one, and `write`
 * turns their result into text. `countDownFromSec`, `formatCdTime` and `formatOfflineTime` build
 * on `formatTian`.
 */
#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/timelib/timelib.hpp"

namespace timelib {
namespace {

std::string write(UnitAmount duration) {
    constexpr const char* shortUnits[] = {"秒", "分", "小时", "天"};
    // The units must stand in the order of `TimeUnit`, which starts at 1.
    return std::to_string(duration.amount) + shortUnits[static_cast<int>(duration.unit) - 1];
}

std::string unlessZero(Count amount, std::string_view word) {
    return amount > 0 ? std::to_string(amount).append(word) : "";
}

/// Minutes and seconds, or hours and minutes.
std::string inSixties(Count amount) {
    const Count left = std::max<Count>(amount, 0);
    return text::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace

std::string formatTime(Count sec) { return common::formatTime(sec); }

std::string formatShortTime(Count sec) { return sec < secondsPerHour ? inSixties(sec) : formatTime(sec); }

std::string formatMinuteTime(Count minutes) { return inSixties(minutes); }

std::string countDownFromSec(Count sec) {
    if (sec < secondsPerDay) return formatTime(sec);
    // 90000 seconds is "1天" and a rest of 3600, which adds "1时". At exactly one day the hours are
    // left out.
    return formatTian(sec) + unlessZero(sec % secondsPerDay / secondsPerHour, "时");
}

std::string formatCdTime(Count sec) { return formatTian(std::max<Count>(sec, 0)); }

std::string formatSecTime(Count sec) {
    // Hours are not split into days: 90061 gives "25小时1分钟1秒". 0 gives an empty text.
    return unlessZero(sec / secondsPerHour, "小时") + unlessZero(sec % secondsPerHour / secondsPerMinute, "分钟") +
           unlessZero(sec % secondsPerMinute, "秒");
}

std::string formatOfflineTime(Count sec) {
    if (sec == 0) return {};
    return sec >= 30 * secondsPerDay ? "30天以上" : formatCdTime(sec);
}

Divided baseFormat(Count num, Count baseNum) {
    // Turns away a zero or negative base before the division. `isFormatted` tells an undivided
    // `num` from a quotient.
    if (baseNum <= 0 || num < baseNum) return {.value = num};
    return {.value = num / baseNum, .isFormatted = true};
}

UnitAmount formatTian_U(Count sec) {
    const Divided days = baseFormat(sec, secondsPerDay);
    // 3599 is too small for a day and an hour, so it ends in `formatMin_U` as 59 minutes.
    return days.isFormatted ? UnitAmount{days.value, TimeUnit::day} : formatHour_U(sec);
}

UnitAmount formatHour_U(Count sec) {
    const Divided hours = baseFormat(sec, secondsPerHour);
    return hours.isFormatted ? UnitAmount{hours.value, TimeUnit::hour} : formatMin_U(sec);
}

UnitAmount formatMin_U(Count sec) {
    const Divided minutes = baseFormat(sec, secondsPerMinute);
    return {minutes.value, minutes.isFormatted ? TimeUnit::minute : TimeUnit::second};
}

std::string formatTian(Count sec) { return write(formatTian_U(sec)); }
std::string formatHour(Count sec) { return write(formatHour_U(sec)); }
std::string formatMin(Count sec) { return write(formatMin_U(sec)); }

}  // namespace timelib
