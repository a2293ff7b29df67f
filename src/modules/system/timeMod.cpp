/*
 * Keeps one synced stamp together with the uptime at which it arrived, and works out the present
 * from the two. Calendar fields and texts come from shifting a stamp by eight hours and reading
 * the result as GMT, so the device's zone touches only the daylight-saving flag. Day starts are
 * taken from the same calendar.
 */
#include "modules/system/timeMod.hpp"

#include <array>
#include <ctime>

#include "engine/core/clocks.hpp"
#include "engine/core/moduleState.hpp"

namespace timeMod {
namespace {

constexpr Count serverZoneOffset = 8 * secondsPerHour;

struct State {
    UnixStamp currentTime;
    Count lastSyncTime = 0;
};
ModuleState<State> state{"modules.timeMod", Until::restart};

Count uptimeSeconds() { return toCount(clocks::uptime() / 1000); }

std::tm serverCalendar(UnixStamp stamp) {
    // Stamp 0 becomes 28,800, which reads as 08:00 on 1 January 1970.
    const std::time_t shifted = stamp.seconds + serverZoneOffset;
    std::tm calendar{};
    return gmtime_r(&shifted, &calendar) ? calendar : std::tm{};
}

const char* patternOf(Format format) {
    switch (format) {
        case Format::dotted: return "%Y.%m.%d";
        case Format::chinese: return "%Y年%m月%d日";
        case Format::dashed: return "%Y-%m-%d";
        case Format::monthDayDotted: return "%m.%d";
        case Format::monthDayChinese: return "%m月%d日";
        case Format::monthDayDashed: return "%m-%d";
        case Format::dottedWithTime: return "%Y.%m.%d %H:%M:%S";
        case Format::chineseWithTime: return "%Y年%m月%d日%H:%M:%S";
        case Format::hourMinute: return "%H:%M";
        case Format::dottedWithHour: return "%Y.%m.%d %H点";
        case Format::dashedWithTime: break;
    }
    return "%Y-%m-%d %H:%M:%S";
}

}

// Synced to stamp 5000 at uptime 100, a call at uptime 130 gives 5030.
UnixStamp getTime() { return state->currentTime + (uptimeSeconds() - state->lastSyncTime); }

// Both fields change together: a new stamp beside the old uptime would count the seconds before
// this sync twice.
void updateTime(UnixStamp stamp) { *state = {.currentTime = stamp, .lastSyncTime = uptimeSeconds()}; }

UnixStamp getZeroTime(UnixStamp stamp) {
    const DateTable date = getDateTable(stamp);
    return stamp - (date.hour * secondsPerHour + date.min * secondsPerMinute + date.sec);
}

std::string getDateStr(UnixStamp stamp, Format formatType) {
    const std::tm calendar = serverCalendar(stamp);
    std::array<char, 64> buffer;
    // strftime returns the length without the terminator, which sets the size of the string.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), patternOf(formatType), &calendar)};
}

DateTable getDateTable(UnixStamp stamp) {
    constexpr int calendarEpoch = 1900;
    const std::tm calendar = serverCalendar(stamp);
    return {.year = calendar.tm_year + calendarEpoch,
            .month = calendar.tm_mon + 1,
            .day = calendar.tm_mday,
            .hour = calendar.tm_hour,
            .min = calendar.tm_min,
            .sec = calendar.tm_sec,
            .wday = calendar.tm_wday + 1,
            .yday = calendar.tm_yday + 1,
            .isdst = clocks::zoneAt(stamp.seconds).isDst};
}

}
