/*
 * Checks that server time advances with device uptime from the last update, and that dates come
 * out the same in each device zone tried.
 */
#include "modules/system/timeMod.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

TEST(ServerClock, FollowsWholeSecondsOfUptimeAndNotTheDevicesDate) {
    Sandbox box;
    box.clock().advance(12'900);
    timeMod::updateTime(UnixStamp(1000));

    // Uptime is cut to whole seconds at both ends: 75 - 12 = 63, hence 1063. Cutting the
    // difference of 62.3 would give 1062.
    box.clock().advance(75'200 - 12'900);
    box.clock().wallAtStart += secondsPerDay;
    EXPECT_EQ(timeMod::getTime(), UnixStamp(1063));
}

TEST(ServerClock, ReadsAsUtcPlusEightInEveryZone) {
    Sandbox box;
    // One second before 16:00 at UTC+8, a Wednesday; wday 4 therefore counts from Sunday as 1.
    const UnixStamp mayDay(1'714'550'399);
    for (const Clock::Zone zone : {Clock::Zone{8 * 3600}, Clock::Zone{0}, Clock::Zone{-4 * 3600, true}}) {
        box.clock().zone = zone;
        EXPECT_EQ(timeMod::getDateStr(UnixStamp(0)), "1970-01-01 08:00:00");
        EXPECT_EQ(timeMod::getDateStr(mayDay, timeMod::Format::dottedWithHour), "2024.05.01 15点");
        EXPECT_EQ(timeMod::getDateTable(mayDay).wday, 4);
        EXPECT_EQ(timeMod::getZeroTime(mayDay), UnixStamp(1'714'492'800));
    }
}
