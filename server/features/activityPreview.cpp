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
/// own screen dates them.
struct Listed {
    int activityId;
    calendar::Timed timed;
    Count playFrom = 0;
};

/// Every timed activity of the world, grouped by the calendar's kinds of row (ranking races, pastimes, dungeons).
constexpr Listed listed[] = {
    {1, calendar::strengthRace},          // 国力冲榜
    {2, calendar::intimacyRace},          // 亲密冲榜
    {15, calendar::fameRace},             // 名望冲榜
    {16, calendar::unionRace},            // 联盟冲榜
    {5, calendar::ordinaryWeek},          // 九鼎之争
    {4, calendar::drillGround},           // 跨服联盟校场
    {10022, calendar::expedition, day},   // 跨服远征, after its day of sign-up
    {6, calendar::appraisal},             // 双人鉴宝
    {7, calendar::dragonVein},            // 龙脉探宝
    {23, calendar::dragonVeinTeam, day},  // 组队龙脉, after its day of showing
    {8, calendar::dragonBoat},            // 龙舟竞渡
    {9, calendar::wordCollecting},        // 集字换礼
    {10, calendar::banquetSprint},        // 皇家宴会
    {17, calendar::boardGame},            // 风云棋局
    {18, calendar::festival},             // 元宵灯会
    {19, calendar::festival},             // 花朝春宴
    {20, calendar::ordinaryWeek},         // 周年集赞
    {21, calendar::silkRoad},             // 丝绸之路
    {22, calendar::fairyland},            // 仙境寻宝
    {24, calendar::battlePass},           // 战令
    {11, calendar::ordinaryWeek},         // 沙漠宝藏
    {12, calendar::catastrophe},          // 天地浩劫, dated by its days of fighting
    {13, calendar::ordinaryWeek},         // 福利礼包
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
    if (timed.every % day == 0 && days < std::ssize(numerals)) return fmt::format("每{}天一轮", numerals[days]);
    return fmt::format("每{}小时一轮", timed.every / calendar::hour);
}

/// The activities that the player's record names as having reached their ceiling of ranking score.
bool hasReachedScoreLimit(Call& call, int activityId) {
    return std::ranges::count(call.player()["rankScoreCeilings"].items(), Json(activityId)) > 0;
}

/// One bar for each round that meets the week: over the days on which its screen opens, runs or gives its rewards,
/// dated by its days of play, and open from its opening to the end of its rewards, as its own screen is.
void addRounds(Call& call, const Listed& activity, Count monday, Json& rows) {
    const Count now = call.world.now(), weekStart = monday * day - calendar::zone, weekEnd = weekStart + calendar::week;
    const calendar::Timed& timed = activity.timed;
    for (Period round = calendar::roundOf(timed, weekStart); round.begin < weekEnd;
         round = {round.begin + timed.every, round.end + timed.every}) {
        const Count over = round.end + timed.claims;
        if (over <= weekStart) continue;
        const Count first = std::max(dayOf(round.begin), monday), last = std::min(dayOf(over - 1), monday + 6);
        Json row = {{"activityId", activity.activityId},
                    {"startWeekDay", first - monday + 1},
                    {"endWeekDay", last - monday + 1},
                    {"strDate",
                     text(dateOf(dayOf(round.begin + activity.playFrom))) + "-" + text(dateOf(dayOf(round.end - 1)))},
                    {"isEffective", round.begin <= now && now < over ? 1 : 0}};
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
