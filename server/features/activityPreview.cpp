// The activity calendar's week: the days of the current week on the servers' clock, and every round of the world's
// calendar that meets them.
#include <fmt/format.h>

#include <algorithm>

#include "server/feature.hpp"
#include "server/periods.hpp"

namespace server {
namespace {

using calendar::day;
using calendar::dayOf;

/// An activity that the calendar lists, by its id among the calendar's descriptions, and the calendar's rounds that it
/// runs on. Where a round opens with a day of sign-up or of showing, its dates of play begin `playFrom` into it, as its
/// own screen dates them, and its bar of that day says what the day is for.
struct Listed {
    int activityId;
    calendar::Timed timed;
    Count playFrom = 0;
    std::string_view opening = {};
};

/// Every timed activity of the world, grouped by the calendar's kinds of row (ranking races, pastimes, dungeons).
constexpr Listed listed[] = {
    {1, calendar::strengthRace},                  // 国力冲榜
    {2, calendar::intimacyRace},                  // 亲密冲榜
    {15, calendar::fameRace},                     // 名望冲榜
    {16, calendar::unionRace},                    // 联盟冲榜
    {25, calendar::ordinaryWeek},                 // 逐鹿冲榜, the week of the avatar's race
    {26, calendar::ordinaryWeek},                 // 佳人冲榜, the week of the avatar's beauty race
    {5, calendar::ordinaryWeek},                  // 九鼎之争
    {4, calendar::drillGround},                   // 跨服联盟校场
    {10022, calendar::expedition, day, "报名"},   // 跨服远征, after its day of sign-up
    {6, calendar::appraisal},                     // 双人鉴宝
    {7, calendar::dragonVein},                    // 龙脉探宝
    {23, calendar::dragonVeinTeam, day, "组队"},  // 组队龙脉, after its day of showing
    {27, calendar::everyDay},                     // 太子出使
    {8, calendar::dragonBoat},                    // 龙舟竞渡
    {9, calendar::wordCollecting},                // 集字换礼
    {10, calendar::banquetSprint},                // 皇家宴会
    {17, calendar::boardGame},                    // 风云棋局
    {18, calendar::festival},                     // 元宵灯会
    {19, calendar::festival},                     // 花朝春宴
    {20, calendar::ordinaryWeek},                 // 周年集赞
    {21, calendar::silkRoad},                     // 丝绸之路
    {22, calendar::fairyland},                    // 仙境寻宝
    {24, calendar::battlePass},                   // 战令
    {11, calendar::ordinaryWeek},                 // 沙漠宝藏
    {12, calendar::catastrophe},                  // 天地浩劫, dated by its days of fighting
    {13, calendar::ordinaryWeek},                 // 福利礼包
    {28, calendar::everyDay},                     // 联盟副本
};

struct Date {
    int month, day;
};

/// The civil date of a day counted from 1970-01-01.
Date dateOf(Count days) {
    days += 719468;
    const Count era = (days >= 0 ? days : days - 146096) / 146097;
    const Count ofEra = days - era * 146097;
    const Count yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365;
    const Count ofYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const Count shifted = (5 * ofYear + 2) / 153;
    const int dayOfMonth = static_cast<int>(ofYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    return {month, dayOfMonth};
}

std::string text(const Date& date) { return fmt::format("{}.{:02}", date.month, date.day); }

/// How often a round comes, as the introductions write it: "每周一轮", "每六天一轮".
std::string cycleText(const calendar::Timed& timed) {
    static constexpr const char* numerals[] = {"", "一", "两", "三", "四", "五", "六", "七", "八", "九", "十"};
    const Count days = timed.every / day;
    if (timed.every % calendar::week == 0 && days / 7 < std::ssize(numerals)) {
        return days == 7 ? "每周一轮" : fmt::format("每{}周一轮", numerals[days / 7]);
    }
    if (days == 1 && timed.every == day) return "每天一轮";
    if (timed.every % day == 0 && days < std::ssize(numerals)) return fmt::format("每{}天一轮", numerals[days]);
    return fmt::format("每{}小时一轮", timed.every / calendar::hour);
}

/// The activities that the player's record names as having reached their ceiling of ranking score.
bool hasReachedScoreLimit(Call& call, int activityId) {
    return std::ranges::count(call.player()["rankScoreCeilings"].items(), Json(activityId)) > 0;
}

/// One bar of a round: the days that it covers and states, and when the round's screen that it opens is up.
struct Bar {
    Count firstDay, lastDay;
    Period open;
    std::string suffix = {};
};

std::string datesText(const Bar& bar) {
    const std::string first = text(dateOf(bar.firstDay));
    return (bar.firstDay == bar.lastDay ? first : first + "-" + text(dateOf(bar.lastDay))) + bar.suffix;
}

/// The bars of every round that meets the week: its day of sign-up or of showing, its days of play, and its day of
/// rewards where that follows its last day of play, each ending on the last day that it states and open while the
/// round's screen is, from its opening to the end of its rewards. Rounds that follow one another with nothing between
/// them are one bar, as an activity of every day is one bar of the week.
std::vector<Bar> barsOf(const Listed& activity, Count weekStart, Count weekEnd) {
    const calendar::Timed& timed = activity.timed;
    const bool backToBack = timed.claims == 0 && timed.runs == timed.every && activity.playFrom == 0;
    std::vector<Bar> bars;
    for (Period round = calendar::roundOf(timed, weekStart); round.begin < weekEnd;
         round = {round.begin + timed.every, round.end + timed.every}) {
        const Period open = {round.begin, round.end + timed.claims};
        if (open.end <= weekStart) continue;
        const Count play = round.begin + activity.playFrom, lastDay = dayOf(round.end - 1);
        if (activity.playFrom > 0)
            bars.push_back({dayOf(round.begin), dayOf(play - 1), open, std::string(activity.opening)});
        if (backToBack && !bars.empty()) {
            bars.back().lastDay = lastDay;
            bars.back().open.end = open.end;
        } else {
            bars.push_back({dayOf(play), lastDay, open});
        }
        if (dayOf(open.end - 1) > lastDay) bars.push_back({lastDay + 1, dayOf(open.end - 1), open, "领奖"});
    }
    return bars;
}

/// The activity's bars of the week: the one of today is open while its round's screen is up.
void addRounds(Call& call, const Listed& activity, Count monday, Json& rows) {
    const Count now = call.world.now(), weekStart = monday * day - calendar::zone, weekEnd = weekStart + calendar::week;
    const Count today = dayOf(now);
    for (const Bar& bar : barsOf(activity, weekStart, weekEnd)) {
        if (bar.lastDay < monday || bar.firstDay > monday + 6) continue;
        Json row = {
            {"activityId", activity.activityId},
            {"startWeekDay", std::max(bar.firstDay, monday) - monday + 1},
            {"endWeekDay", std::min(bar.lastDay, monday + 6) - monday + 1},
            {"strDate", datesText(bar)},
            {"isEffective",
             bar.firstDay <= today && today <= bar.lastDay && bar.open.begin <= now && now < bar.open.end ? 1 : 0}};
        if (hasReachedScoreLimit(call, activity.activityId)) row.set("isReachScoreLimit", true);
        rows.push(std::move(row));
    }
}

const Feature activityPreview([] {
    on("ActivityPreview.Preview", [](Call& call) {
        const Count today = dayOf(call.world.now());
        const int weekDay = static_cast<int>((today + 3) % 7) + 1;  // 1970-01-01 was a Thursday
        const Count monday = today - (weekDay - 1);
        Json calendar = Json::array();
        for (int offset = 0; offset < 7; ++offset) {
            const Date date = dateOf(monday + offset);
            calendar.push({{"weekDay", offset + 1}, {"day", date.day}, {"month", date.month}});
        }
        Json rows = Json::array();
        for (const Listed& activity : listed) addRounds(call, activity, monday, rows);
        return ok({{"today", weekDay}, {"calendar", calendar}, {"schedule", rows}});
    });
    // The descriptions say how often each listed activity comes round, as the calendar has it, whatever the table
    // wrote.
    extend("SendOut.GetConfigs", [](Call&, Json& body) {
        if (!body.has("ActivityPreview")) return;
        Json& descriptions = body.edit("ActivityPreview").edit("activityList");
        for (Json& description : descriptions.editItems()) {
            const Listed* activity = nullptr;
            for (const Listed& each : listed)
                if (description["activityId"] == each.activityId) activity = &each;
            if (activity) description.set("openCycle", cycleText(activity->timed));
        }
    });
});

}
}
