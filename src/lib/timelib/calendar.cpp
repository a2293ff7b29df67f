/*
 * Converts moments between the three scales of stamps.hpp and between stamps and calendar dates.
 * The server's time starts as a `Stamp2010`, made from `rt` and the uptime; the other scales are
 * derived from it by adding constants and the device's standard offset, which `state` keeps. Day
 * arithmetic is done on the 2010 scale, where server midnights are multiples of 86400. Dates pass
 * through a wall count, the form `toDate` and `toWallCount` share.
 */
#include <chrono>

#include "engine/core/clocks.hpp"
#include "engine/core/moduleState.hpp"
#include "launch/rt.hpp"
#include "lib/timelib/timelib.hpp"

namespace timelib {
namespace {

namespace chrono = std::chrono;

constexpr Count serverOffset = 8 * secondsPerHour;

// A "wall count" is what a clock on the wall shows, as seconds since it showed 1970-01-01 00:00.
constexpr Count wallCountOf2010 = 1'262'304'000;

Count daylightShift(Clock::Zone zone) { return zone.isDst ? secondsPerHour : 0; }
Count standardOffsetOf(Clock::Zone zone) { return zone.offset - daylightShift(zone); }
Clock::Zone zoneNow() { return clocks::zoneAt(clocks::now()); }

struct State {
    // Kept rather than read anew, because a `ServerStamp` has the standard offset built in: a
    // stamp made under one offset would read wrongly under another.
    Clock::Zone zone = zoneNow();
};
ModuleState<State> state{"lib.timelib", Until::restart};

Count standardOffset() { return standardOffsetOf(state->zone); }

DateTable toDate(Count wallCount) {
    const chrono::sys_seconds moment{chrono::seconds(wallCount)};
    // Floor rounds towards the past, so a negative count still gets a time of day from 00:00:00
    // up: -1 is 23:59:59 on 1969-12-31.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .min = static_cast<int>(time.minutes().count()),
            .sec = static_cast<int>(time.seconds().count()),
            .wday = static_cast<int>(chrono::weekday(midnight).c_encoding()) + 1};
}

/// A field beyond its range carries over: the 32nd of January is the 1st of February.
Count toWallCount(const DateTable& date) {
    // Month 13 of 2024 becomes January 2025. The day is added afterwards as a plain number, which
    // lets it run past the month's end.
    const chrono::year_month month = chrono::year(date.year) / chrono::January + chrono::months(date.month - 1);
    const Count days = chrono::sys_days(month / 1).time_since_epoch().count() + date.day - 1;
    return days * secondsPerDay + date.hour * secondsPerHour + date.min * secondsPerMinute + date.sec;
}

Stamp2010 startOfDay(Stamp2010 moment) {
    // The remainder of a negative number is negative in C++; adding a day and dividing again
    // brings it into 0 to 86399. So -1 goes to -86400, not to 0.
    return moment - (moment.seconds % secondsPerDay + secondsPerDay) % secondsPerDay;
}

bool isWeekIndex(int weekIndex) { return weekIndex >= 1 && weekIndex <= daysPerWeek; }

}

Count timeTo2010() { return wallCountOf2010 - standardOffset(); }
Count serverTimeZone() { return serverOffset - standardOffset(); }
Count timeDst() { return daylightShift(state->zone); }
Count getServerTimeZone() { return serverOffset - standardOffsetOf(zoneNow()); }

// `netTotalSeconds` acts as the reading of this scale at uptime zero.
Stamp2010 getServer2010Stamp() { return Stamp2010(rt->netTotalSeconds + toCount(clocks::uptime() / 1000)); }
Stamp2010 getSecondFrom2010() { return getServer2010Stamp(); }
ServerStamp getCurrentStamp() { return server2010ToServer(getServer2010Stamp()); }
UnixStamp getUTCStamp() { return serverToUTC(getCurrentStamp()); }
ServerStamp getCurrentStampZero() { return server2010ToServer(startOfDay(getServer2010Stamp())); }

Count getNowTime() {
    // One reading serves both sides, so the result stays below a day even when midnight passes
    // during the call.
    const Stamp2010 now = getServer2010Stamp();
    return now - startOfDay(now);
}

ServerStamp UTCToServer(UnixStamp utcStamp) { return ServerStamp(utcStamp.seconds + serverTimeZone()); }
UnixStamp serverToUTC(ServerStamp serverStamp) { return UnixStamp(serverStamp.seconds - serverTimeZone()); }
ServerStamp server2010ToServer(Stamp2010 serverStamp2010) {
    return ServerStamp(serverStamp2010.seconds + timeTo2010());
}
Stamp2010 serverToServer2010(ServerStamp serverStamp) { return Stamp2010(serverStamp.seconds - timeTo2010()); }
// Midnight itself stays put, while one second later goes to the next midnight.
Stamp2010 getHoldDayTime(Stamp2010 moment) { return startOfDay(moment + (secondsPerDay - 1)); }

DateTable getServerDate(ServerStamp stamp) { return toDate(stamp.seconds + standardOffset()); }
ServerStamp getServerStamp(const DateTable& date) { return ServerStamp(toWallCount(date) - standardOffset()); }

DateTable getDateTable(ServerStamp stamp) { return toDate(stamp.seconds + clocks::zoneAt(stamp.seconds).offset); }

ServerStamp getLocalStamp(const DateTable& date) {
    // The offset depends on the moment, which depends on the offset: a first guess comes close enough to tell.
    const Count wallCount = toWallCount(date);
    // Say the clock goes from one to two hours ahead of UTC at T. The reading T+1800 looks like
    // summer, so the guess is T-5400; that lies in winter, and the result is T-1800, which is
    // right.
    const Count guess = wallCount - clocks::zoneAt(wallCount).offset;
    return ServerStamp(wallCount - clocks::zoneAt(guess).offset);
}

bool isSameDay(ServerStamp first, ServerStamp second) {
    return startOfDay(serverToServer2010(first)) == startOfDay(serverToServer2010(second));
}

Stamp2010 nextWeekForSec(Stamp2010 curSecNo2010, int weekIndex) {
    if (!isWeekIndex(weekIndex)) return curSecNo2010;
    const int today = getServerDate(server2010ToServer(curSecNo2010)).wday;
    // From Friday (6) to Monday (2): (2 - 6 + 7) % 7 = 3 days. The same weekday gives 0.
    const int daysAhead = (weekIndex - today + daysPerWeek) % daysPerWeek;
    return startOfDay(curSecNo2010) + daysAhead * secondsPerDay;
}

std::optional<ServerStamp> nextDateForSec(int weekIndex, int hour, int min, int sec) {
    if (!isWeekIndex(weekIndex)) return std::nullopt;
    // Starting a day later rules today out: asked on a Friday for Friday, it gives the one seven
    // days on.
    const Stamp2010 midnight = nextWeekForSec(getServer2010Stamp() + secondsPerDay, weekIndex);
    return server2010ToServer(midnight) + (hour * secondsPerHour + min * secondsPerMinute + sec);
}

}
