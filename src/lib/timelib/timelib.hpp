// The server clock on its three scales, the servers' wall-clock time as text, and durations in Chinese units.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/basics.hpp"
#include "lib/timelib/stamps.hpp"

namespace timelib {

// ---- The device's zone, read once per start or restart

/// The device's stamp of 2010-01-01 00:00 standard time.
Count timeTo2010();
/// How many seconds UTC+8 is ahead of the device's standard time.
Count serverTimeZone();
/// An hour if the device was on daylight saving, else 0.
Count timeDst();
/// `serverTimeZone` for the zone that the device is in at this moment.
Count getServerTimeZone();

// ---- Now, by the server's clock

Stamp2010 getServer2010Stamp();
Stamp2010 getSecondFrom2010();
ServerStamp getCurrentStamp();
UnixStamp getUTCStamp();
/// 00:00 of the current server day.
ServerStamp getCurrentStampZero();
/// Seconds since 00:00 of the current server day.
Count getNowTime();

// ---- From one scale to another

ServerStamp UTCToServer(UnixStamp utcStamp);
UnixStamp serverToUTC(ServerStamp serverStamp);
ServerStamp server2010ToServer(Stamp2010 serverStamp2010);
Stamp2010 serverToServer2010(ServerStamp serverStamp);
/// Rounds up to 00:00 of a server day.
Stamp2010 getHoldDayTime(Stamp2010 moment);

// ---- Dates

struct DateTable {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    /// 1 is Sunday, 7 Saturday. Ignored where a date is turned into a stamp.
    int wday = 0;
};

/// The servers' wall clock at that moment, whatever the device's zone and season.
DateTable getServerDate(ServerStamp stamp);
/// The inverse of `getServerDate`.
ServerStamp getServerStamp(const DateTable& date);
/// The device calendar's own reading, which is an hour ahead of `getServerDate` during daylight saving.
DateTable getDateTable(ServerStamp stamp);
/// The inverse of `getDateTable`.
ServerStamp getLocalStamp(const DateTable& date);
bool isSameDay(ServerStamp first, ServerStamp second);

/// 00:00 of the first day from `curSecNo2010` on, that day included, with this weekday (1 is Sunday); else
/// `curSecNo2010` itself.
Stamp2010 nextWeekForSec(Stamp2010 curSecNo2010, int weekIndex);
/// The given time on the first day after today with this weekday (1 is Sunday).
std::optional<ServerStamp> nextDateForSec(int weekIndex, int hour = 0, int min = 0, int sec = 0);
/// "一" to "日" for 1 to 7. This one counts from Monday.
std::string getDayOfWeek(int day);

// ---- Reading wall-clock texts

/// Seconds of "12:30:05".
Count toSecond(std::string_view beijingTime);
/// "2024-03-09 12:30:05"; the date may be joined by "/" and the seconds left out.
std::optional<DateTable> dateToTable(std::string_view date);
std::optional<Stamp2010> dateToSec(std::string_view date);
/// "2024-03-09 12:30:05.250" in UTC+8.
std::optional<UnixStamp> formatE8Time(std::string_view timeString);
/// Seconds that have passed since such a text.
std::optional<Count> getTimestamp(std::string_view timeString);

// ---- Writing the servers' wall clock

enum class DateFormat {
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

enum class TimeFormat {
    clock = 1,              ///< 12:30:05
    chinese = 2,            ///< 12时30分05秒
    hourMinute = 3,         ///< 12:30
    hourChinese = 4,        ///< 12时
    hourMinuteChinese = 5,  ///< 12时30分
};

std::string getDateFormat(ServerStamp stamp, DateFormat format = DateFormat::dotted);
std::string getTimeFormat(ServerStamp stamp, TimeFormat format = TimeFormat::clock);
std::string getDateTimeFormat(ServerStamp stamp, DateFormat date = DateFormat::dotted,
                              TimeFormat time = TimeFormat::clock);
std::string getDateRangeFormat(ServerStamp start, ServerStamp end, DateFormat format = DateFormat::dotted);
std::string getTimeRangeFormat(ServerStamp start, ServerStamp end, TimeFormat format = TimeFormat::clock);
std::string getDateTimeRangeFormat(ServerStamp start, ServerStamp end, DateFormat date = DateFormat::dotted,
                                   TimeFormat time = TimeFormat::clock);

std::string formatToData(Stamp2010 moment, DateFormat format = DateFormat::dashedWithTime);
/// Unix seconds are not shifted to the servers' zone: they read as the device's standard time.
std::string formatToData(UnixStamp moment, DateFormat format = DateFormat::dashedWithTime);
/// Now, as `formatToData` writes it.
std::string formatTimeToStr();
/// "2024年3月9日-4月1日", with the second year when it differs.
std::string changeTime(Stamp2010 startTime, Stamp2010 endTime);
/// "09:00"
std::string getHourFormatByNumber(int hour);
/// "09:00-18:00"
std::string getHourRangeFormatByNumber(int startHour, int endHour);
/// "今天" or "3天前"
std::string duringTime(ServerStamp past);
/// The hours and minutes as the text writes them ("12:30"), "3天前" or "1周前", for a text that `formatE8Time`
/// reads; empty for any other.
std::string chatTimeFormat(std::string_view timeString);

// ---- Durations

inline constexpr std::array<std::string_view, 6> _timeFullUnit = {"秒", "分钟", "小时", "天", "月", "年"};

/// "100:00:05"; "00:00:00" for 0 or less.
std::string formatTime(Count sec);
/// As `formatTime`, without the hours while they are 0.
std::string formatShortTime(Count sec);
/// "01:30" for 90 minutes.
std::string formatMinuteTime(Count minutes);
/// `formatTime` below a day, then "1天1时".
std::string countDownFromSec(Count sec);
/// The largest unit only: "59分".
std::string formatCdTime(Count sec);
/// Every unit up to hours that is not 0: "1小时5秒".
std::string formatSecTime(Count sec);
std::string formatOfflineTime(Count sec);

enum class TimeUnit { second = 1, minute, hour, day };

struct UnitAmount {
    Count amount = 0;
    TimeUnit unit = TimeUnit::second;
};

/// Seconds in the largest whole unit up to days, hours or minutes.
UnitAmount formatTian_U(Count sec);
UnitAmount formatHour_U(Count sec);
UnitAmount formatMin_U(Count sec);
/// The same as text: 90000 is "1天", "25小时" or "1500分".
std::string formatTian(Count sec);
std::string formatHour(Count sec);
std::string formatMin(Count sec);

struct Divided {
    Count value = 0;
    bool isFormatted = false;
};

/// How many whole `baseNum` fit into `num`; `num` itself when none does.
Divided baseFormat(Count num, Count baseNum);

}  // namespace timelib
