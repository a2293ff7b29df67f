// The servers' clock. Replies set it, and between them it follows uptime, so changing the device's date does nothing.
#pragma once

#include "engine/core/basics.hpp"
#include "lib/timelib/stamps.hpp"
#include "lib/timelib/timelib.hpp"

namespace timeMod {

/// Before the first `updateTime`, the uptime.
UnixStamp getTime();
void updateTime(UnixStamp stamp);

/// 00:00 of the UTC+8 day that holds the stamp.
UnixStamp getZeroTime(UnixStamp stamp = getTime());

/// The formats of the date texts are those of the servers' wall clock; format 7, the date table, is `getDateTable`.
using Format = timelib::DateFormat;

/// The wall-clock time in UTC+8, whatever the device's zone.
std::string getDateStr(UnixStamp stamp, Format formatType = Format::dashedWithTime);

struct DateTable {
    int year, month, day, hour, min, sec;
    int wday;    ///< 1 is Sunday
    int yday;    ///< 1 is the first of January
    bool isdst;  ///< whether the device is on daylight saving then; the other fields ignore it
};
DateTable getDateTable(UnixStamp stamp);

}
