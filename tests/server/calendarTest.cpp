// The activity calendar lists every timed activity of the world on every day of the week, each round of it on the days
// that its own screen is up, dated as that screen dates it and open when that screen is.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/feature.hpp"
#include "server/periods.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

constexpr Count day = 86'400;

struct Visit {
    Visit(Count runDay, Count hour, const char* mark) {
        world.clockOffset = runDay * day + (hour - 8) * 3600 - world.now() + world.clockOffset;
        session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
    }
    Json body(const char* cmd, Json fields = Json::object()) {
        return execute(world, fields.set("cmd", cmd).set("Session", session))["Body"];
    }
    World world = TestServer().world();
    Json session;
};

/// What an activity's own screen says of its round: when it opens, when its play begins and ends, and when its
/// rewards end; what the screen does not say is left out.
struct Own {
    std::optional<Count> opens, begins, ends, pays;
};

using Probe = Fn<Own(Visit&)>;

Probe race(int kind) {
    return [kind](Visit& run) {
        for (const Json& each : run.body("Old.Enter")["FameCfg"]) {
            if (each["id"] != kind) continue;
            const Count end = each["endTime"].count();
            return Own{.begins = each["startTime"].count(), .ends = end, .pays = end + each["holdTime"].count() * 3600};
        }
        return Own{};
    };
}

/// A window of the login's reply, which runs from `beginTime` to `endTime` and shows its pictures till `picHideTime`.
Probe window(const char* key) {
    return [key](Visit& run) {
        const Json block = run.body("Old.Enter")[key];
        const Count end = block["endTime"].count();
        return Own{.begins = block["beginTime"].count(),
                   .ends = end,
                   .pays = block.has("picHideTime") ? block["picHideTime"].count()
                           : block.has("hideTime")  ? block["hideTime"].count()
                                                    : end};
    };
}

Probe festival(int id) {
    return [id](Visit& run) {
        const Json times = run.body("CommonActivity.Enter", {{"activityId", id}})["activityInfo"];
        return Own{.begins = times["beginTime"].count(),
                   .ends = times["endTime"].count(),
                   .pays = times["picHideTime"].count()};
    };
}

Own expedition(Visit& run) {
    const Json cds = run.body("Anabasis.Enter");
    const Count now = run.world.now();
    return Own{.opens = now + cds["joinStartCd"].count(),
               .begins = now + cds["startCd"].count(),
               .ends = now + cds["endCd"].count(),
               .pays = now + cds["awardEndCd"].count()};
}

Own appraisal(Visit& run) {
    const Json hub = run.body("DoubleAppraisal.Enter");
    const Count until = run.world.now() + hub["cdTime"].count();
    constexpr int toRewardEnd = 3;
    return hub["timeState"] == toRewardEnd ? Own{.pays = until} : Own{.ends = until};
}

Own teamVein(Visit& run) {
    const Json hub = run.body("TeamDragonVein.Enter");
    return Own{.opens = hub["picShowStamp"].count(),
               .begins = hub["startStamp"].count(),
               .ends = hub["endStamp"].count(),
               .pays = hub["picHideStamp"].count()};
}

Own dragonBoat(Visit& run) {
    const Json race = run.body("DragonBoat.Enter")["activityData"];
    return Own{.begins = race["beginTime"].count(), .ends = race["endTime"].count() + 1};
}

Own banquets(Visit& run) { return Own{.ends = run.world.now() + run.body("Banquet.Enter")["sprintLeftTime"].count()}; }

Own boardGame(Visit& run) {
    const Json board = run.body("Checkerboard.Enter");
    return Own{.begins = board["beginTime"].count(),
               .ends = board["endTime"].count() + 1,
               .pays = board["picHideTime"].count()};
}

Own silkRoad(Visit& run) {
    const Json road = run.body("SilkRoad.Enter");
    const Count until = run.world.now() + road["countDown"].count();
    constexpr int running = 2;
    return road["state"] == running ? Own{.ends = until} : Own{.pays = until};
}

/// Its award stage is open on the day after its draws.
Own fairyland(Visit& run) {
    const Count end = run.body("Fairyland.Enter")["activityEndedOn"].count();
    return Own{.ends = end, .pays = end + day};
}

Own battlePass(Visit& run) {
    return Own{.ends = run.world.now() + run.body("Boisterous.Enter")["activity"]["deadLineCountDown"].count()};
}

