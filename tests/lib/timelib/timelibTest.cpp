/*
 * Runs the time helpers with a fixed server moment on devices in three time zones and expects the
 * same server times and texts in each. The fixture sets the device clock, its zone rule and the
 * server's count of seconds, and the tests then only move the clock or ask for results. The
 * server's wall clock is UTC+8. Checks that do depend on the device compute their expectation from
 * the zone parameter.
 */
#include "lib/timelib/timelib.hpp"

#include <gtest/gtest.h>

#include "launch/rt.hpp"
#include "support/sandbox.hpp"

using namespace timelib;

namespace {

// The start of 2010 in UTC+8, which is 16:00 UTC on the last day of 2009.
constexpr Count unixOf2010 = 1'262'275'200;
/// Monday, 1 July 2024, 00:30 in UTC+8.
constexpr UnixStamp summerNight{1'719'765'000};
// The daylight saving changes of New York in 2024: 07:00 UTC on 10 March and 06:00 UTC on 3
// November.
constexpr Count springForward = 1'710'054'000;
constexpr Count fallBack = 1'730'613'600;

// Offsets are in seconds east of UTC, without the hour of daylight saving.
struct DeviceZone {
    const char* name;
    int standardOffset;
    bool hasDaylightSaving;
};

// The sandbox is a member and so exists before the constructor body sets its clock. At the start
// the server reads exactly 00:30:00.
struct ServerTime : testing::TestWithParam<DeviceZone> {
    ServerTime() {
        sandbox.clock().wallAtStart = summerNight.seconds;
        sandbox.clock().zoneRule = [zone = GetParam()](Count moment) {
            // The start of the period belongs to it and the end does not. The test moment in July
            // lies inside, so New York runs at -4 hours.
            const bool isDst = zone.hasDaylightSaving && moment >= springForward && moment < fallBack;
            return Clock::Zone{zone.standardOffset + (isDst ? 3600 : 0), isDst};
        };
        // The server's time is counted from 2010, so the Unix moment has to be shifted before it
        // is stored.
        rt->netTotalSeconds = summerNight.seconds - unixOf2010;
    }

    Sandbox sandbox;
};

// The name becomes part of the test's name, which may hold only letters, digits and underscores;
// hence NewYork in one word.
INSTANTIATE_TEST_SUITE_P(, ServerTime,
                         testing::Values(DeviceZone{"Beijing", 8 * 3600, false}, DeviceZone{"UTC", 0, false},
                                         DeviceZone{"NewYork", -5 * 3600, true}),
                         [](const auto& zone) { return zone.param.name; });

TEST_P(ServerTime, TheClockFollowsUptimeOnEveryScale) {
    // 61.9 seconds count as 61: parts of a second are cut off.
    sandbox.clock().advance(61'900);
    EXPECT_EQ(getUTCStamp(), summerNight + 61);
    // The current stamp is shifted by the gap between UTC+8 and the device's standard offset: 0
    // for Beijing, 28800 for UTC and 46800 for New York. Daylight saving is left out of it.
    EXPECT_EQ(getCurrentStamp().seconds - getUTCStamp().seconds, 28800 - GetParam().standardOffset);
    EXPECT_EQ(serverTimeZone(), 28800 - GetParam().standardOffset);
    EXPECT_EQ(timeTo2010(), unixOf2010 + serverTimeZone());
    EXPECT_EQ(timeDst(), GetParam().hasDaylightSaving ? 3600 : 0);
    // 00:30 is 1800 seconds into the day, and 61 more have passed.
    EXPECT_EQ(getNowTime(), 1861);
    EXPECT_EQ(getCurrentStampZero(), getCurrentStamp() - 1861);
    // The end of the day is rounded up, and a moment exactly on the border stays where it is.
    EXPECT_EQ(getHoldDayTime(Stamp2010(1)).seconds, 86400);
    EXPECT_EQ(getHoldDayTime(Stamp2010(86400)).seconds, 86400);
}

TEST_P(ServerTime, TextsShowTheServersWallClockInEverySeason) {
    // Slashes, single digits, two spaces and missing seconds are all accepted. The date is in
    // winter, so New York has another offset here than in July.
    const Stamp2010 winter = dateToSec("2025/1/5  8:07").value();
    EXPECT_EQ(formatTimeToStr(), "2024-07-01 00:30:00");
    EXPECT_EQ(dateToSec("2024-07-01 00:30:00"), getServer2010Stamp());
    EXPECT_EQ(formatToData(winter, DateFormat::chineseWithTime), "2025年01月05日08:07:00");
    EXPECT_EQ(formatToData(winter, DateFormat::hourMinute), "08:07");
    EXPECT_EQ(formatToData(winter, DateFormat::dottedWithHour), "2025.01.05 08点");
    EXPECT_EQ(changeTime(getServer2010Stamp(), winter), "2024年7月1日-2025年1月5日");
    // The second date leaves out its year when both share it; the range above crosses into 2025
    // and shows both.
    EXPECT_EQ(changeTime(winter, winter + secondsPerDay), "2025年1月5日-1月6日");
    // 1801 seconds back from 00:30:00 is 23:59:59 of the day before.
    EXPECT_FALSE(isSameDay(getCurrentStamp(), getCurrentStamp() - 1801));
    EXPECT_EQ(dateToSec("tomorrow"), std::nullopt);
}

TEST_P(ServerTime, TheDeviceCalendarKeepsItsDaylightSaving) {
    const DateTable date = getDateTable(getCurrentStamp());
    // The stamp carries the standard offset alone, so a device in daylight saving shows 1 o'clock
    // instead of 0.
    EXPECT_EQ(date.hour, GetParam().hasDaylightSaving ? 1 : 0);
    EXPECT_EQ(getLocalStamp(date), getCurrentStamp());
}

TEST_P(ServerTime, AgesDoNotDependOnTheDevicesZone) {
    // The 250 milliseconds in the text are ignored; otherwise the age would be 59.75 seconds.
    EXPECT_EQ(getTimestamp("2024-07-01 00:29:00.250"), 60);
    // One second short of a full day still shows the clock time. Likewise one second short of
    // seven days is 6天前, and the full seven days are 1周前.
    EXPECT_EQ(chatTimeFormat("2024-06-30 00:30:01.0"), "00:30");
    EXPECT_EQ(chatTimeFormat("2024-06-24 00:30:01.0"), "6天前");
    EXPECT_EQ(chatTimeFormat("2024-06-24 00:30:00.0"), "1周前");
    // Here calendar days count and not the age: 1800 seconds back is midnight today, and one
    // second more is already yesterday.
    EXPECT_EQ(duringTime(getCurrentStamp() - 1800), "今天");
    EXPECT_EQ(duringTime(getCurrentStamp() - 1801), "1天前");
}

TEST_P(ServerTime, OnlyTheNextWeekdayLeavesTodayOut) {
    // Weekdays are numbered from 1 for Sunday to 7 for Saturday.
    constexpr int sunday = 1;
    constexpr int monday = 2;
    // Today is a Monday, so this answer is today's midnight.
    EXPECT_EQ(formatToData(nextWeekForSec(getServer2010Stamp(), monday)), "2024-07-01 00:00:00");
    EXPECT_EQ(formatToData(nextWeekForSec(getServer2010Stamp(), sunday)), "2024-07-07 00:00:00");
    // 09:05 today is still ahead, yet the answer is the Monday a week later.
    EXPECT_EQ(getDateTimeFormat(nextDateForSec(monday, 9, 5).value()), "2024.07.08 09:05:00");
    EXPECT_EQ(nextDateForSec(8), std::nullopt);
}

TEST(Durations, EachFormHasItsOwnUnits) {
    // Hours in formatTime do not wrap at a day, and a negative time shows as zero.
    // countDownFromSec changes form once a day is reached and drops hours that are zero.
    // formatCdTime keeps just the largest unit, so 3599 is 59分, while formatSecTime skips the
    // empty minutes of 3605. formatHour and formatMin never carry over: 90000 seconds are 25 hours
    // or 1500 minutes.
    const std::tuple<std::string (*)(Count), Count, const char*> cases[] = {{formatTime, 360000, "100:00:00"},
                                                                            {formatTime, -5, "00:00:00"},
                                                                            {formatShortTime, 59, "00:59"},
                                                                            {formatShortTime, 3600, "01:00:00"},
                                                                            {formatMinuteTime, 90, "01:30"},
                                                                            {countDownFromSec, 86399, "23:59:59"},
                                                                            {countDownFromSec, 90000, "1天1时"},
                                                                            {countDownFromSec, 172800, "2天"},
                                                                            {formatSecTime, 3605, "1小时5秒"},
                                                                            {formatCdTime, 3599, "59分"},
                                                                            {formatCdTime, 0, "0秒"},
                                                                            {formatOfflineTime, 0, ""},
                                                                            {formatOfflineTime, 2592000, "30天以上"},
                                                                            {formatHour, 90000, "25小时"},
                                                                            {formatMin, 90000, "1500分"}};
    for (const auto& [format, seconds, expected] : cases) EXPECT_EQ(format(seconds), expected);
}

}
