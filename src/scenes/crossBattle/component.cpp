/*
 * Writes server stamps as text in numbered formats, and works out which stage of the contest is
 * running and how long it still lasts. The schedule lives in the shared configuration:
 * `applyCountdowns` fills it from a reply, and `getActivityData` reads it and marks the cycle as
 * over once the last date has passed.
 */
#include "scenes/crossBattle/component.hpp"

#include <array>

#include "engine/core/clocks.hpp"
#include "engine/core/text.hpp"
#include "lib/timelib/timelib.hpp"
#include "store/contests.hpp"

namespace crossBattle::component {
namespace {

// Callers choose by position counted from 1, so reordering these or the time patterns changes what
// existing format numbers mean.
constexpr std::array<std::string_view, 6> datePatterns = {"%Y.%m.%d", "%Y年%m月%d日", "%Y-%m-%d",
                                                          "%m.%d",    "%m月%d日",     "%m-%d"};
constexpr std::array<std::string_view, 4> timePatterns = {"%H:%M:%S", "%H时%M分%S秒", "%H:%M", "%H时"};

std::string_view patternOf(const auto& patterns, int format) {
    // Numbers outside the table fall back to the first pattern: for dates, 3 gives "%Y-%m-%d",
    // while 0 and 7 both give "%Y.%m.%d".
    const bool isKnown = format >= 1 && format <= static_cast<int>(patterns.size());
    return patterns[isKnown ? format - 1 : 0];
}

/// Each stamp is shifted by the daylight saving in force at that very stamp, not by that of start-up.
std::string render(ServerStamp stamp, std::string_view pattern) {
    const Count shift = clocks::zoneAt(stamp.seconds).isDst ? secondsPerHour : 0;
    const timelib::DateTable date = timelib::getDateTable(stamp - shift);
    const auto twoDigits = [](int value) { return value < 10 ? "0" + text::cat(value) : text::cat(value); };
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Ordinary bytes are copied one by one, which leaves the Chinese characters whole, as no
        // byte inside a UTF-8 sequence equals a percent sign. A percent sign at the very end is
        // copied too, having no letter after it.
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        // Steps on to the letter, so the loop's own increment then passes it. An unknown letter is
        // written out together with its percent sign.
        switch (pattern[++i]) {
            case 'Y': out += text::cat(date.year); break;
            case 'm': out += twoDigits(date.month); break;
            case 'd': out += twoDigits(date.day); break;
            case 'H': out += twoDigits(date.hour); break;
            case 'M': out += twoDigits(date.min); break;
            case 'S': out += twoDigits(date.sec); break;
            default: out += pattern.substr(i - 1, 2);
        }
    }
    return out;
}

}

std::string getDateFormat(ServerStamp stamp, int format) { return render(stamp, patternOf(datePatterns, format)); }

std::string getTimeFormat(ServerStamp stamp, int format) { return render(stamp, patternOf(timePatterns, format)); }

std::string getDateTimeFormat(ServerStamp stamp, int dateFormat, int timeFormat) {
    return getDateFormat(stamp, dateFormat) + " " + getTimeFormat(stamp, timeFormat);
}

ActivityData getActivityData() {
    const ServerStamp now = timelib::getCurrentStamp();
    // The target starts as the present, so `remaining` comes out as 0 when no stage applies.
    ActivityData data{.target = now};
    auto& activity = gConfigure::crossBattle().activity;
    if (activity.activityState != 1) return data;
    // The first date still ahead names the stage, which relies on the five dates being in rising
    // order. A date that equals the present counts as reached: with joining from 100 to 200 and
    // the time at 100, the second branch applies and 100 seconds remain.
    if (now < activity.joinStartDate) {
        data = {"报名开始倒计时:", activity.joinStartDate};
    } else if (now < activity.joinEndDate) {
        data = {"报名剩余时间:", activity.joinEndDate};
    } else if (now < activity.startDate) {
        data = {"活动开启倒计时:", activity.startDate};
    } else if (now < activity.endDate) {
        data = {"活动剩余时间:", activity.endDate};
    } else if (now < activity.awardEndDate) {
        data = {"领奖剩余倒计时:", activity.awardEndDate};
    } else {
        // Written through the reference into the shared configuration, so reading the data changes
        // state here. The label stays unset.
        activity.activityState = gConfigure::noCycle;
    }
    data.remaining = data.target - now;
    return data;
}

void applyCountdowns(const Json& body) {
    // Read once for all dates, so the gaps between them match those between the countdowns.
    const ServerStamp now = timelib::getCurrentStamp();
    auto& activity = gConfigure::crossBattle().activity;
    const std::pair<std::string_view, ServerStamp*> dates[] = {{"joinStartCd", &activity.joinStartDate},
                                                               {"joinEndCd", &activity.joinEndDate},
                                                               {"startCd", &activity.startDate},
                                                               {"endCd", &activity.endDate},
                                                               {"awardEndCd", &activity.awardEndDate}};
    for (const auto& [countdown, date] : dates) {
        // Countdowns are relative: 60 at time 1000 is stored as 1060. A key that gives no count
        // leaves the earlier date as it was, so a partial reply is fine.
        if (const auto seconds = body[countdown].optCount()) *date = now + *seconds;
    }
    if (const auto state = body["activityState"].optInteger()) activity.activityState = *state;
}

}
