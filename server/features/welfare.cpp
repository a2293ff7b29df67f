// The entries of the welfare hall that no feature of their own announces: their windows at login, each on its own
// clock.
#include "server/feature.hpp"

namespace server {
namespace {

constexpr Count secondsPerDay = 24 * 60 * 60;
/// 2010-01-01 00:00 in the servers' zone, UTC+8.
constexpr Count unixSecondsAt2010 = 1262275200;

/// A window that opened yesterday and closes in six days, on the Unix clock or on that of 2010.
Json window(Count now, const char* first, const char* last) {
    return {{first, now - secondsPerDay}, {last, now + 6 * secondsPerDay}};
}

void addWindows(Call& call, Json& body) {
    const Count now = call.world.now(), now2010 = now - unixSecondsAt2010;
    const Json week = window(now, "showTime", "hideTime").merge(window(now, "beginTime", "endTime"));
    const auto feast = [](Count iconStart, Count iconEnd) {
        return Json{{"iconStart", iconStart}, {"iconEnd", iconEnd}, {"startDate", iconStart}, {"endDate", iconEnd}};
    };
    body.set("LimitTimeActInfo", window(now2010, "icoBeginTime", "icoEndTime"));
    body.set("DragonActivity", window(now2010, "iconStartTime", "iconEndTime"));
    body.set("LuckyDraw", Json(week).set("beginHour", 0).set("endHour", 24));
    // The second feast opens an hour later than the first and ends sooner.
    body.set("OfficeBanquetStr", Json::array({feast(now2010 - secondsPerDay, now2010 + 2 * secondsPerDay),
                                              feast(now2010 - 3600, now2010 + secondsPerDay)}));
    body.set("ZhengJunZhiGuo", window(now, "startTime", "endTime").set("strPeriod", "每月1日至月末"));
    body.set("LimitPrizeWheel", window(now, "beginTime", "endTime"));
    // The older festival, on the Unix clock: the hall shows the poster of its style.
    body.set("Festival", Json::array({Json(week).set("id", 1)}));
}

const Feature welfare([] { extend("Old.Enter", addWindows); });

}
}
