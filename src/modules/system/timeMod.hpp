// The servers' clock. Replies set it, and between them it follows uptime, so changing the device's date does nothing.
#pragma once

#include "engine/core/basics.hpp"
#include "lib/timelib/stamps.hpp"

namespace timeMod {

/// Before the first `updateTime`, the uptime.
UnixStamp getTime();
void updateTime(UnixStamp stamp);

/// 00:00 of the UTC+8 day that holds the stamp.
UnixStamp getZeroTime(UnixStamp stamp = getTime());

/// Format 7, the date table, is `getDateTable`.
enum class Format {
    dotted = 1,            ///< 2024.03.09
    chinese = 2,           ///< 2024年03月09日
    dashed = 3,            ///< 2024-03-09
    monthDayDotted = 4,    ///< 03.09
    monthDayChinese = 5,   ///< 03月09日
    monthDayDashed = 6,    ///< 03-09
    dashedWithTime = 8,    ///< 2024-03-09 12:30:05
    dottedWithTime = 9,    ///< 2024.03.09 12:30:05
    chineseWithTime = 10,  ///< 2024年03月09日12:30:05
    hourMinute = 11,       ///< 12:30
    dottedWithHour = 12,   ///< 2024.03.09 12点
};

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