/// The catastrophe's "2026.1.5 ~ 2026.1.10", its days of fighting, after which its day of publicity shows the result.
Own havoc(Visit& run) {
    static const std::regex date(R"((20\d\d)\.(\d{1,2})\.(\d{1,2}))");
    const std::string shown = run.body("Havoc.Enter")["activityTime"].string();
    std::vector<Count> moments;
    for (auto each = std::sregex_iterator(shown.begin(), shown.end(), date); each != std::sregex_iterator(); ++each) {
        std::tm civil{};
        civil.tm_year = std::stoi((*each)[1]) - 1900, civil.tm_mon = std::stoi((*each)[2]) - 1;
        civil.tm_mday = std::stoi((*each)[3]);
        moments.push_back(timegm(&civil) - 8 * 3600);
    }
    if (moments.size() != 2) return Own{};
    return Own{.begins = moments[0], .ends = moments[1] + day, .pays = moments[1] + 2 * day};
}

Own undated(Visit&) { return Own{}; }

struct Activity {
    int id;
    const char* name;
    Probe own;
};

const std::vector<Activity>& activities() {
    static const std::vector<Activity> all = {
        {1, "国力冲榜", race(1)},
        {2, "亲密冲榜", race(3)},
        {15, "名望冲榜", race(7)},
        {16, "联盟冲榜", race(5)},
        {5, "九鼎之争", window("championChina")},
        {4, "跨服联盟校场", window("drillGroundCrossServiceUnion")},
        {10022, "跨服远征", expedition},
        {6, "双人鉴宝", appraisal},
        {7, "龙脉探宝", window("DragonGuardian")},
        {23, "组队龙脉", teamVein},
        {8, "龙舟竞渡", dragonBoat},
        {9, "集字换礼", window("CollectWord")},
        {10, "皇家宴会", banquets},
        {17, "风云棋局", boardGame},
        {18, "元宵灯会", festival(1)},
        {19, "花朝春宴", festival(2)},
        {20, "周年集赞", window("collectLaud")},
        {21, "丝绸之路", silkRoad},
        {22, "仙境寻宝", fairyland},
        {24, "战令", battlePass},
        {11, "沙漠宝藏", undated},
        {12, "天地浩劫", havoc},
        {13, "福利礼包", undated},
        {25, "逐鹿冲榜", window("Sprint")},
        {26, "佳人冲榜", window("Sprint")},
        {27, "太子出使", undated},
        {28, "联盟副本", undated},
    };
    return all;
}

std::string dateText(Count moment) { return inServersZone(moment, "%-m.%d"); }

/// The first days of the rounds that the calendar's rows date, by activity and by the Monday of their week, to see how
/// often each comes round.
using Starts = std::map<int, std::map<Count, std::set<std::string>>>;

/// The day, counted from 1970, that a row's "1.05" names: the one of that date nearest to the row's week.
Count dayNamed(const std::string& date, Count monday) {
    const int year = std::stoi(inServersZone(monday * day, "%Y"));
    Count nearest = 0;
    for (int each = year - 1; each <= year + 1; ++each) {
        std::tm civil{};
        civil.tm_year = each - 1900, civil.tm_mon = std::stoi(date) - 1;
        civil.tm_mday = std::stoi(date.substr(date.find('.') + 1));
        const Count named = timegm(&civil) / day;
        if (each == year - 1 || std::abs(named - monday) < std::abs(nearest - monday)) nearest = named;
    }
    return nearest;
}

