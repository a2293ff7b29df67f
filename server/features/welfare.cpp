// The entries of the welfare hall that no feature of their own announces: their windows at login, on the days of the
// world's calendar.
#include <chrono>

#include "server/periods.hpp"

namespace server {
namespace {

using calendar::on2010Clock;

/// A period under the names that its block gives its first and last moments.
Json window(const Period& period, const char* first, const char* last) {
    return {{first, period.begin}, {last, period.end}};
}

Period on2010(const Period& period) { return {on2010Clock(period.begin), on2010Clock(period.end)}; }

/// The calendar month that holds `now`, in the servers' zone.
Period monthOf(Count now) {
    namespace chrono = std::chrono;
    const chrono::year_month_day today{
        chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(now + calendar::zone)))};
    const chrono::year_month month = today.year() / today.month();
    const auto unix = [](chrono::year_month_day first) {
        return chrono::sys_seconds(chrono::sys_days(first)).time_since_epoch().count() - calendar::zone;
    };
    return {unix(month / 1), unix((month + chrono::months(1)) / 1)};
}

void addWindows(Call& call, Json& body) {
    const Count now = call.world.now();
    const Period week = calendar::roundOf(calendar::ordinaryWeek, now);
    const Period boats = calendar::roundOf(calendar::dragonBoat, now);
    // The posters date a round by its last day; a window that its hall tests with both ends included ends on the
    // round's last second, and one tested up to its end ends with the round.
    const Json shown = window(week, "showTime", "hideTime").merge(window(inclusive(week), "beginTime", "endTime"));
    const auto feast = [](const Period& period) {
        return Json{{"iconStart", period.begin},
                    {"iconEnd", period.end},
                    {"startDate", period.begin},
                    {"endDate", inclusive(period).end}};
    };
    body.set("LimitTimeActInfo", window(on2010(inclusive(week)), "icoBeginTime", "icoEndTime"));
    body.set("DragonActivity", window(on2010(inclusive(boats)), "iconStartTime", "iconEndTime"));
    body.set("LuckyDraw", window(inclusive(week), "showTime", "hideTime")
                              .merge(window(inclusive(week), "beginTime", "endTime"))
                              .set("beginHour", 0)
                              .set("endHour", 24));
    // One feast a week: this week's, and the next week's, whose poster shows once its week has come.
    const Period nextWeek = calendar::roundOf(calendar::ordinaryWeek, week.end);
    body.set("OfficeBanquetStr", Json::array({feast(on2010(week)), feast(on2010(nextWeek))}));
    body.set("ZhengJunZhiGuo",
             window(inclusive(monthOf(now)), "startTime", "endTime").set("strPeriod", "每月1日至月末"));
    body.set("LimitPrizeWheel", window(inclusive(week), "beginTime", "endTime"));
    // The older festival, on the Unix clock: the hall shows the poster of its style.
    body.set("Festival", Json::array({Json(shown).set("id", 1)}));
}

const Feature welfare([] { extend("Old.Enter", addWindows); });

}
}