void checkDay(Count monday, Count runDay, Count hour, const char* mark, Starts& starts) {
    Visit run(runDay, hour, mark);
    const Count now = run.world.now();
    const Json week = run.body("ActivityPreview.Preview");
    const Count today = week["today"].count();
    const std::string when = text::cat(inServersZone(now, "%Y-%m-%d %H:%M, 周"), today, ", ", mark);
    std::map<int, std::vector<Json>> rows;
    for (const Json& row : week["schedule"]) rows[row["activityId"].integer()].push_back(row);
    for (const Activity& activity : activities()) {
        const std::string what = text::cat(activity.name, " on ", when);
        const std::vector<Json>& listed = rows[activity.id];
        // Each comes round again as its round ends, so some round of it shows on every day of the week, the week's
        // earlier rounds too.
        std::set<Count> covered;
        for (const Json& row : listed)
            for (Count weekDay = row["startWeekDay"].count(); weekDay <= row["endWeekDay"].count(); ++weekDay)
                covered.insert(weekDay);
        EXPECT_EQ(covered, (std::set<Count>{1, 2, 3, 4, 5, 6, 7})) << what;
        std::vector<Json> open;
        for (const Json& row : listed) {
            const std::string dates = row["strDate"].string();
            // A round's days of play say how often it comes; its day of sign-up or of rewards says what it is for.
            if (std::isdigit(static_cast<unsigned char>(dates.back())))
                starts[activity.id][monday].insert(dates.substr(0, dates.find('-')));
            if (row["isEffective"] == 1) open.push_back(row);
        }
        // Its own screen is up now, and the calendar's bar of now is the screen's: open, on today, of its dates.
        const Own own = activity.own(run);
        const Count opened = own.opens.value_or(own.begins.value_or(now));
        EXPECT_TRUE(opened <= now && now < own.pays.value_or(own.ends.value_or(now + 1))) << what;
        ASSERT_EQ(open.size(), 1u) << what << ": " << Json(listed);
        const Json& mine = open.front();
        EXPECT_TRUE(mine["startWeekDay"].count() <= today && today <= mine["endWeekDay"].count()) << what;
        std::string dates = mine["strDate"].string();
        const auto says = [&dates](std::string_view word) {
            if (!dates.ends_with(word)) return false;
            dates.resize(dates.size() - word.size());
            return true;
        };
        const std::string first = dates.substr(0, dates.find('-')), last = dates.substr(dates.find('-') + 1);
        if (says("领奖")) {
            // The day of rewards after the last day of play, to the last day of the rewards.
            ASSERT_TRUE(own.ends || own.pays) << what;
            if (own.ends) {
                EXPECT_EQ(dates.substr(0, dates.find('-')), dateText(*own.ends - 1 + day)) << what;
            }
            if (own.pays) {
                EXPECT_EQ(dates.substr(dates.find('-') + 1), dateText(*own.pays - 1)) << what;
            }
        } else if (says("报名") || says("组队")) {
            ASSERT_TRUE(own.opens && own.begins) << what;
            EXPECT_EQ(dates.substr(0, dates.find('-')), dateText(*own.opens)) << what;
            EXPECT_EQ(dates.substr(dates.find('-') + 1), dateText(*own.begins - 1)) << what;
        } else {
            if (own.begins) {
                EXPECT_EQ(first, dateText(*own.begins)) << what;
            }
            if (own.ends) {
                EXPECT_EQ(last, dateText(*own.ends - 1)) << what;
            }
        }
        EXPECT_EQ(mine.has("isReachScoreLimit"), std::string(mark) == "established" && activity.id == 2) << what;
    }
}

}  // namespace

// Every day of two weeks, before and after the hours at which the races change round and after the day's boat races,
// for a newcomer and an emperor of long standing: a round runs, and its screen opens, all day long.
TEST(StandInCalendar, ListsEveryTimedActivityOnEveryDayWithTheStateOfItsOwnScreen) {
    Sandbox box;
    Starts starts;
    for (const Count monday : {Count{20'458}, Count{20'815}})  // 5 January 2026 and 28 December 2026
        for (Count runDay = monday; runDay < monday + 7; ++runDay)
            for (const Count hour : {9, 20, 23})
                for (const char* mark : {"established", "newPlayer"}) checkDay(monday, runDay, hour, mark, starts);

    // The introductions say how often each comes round: as often as two of its rounds in one week begin apart.
    Visit run(20'458, 12, "newPlayer");
    const Json configs = run.body("SendOut.GetConfigs", {{"Keys", Json::array({"ActivityPreview"})}});
    const std::map<Count, std::string> cycles = {{6, "每六天一轮"}, {8, "每八天一轮"}, {9, "每九天一轮"}};
    std::map<int, std::string> cycleOf;
    for (const Json& description : configs["ActivityPreview"]["activityList"])
        cycleOf[description["activityId"].integer()] = description["openCycle"].string();
    for (const Activity& activity : activities()) {
        EXPECT_FALSE(cycleOf[activity.id].empty()) << activity.name;
        for (const auto& [monday, firsts] : starts[activity.id]) {
            std::set<Count> days;
            for (const std::string& first : firsts) days.insert(dayNamed(first, monday));
            for (auto next = days.begin(); next != days.end() && std::next(next) != days.end(); ++next) {
                const Count apart = *std::next(next) - *next;
                ASSERT_TRUE(cycles.contains(apart)) << activity.name << " " << apart;
                EXPECT_EQ(cycleOf[activity.id], cycles.at(apart)) << activity.name;
            }
        }
    }
    // Each introduction that the tabs list is of one activity that the calendar's rows date, so none of them says a
    // period of its own or stays "未开启" while its activity runs.
    std::set<int> dated;
    for (const Activity& activity : activities()) dated.insert(activity.id);
    for (const Json& description : configs["ActivityPreview"]["activityList"]) {
        if (description["isShow"].isTruthy()) {
            EXPECT_TRUE(dated.contains(description["activityId"].integer())) << description["name"].string();
        }
    }
    EXPECT_EQ(cycleOf[10022], "每九天一轮");
    EXPECT_EQ(cycleOf[1], "每六天一轮");
    EXPECT_EQ(cycleOf[5], "每周一轮");
    EXPECT_EQ(cycleOf[24], "每两周一轮");
}

// Each bar covers the days that it states, no more: the races' days of play, then their day of rewards as such, and the
// next round apart; an activity of every day is one bar of the week.
TEST(StandInCalendar, EachBarEndsOnTheDateThatItStates) {
    Sandbox box;
    const Count monday = 20'458;  // 5 January 2026
    Visit run(monday + 2, 12, "newPlayer");
    const Json week = run.body("ActivityPreview.Preview");
    std::map<int, std::vector<std::tuple<Count, Count, std::string>>> bars;
    for (const Json& row : week["schedule"]) {
        std::string dates = row["strDate"].string();
        bars[row["activityId"].integer()].emplace_back(row["startWeekDay"].count(), row["endWeekDay"].count(), dates);
        while (!dates.empty() && !std::isdigit(static_cast<unsigned char>(dates.back()))) dates.pop_back();
        const Count first = dayNamed(dates.substr(0, dates.find('-')), monday);
        const Count last = dayNamed(dates.substr(dates.find('-') + 1), monday);
        EXPECT_EQ(row["startWeekDay"].count(), std::max(first, monday) - monday + 1) << row.dump();
        EXPECT_EQ(row["endWeekDay"].count(), std::min(last, monday + 6) - monday + 1) << row.dump();
    }
    using Bars = std::vector<std::tuple<Count, Count, std::string>>;
    EXPECT_EQ(bars[1], (Bars{{1, 3, "1.02-1.07"}, {4, 4, "1.08领奖"}, {4, 7, "1.08-1.13"}})) << "国力冲榜";
    EXPECT_EQ(bars[15], bars[1]) << "名望冲榜, a few hours apart";
    EXPECT_EQ(bars[16], (Bars{{1, 5, "1.04-1.09"}, {6, 6, "1.10领奖"}, {6, 7, "1.10-1.15"}})) << "联盟冲榜";
    EXPECT_EQ(bars[10022], (Bars{{1, 1, "12.30-1.05"}, {2, 2, "1.06领奖"}, {3, 3, "1.07报名"}, {4, 7, "1.08-1.14"}}))
        << "跨服远征: a round's battle, its day of rewards, the next one's day of sign-up and its battle";
    for (const int everyDay : {27, 28}) EXPECT_EQ(bars[everyDay], (Bars{{1, 7, "1.05-1.11"}})) << everyDay;
    for (const int weekly : {25, 26}) EXPECT_EQ(bars[weekly], (Bars{{1, 7, "1.05-1.11"}})) << weekly;
}

// A poster writes its round as the days from its first to its last: the end that it is sent is the last second of the
// round's last day, whichever day of the round it is, so that a round that ends with the 4th of January reads 01.04.
/// The calendar month that holds `moment`, in the servers' zone, as the pass's poster gives it.
Period monthHolding(Count moment) {
    const auto civil = [](Count localDay) {
        const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(localDay))};
        return date.year() / date.month();
    };
    const auto startOf = [](std::chrono::year_month month) {
        return std::chrono::sys_days(month / 1).time_since_epoch().count() * day - calendar::zone;
    };
    const auto month = civil(calendar::dayOf(moment));
    return {startOf(month), startOf(month + std::chrono::months(1))};
}

// Each poster of the welfare hall, on every day of two weeks: dated from its round's first moment to its last second,
// which the hall writes as the round's last day, and shown from the moment its own screen opens to the moment it
// closes, its days of claims among them.
TEST(StandInCalendar, EveryPosterDatesItsRoundToItsLastDayOnEveryDay) {
    struct Poster {
        const char* what;
        Fn<Json(Visit&)> block;
        /// The fields that date it and the fields of the window in which it is shown.
        const char *begin, *end, *show, *hide;
        /// Its round that holds a moment, from its first moment to the end of its play, and what is shown after it.
        Fn<Period(Count)> round;
        Count claims = 0;
        /// Counted from 2010-01-01 in the servers' zone, as the older blocks are.
        bool on2010 = false;
        /// Whether its window ends on its last second rather than on the first moment after it: the hall shows the
        /// poster through an end that it tests with both ends included, and ends the prize wheel's limited window at
        /// the second that the one field also dates.
        bool endsOnItsLastSecond = false;
    };
    const auto login = [](const char* key) { return [key](Visit& run) { return run.body("Old.Enter")[key]; }; };
    const auto feast = [](int nth) {
        return [nth](Visit& run) { return run.body("Old.Enter")["OfficeBanquetStr"][nth]; };
    };
    const auto of = [](const calendar::Timed& timed) {
        return [&timed](Count now) { return calendar::roundOf(timed, now); };
    };
    const auto week = of(calendar::ordinaryWeek);
    const std::vector<Poster> posters = {
        {"节日庆典", [](Visit& run) { return run.body("Old.Enter")["Festival"][0]; }, "beginTime", "endTime",
         "showTime", "hideTime", week},
        {"风云棋局", login("chess"), "beginTime", "endTime", "picShowTime", "picHideTime", of(calendar::boardGame),
         calendar::boardGame.claims},
        {"限时奖励", login("LimitTimeActInfo"), "icoBeginTime", "icoEndTime", "icoBeginTime", "icoEndTime", week, 0,
         true, true},
        {"龙舟竞渡", login("DragonActivity"), "iconStartTime", "iconEndTime", "iconStartTime", "iconEndTime",
         of(calendar::dragonBoat), 0, true, true},
        {"幸运抽奖", login("LuckyDraw"), "beginTime", "endTime", "showTime", "hideTime", week, 0, false, true},
        {"the first office feast", feast(0), "startDate", "endDate", "iconStart", "iconEnd", week, 0, true},
        {"the next week's office feast", feast(1), "startDate", "endDate", "iconStart", "iconEnd",
         [&](Count now) { return week(week(now).end); }, 0, true},
        {"征军之国's month", login("ZhengJunZhiGuo"), "startTime", "endTime", "startTime", "endTime", monthHolding, 0,
         false, true},
        {"集字", login("CollectWord"), "beginTime", "", "picShowTime", "picHideTime", of(calendar::wordCollecting),
         calendar::wordCollecting.claims},
        {"限时龙盘", login("LimitPrizeWheel"), "beginTime", "endTime", "beginTime", "endTime", week, 0, false, true},
        {"元宵灯会", [](Visit& run) { return run.body("Old.Enter")["CommonActivity"][0]; }, "beginTime", "endTime",
         "picShowTime", "picHideTime", of(calendar::festival), calendar::festival.claims},
        {"花朝春宴", [](Visit& run) { return run.body("Old.Enter")["CommonActivity"][1]; }, "beginTime", "endTime",
         "picShowTime", "picHideTime", of(calendar::festival), calendar::festival.claims},
    };
    Sandbox box;
    // From Monday 5 January 2026 to Sunday 18 January, at the first hour of each day and at its last.
    for (Count runDay = 20'458; runDay < 20'458 + 14; ++runDay) {
        for (const Count hour : {Count{0}, Count{23}}) {
            Visit run(runDay, hour, "established");
            const Count now = run.world.now();
            for (const Poster& poster : posters) {
                SCOPED_TRACE(text::cat(poster.what, " on the run's day ", runDay, " at ", hour));
                const Json block = poster.block(run);
                const Count shift = poster.on2010 ? calendar::start2010 : 0;
                const auto at = [&](const char* field) { return block[field].count() + shift; };
                const Period round = poster.round(now);
                EXPECT_EQ(at(poster.begin), round.begin) << block.dump();
                if (*poster.end) {
                    EXPECT_EQ(at(poster.end), round.end - 1) << "its last second";
                }
                EXPECT_EQ(at(poster.show), round.begin);
                EXPECT_EQ(at(poster.hide), round.end + poster.claims - (poster.endsOnItsLastSecond ? 1 : 0));
            }
            const Period words = calendar::roundOf(calendar::wordCollecting, now);
            EXPECT_EQ(run.body("Old.Enter")["CollectWord"]["timeStr"],
                      inServersZone(words.begin, "%Y.%m.%d") + " - " + inServersZone(words.end - 1, "%Y.%m.%d"));
        }
    }
}
