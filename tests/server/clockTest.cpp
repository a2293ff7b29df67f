// The stand-in's dates follow the clock of the run, whatever day a player runs it on and however long: records lie
// just behind it, what a reply begins has begun, and a timed activity's round holds the run's day.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/core/text.hpp"
#include "server/dispatch.hpp"
#include "server/everyCommand.hpp"
#include "server/feature.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace server;

namespace {

/// Days since 1970 of a civil date.
Count daysFrom(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int ofEra = year - era * 400;
    const int ofYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int ofEraDays = ofEra * 365 + ofEra / 4 - ofEra / 100 + ofYear;
    return Count{era} * 146097 + ofEraDays - 719468;
}

enum class Role { record, begin, end };

/// What a date stands for, by the key it comes under: "endTime", "countDownStamp" and "cdTime" end something,
/// "startTime" and "picShowTime" begin it, "time" and "noteTime" record it.
Role roleOf(const std::string& key) {
    static const std::regex ending(R"((^|[a-z])(End|Dead|Down|Hide|Final|Expire)|^(end|dead|hide|final|expire|cd))");
    static const std::regex beginning(R"((^|[a-z])(Start|Begin|Show|Open)|^(start|begin|show|open))");
    if (std::regex_search(key, ending)) return Role::end;
    return std::regex_search(key, beginning) ? Role::begin : Role::record;
}

/// A number in the ranges of Unix times is one under such a key; elsewhere it is a figure, such as a power.
bool namesAMoment(const std::string& key) {
    const std::string name = text::lower(key);
    return text::contains(name, "time") || text::contains(name, "date") || text::contains(name, "stamp") ||
           name.ends_with("endedon");
}

struct Dated {
    std::string where;
    Role role;
    Count day;  ///< days since 1970 in the servers' zone
};

/// The moments of a reply: numbers that can only be Unix times, in seconds or milliseconds, and the dates of its
/// texts. A text with two dates is a period, from the first to the second.
struct Moments {
    std::vector<Dated> dates;
    std::vector<std::pair<Dated, Dated>> periods;
};

Count dayOf(Count unixSeconds) { return (unixSeconds + 8 * 3600) / 86'400; }

void findDates(const Json& value, const std::string& key, Moments& found) {
    static const std::regex date(R"((20\d\d)[-./年](\d{1,2})[-./月](\d{1,2}))");
    if (value.isString()) {
        const std::string words = value.string();
        std::vector<Dated> inText;
        for (auto each = std::sregex_iterator(words.begin(), words.end(), date); each != std::sregex_iterator();
             ++each) {
            const Count day = daysFrom(std::stoi((*each)[1]), std::stoi((*each)[2]), std::stoi((*each)[3]));
            inText.push_back({key + " \"" + words + "\"", roleOf(key), day});
        }
        if (inText.size() == 2) {
            found.periods.emplace_back(inText[0], inText[1]);
        } else {
            found.dates.insert(found.dates.end(), inText.begin(), inText.end());
        }
    }
    if (value.isNumber()) {
        const Count number = value.count();
        const Dated stamp{key + " " + std::to_string(number), roleOf(key), 0};
        if (!namesAMoment(key)) return;
        if (number >= 1'500'000'000 && number < 2'147'483'647)
            found.dates.push_back({stamp.where, stamp.role, dayOf(number)});
        if (number >= 1'500'000'000'000 && number < 2'200'000'000'000) {
            found.dates.push_back({stamp.where, stamp.role, dayOf(number / 1000)});
        }
    }
    if (value.isArray()) {
        for (const Json& item : value.items()) findDates(item, key, found);
    }
    if (value.isObject()) {
        for (const auto& [name, member] : value.members()) findDates(member, name, found);
    }
}

/// Records lie at or before the run's day and within a month of it; of what a reply begins, the first has begun, and
/// runs today when the reply also ends something; of the periods that its texts name, one runs today or is to come.
void expectNearTheRun(const std::string& cmd, const Moments& found, Count runDay) {
    constexpr Count oldestRecord = 31, farthest = 366;
    std::optional<Count> firstBegin, lastEnd;
    for (const Dated& each : found.dates) {
        const Count from = each.day - runDay;
        switch (each.role) {
            case Role::record:
                EXPECT_TRUE(from <= 0 && from >= -oldestRecord) << cmd << " records " << each.where << " " << from;
                break;
            case Role::begin:
                EXPECT_LE(std::abs(from), farthest) << cmd << " begins " << each.where;
                firstBegin = std::min(firstBegin.value_or(each.day), each.day);
                break;
            case Role::end:
                EXPECT_GE(from, -oldestRecord) << cmd << " ends " << each.where;
                lastEnd = std::max(lastEnd.value_or(each.day), each.day);
                break;
        }
    }
    if (firstBegin) {
        EXPECT_LE(*firstBegin, runDay) << cmd << " begins nothing until " << *firstBegin - runDay;
    }
    if (firstBegin && lastEnd) {
        EXPECT_TRUE(*firstBegin <= runDay && runDay <= *lastEnd)
            << cmd << " runs from " << *firstBegin - runDay << " to " << *lastEnd - runDay << " days away";
    }
    if (!found.periods.empty()) {
        EXPECT_TRUE(std::ranges::any_of(found.periods, [&](const auto& period) { return runDay <= period.second.day; }))
            << cmd << " names only periods of the past, such as " << found.periods.front().first.where;
    }
}

}

TEST(StandInClock, EveryDateOfEveryReplyStandsAroundTheDayOfTheRunAsItsKindAllows) {
    Sandbox box;
    // The tests' own day, and one late in another year on which no sample could name a date by chance.
    for (const Count runDay : {Count{20'454}, Count{20'984}}) {  // 2026-01-01, 2027-06-15
        World world = TestServer().world();
        world.clockOffset = runDay * 86'400 + 4 * 3600 - world.now() + world.clockOffset;
        for (const char* mark : {"established", "newPlayer"}) {
            playEach(world, mark, standInCommands(true), [&](const std::string& cmd, const Json& reply) {
                Moments found;
                findDates(reply, "", found);
                expectNearTheRun(cmd, found, runDay);
            });
        }
    }
}

/// The catastrophe's "2026.1.1 ~ 2026.1.7" as days since 1970.
std::vector<Count> daysNamedIn(const std::string& shown) {
    static const std::regex date(R"((20\d\d)\.(\d{1,2})\.(\d{1,2}))");
    std::vector<Count> days;
    for (auto each = std::sregex_iterator(shown.begin(), shown.end(), date); each != std::sregex_iterator(); ++each) {
        days.push_back(daysFrom(std::stoi((*each)[1]), std::stoi((*each)[2]), std::stoi((*each)[3])));
    }
    return days;
}

// A run that lasts longer than a timed activity's round, or whose clock is moved back, sees the round of its day:
// the activity runs, or gives its rewards, and comes round again.
TEST(StandInClock, TimedActivitiesComeRoundWithTheClockWithinOneRun) {
    struct Case {
        Json command;
        Fn<bool(const Json& body, Count now)> holdsNow;
    };
    const Case cases[] = {
        {{{"cmd", "Havoc.Enter"}},
         [](const Json& body, Count now) {
             const std::vector<Count> ends = daysNamedIn(body["activityTime"].string());
             const Count today = (now + 8 * 3600) / 86'400;
             // Its six days of fighting, and the day of publicity after them.
             return ends.size() == 2 && ends[1] - ends[0] == 5 && ends[0] <= today && today <= ends[1] + 1;
         }},
        {{{"cmd", "DoubleAppraisal.Enter"}}, [](const Json& body, Count) { return body["cdTime"].count() > 0; }},
        {{{"cmd", "TeamDragonVein.Enter"}},
         [](const Json& body, Count now) {
             return body["picShowStamp"].count() <= now && now < body["picHideStamp"].count();
         }},
        {{{"cmd", "Fairyland.Enter"}},
         [](const Json& body, Count now) {
             const Count end = body["activityEndedOn"].count();
             return end - 7 * 86'400 <= now && now < end + 86'400;
         }},
        {{{"cmd", "Anabasis.Enter"}},
         [](const Json& body, Count) { return body["joinStartCd"].count() <= 0 && body["awardEndCd"].count() > 0; }},
        {{{"cmd", "Old.Enter"}},
         [](const Json& body, Count now) {
             return !body["FameCfg"].empty() && std::ranges::all_of(body["FameCfg"].items(), [now](const Json& race) {
                 const Count paysUntil = race["endTime"].count() + race["holdTime"].count() * 3600;
                 return race["startTime"].count() <= now && now < paysUntil;
             });
         }},
        {{{"cmd", "CommonActivity.Enter"}, {"activityId", 1}},
         [](const Json& body, Count now) {
             const Json& times = body["activityInfo"];
             return times["picShowTime"].count() <= now && now < times["picHideTime"].count();
         }},
    };
    Sandbox box;
    World world = TestServer().world();
    const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
    const Count start = world.clockOffset;
    for (const Count days : {0, 5, 6, 7, 8, 9, 13, 30, 400, -3, -20}) {
        world.clockOffset = start + days * 86'400 + days * 3001;  // at another hour every time
        for (const Case& each : cases) {
            const Json reply = execute(world, Json(each.command).set("Session", session));
            EXPECT_TRUE(each.holdsNow(reply["Body"], world.now()))
                << each.command["cmd"].string() << " " << days << " days on: " << reply["Body"].dump().substr(0, 300);
        }
    }
}

namespace {

/// Both emperors of one world, each in a session of his own, on a run's day at a given hour in the servers' zone.
struct TwoEmperors {
    explicit TwoEmperors(Count runDay, Count hour = 9) {
        world.clockOffset = runDay * 86'400 + (hour - 8) * 3600 - world.now() + world.clockOffset;
        for (const char* mark : {"established", "newPlayer"})
            sessions.push_back(execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"]);
    }
    Json body(const Json& session, const char* cmd, Json fields = Json::object()) {
        return execute(world, fields.set("cmd", cmd).set("Session", session))["Body"];
    }
    World world = TestServer().world();
    std::vector<Json> sessions;
};

Count yearOfDay(Count runDay) { return std::stoll(inServersZone(runDay * 86'400, "%Y")); }

/// The ends that each period-naming reply states, as Unix times, under the names that the screens read.
std::map<std::string, Count> endsOf(TwoEmperors& run, const Json& session) {
    const Count now = run.world.now();
    std::map<std::string, Count> ends;
    ends["Boisterous.Enter"] = now + run.body(session, "Boisterous.Enter")["activity"]["deadLineCountDown"].count();
    const Json expedition = run.body(session, "Anabasis.Enter");
    ends["Anabasis.Enter endCd"] = now + expedition["endCd"].count();
    ends["Anabasis.Enter endTime"] = expedition["endTime"].count();
    ends["SyntheticActivity.Enter"] = now + run.body(session, "SyntheticActivity.Enter")["overTime"].count();
    ends["DragonBoat.Enter"] = run.body(session, "DragonBoat.Enter")["activityData"]["endTime"].count();
    const Json login = run.body(session, "Old.Enter");
    ends["Old.Enter CollectWord"] = login["CollectWord"]["endTime"].count();
    ends["Old.Enter DragonActivity"] = login["DragonActivity"]["iconEndTime"].count();
    ends["Old.Enter championChina"] = login["championChina"]["endTime"].count();
    for (const Json& race : login["FameCfg"])
        ends[text::cat("Old.Enter race ", race["id"].count())] = race["endTime"].count();
    const Json star =
        run.body(session, "XuanYuanSeason.EnterStar", {{"year", yearOfDay(dayOf(now))}, {"seasonIndex", 1}});
    ends["XuanYuanSeason.EnterStar"] = star["endStamp"].count();
    const Json appraisal = run.body(session, "DoubleAppraisal.Enter");
    ends["DoubleAppraisal.Enter"] = now + appraisal["cdTime"].count();
    ends["DoubleAppraisal.Enter luck pool's minute"] = appraisal["luckPoolDailyBeginedOn"].count();
    ends["TeamDragonVein.Enter"] = run.body(session, "TeamDragonVein.Enter")["picHideStamp"].count();
    ends["Fairyland.Enter"] = run.body(session, "Fairyland.Enter")["activityEndedOn"].count();
    ends["CommonActivity.Enter"] =
        run.body(session, "CommonActivity.Enter", {{"activityId", 1}})["activityInfo"]["endTime"].count();
    return ends;
}

}

// A year, a season or a period that a reply names holds the run's day where the reply says it runs, and the newest
// year is the run's own, on two days a year and a half apart, for both emperors of one world.
TEST(StandInCalendar, YearsSeasonsAndPeriodsMoveWithTheRunsDay) {
    Sandbox box;
    for (const Count runDay : {Count{20'454}, Count{21'000}}) {  // 2026-01-01, 2027-07-01
        TwoEmperors run(runDay);
        const Count year = yearOfDay(runDay), now = run.world.now();
        for (const Json& session : run.sessions) {
            const Json old = run.body(session, "Annual.Enter")["tabList"];
            EXPECT_EQ(old.items().back()["year"].string(), text::cat(year)) << "the newest year of the older hall";
            const Json hall = run.body(session, "Annual.EnterNew");
            EXPECT_EQ(hall["showYear"].count(), year);
            const Json& newest = hall["tabList"].items().back();
            EXPECT_EQ(newest["year"].count(), year);
            const Json& shown = newest["seasonList"].nth(hall["showIndex"].count());
            EXPECT_EQ(shown["state"], 1) << "the hall opens on the running season";
            const std::vector<Count> days = daysNamedIn(shown["activityTime"].string());
            ASSERT_EQ(days.size(), 2u) << shown["activityTime"].string();
            EXPECT_TRUE(days[0] <= runDay && runDay <= days[1]) << shown["activityTime"].string();
            const Json& scores =
                run.world.players[session == run.sessions[0] ? "established" : "newPlayer"]["tallies"]["seasonScores"];
            if (session == run.sessions[0]) {
                EXPECT_GT(scores["running"].count(), 0) << "the veteran has played";
            }
            for (Count index = 1; const Json& season : newest["seasonList"]) {
                EXPECT_EQ(daysNamedIn(season["activityTime"].string())[0] > runDay, season["state"] == 0)
                    << season["activityTime"].string() << " is open as its dates say";
                // His score is his record's for a season that has ended or runs, and none for one not open.
                const Json achievement = run.body(session, "XuanYuanSeason.EnterAchievement",
                                                  {{"year", year}, {"seasonIndex", index++}})["achievement"];
                const int state = season["state"].integer();
                EXPECT_EQ(achievement["currentProgress"].count(), state == 2   ? scores["ended"].count()
                                                                  : state == 1 ? scores["running"].count()
                                                                               : 0)
                    << season["activityTime"].string();
            }
            const Json played = run.body(session, "XuanYuanSeason.EnterAchievement",
                                         {{"year", year}, {"seasonIndex", hall["showIndex"]}});
            EXPECT_GT(played["endStamp"].count(), now);
            EXPECT_EQ(dayOf(played["endStamp"].count() - 1), days[1]) << "the season ends on its last day";

            const Json login = run.body(session, "Old.Enter");
            const std::vector<Count> words = daysNamedIn(login["CollectWord"]["timeStr"].string());
            ASSERT_EQ(words.size(), 2u);
            EXPECT_TRUE(words[0] <= runDay && runDay <= words[1] + 1) << "it runs or gives its rewards today";
            const Json boats = run.body(session, "DragonBoat.Enter")["activityData"];
            EXPECT_TRUE(boats["beginTime"].count() <= now && now <= boats["endTime"].count());
            EXPECT_NE(boats["timeText"].string().find(inServersZone(boats["endTime"].count(), "%-m月%-d日")),
                      std::string::npos)
                << boats["timeText"].string();
            const Json race = execute(run.world, {{"cmd", "SendOut.GetConfigs"},
                                                  {"Session", session},
                                                  {"Keys", Json::array({"PropsDragonStr"})}})["Body"]["PropsDragonStr"];
            EXPECT_EQ(race["DragonBoat"][0].count(), boats["beginTime"].count() - 1'262'275'200);
            EXPECT_EQ(race["DragonBoat"][6], boats["timeText"]);
            const Json draw = run.body(session, "Fairyland.Enter");
            const std::vector<Count> drawDays = daysNamedIn(draw["dateTime"].string());
            ASSERT_EQ(drawDays.size(), 2u) << draw["dateTime"].string();
            EXPECT_TRUE(drawDays[0] <= runDay && runDay <= drawDays[1] + 1) << "it draws or gives its awards today";
            EXPECT_EQ(drawDays[1], dayOf(draw["activityEndedOn"].count() - 1)) << draw["dateTime"].string();
            const Count left = run.body(session, "Boisterous.Enter")["activity"]["deadLineCountDown"].count();
            EXPECT_TRUE(left > 0 && left <= 14 * 86'400) << left;
        }
    }
}

// The same command asked a minute later states the same ends, for either emperor and in a world whose players first
// came hours earlier; a countdown reaches 0 at the end
// that its screen's date names; a race ends on the hour that its date text gives.
TEST(StandInCalendar, EndsStayPutAndCountdownsMeetTheirStatedEnds) {
    Sandbox box;
    for (const Count runDay : {Count{20'454}, Count{21'000}}) {
        TwoEmperors run(runDay);
        const std::map<std::string, Count> first = endsOf(run, run.sessions[0]);
        run.world.clockOffset += 61;
        for (const Json& session : run.sessions) EXPECT_EQ(endsOf(run, session), first) << runDay;
        TwoEmperors earlier(runDay, 6);
        earlier.world.clockOffset = run.world.clockOffset;
        EXPECT_EQ(endsOf(earlier, earlier.sessions[1]), first) << "in a world whose players came earlier, " << runDay;
        EXPECT_EQ(dayOf(first.at("Anabasis.Enter endCd")), dayOf(first.at("Anabasis.Enter endTime")))
            << "the battle ends as the day of rewards, the last that its date line names, begins";
        EXPECT_EQ(first.at("Anabasis.Enter endCd") % 86'400, 16 * 3600) << "at midnight in the servers' zone";
        for (const auto& [what, end] : first) {
            if (what.starts_with("Old.Enter race")) {
                EXPECT_EQ(end % 3600, 0) << what;
            }
        }
    }
}

// Each tripod is fought on its day of the contest's week, the week that the calendar's bar shows: on a map of any day
// of that week every tripod's date lies in the bar, one that has ended had its day before today, one that runs has it
// today, may be signed up for by all but a tripod's master and lies open unless a rival holds it, and one to come
// after; the hub names those that run.
TEST(StandInCalendar, TheTripodsStatesFollowTheirDaysInTheContestsWeek) {
    Sandbox box;
    for (Count runDay = 20'451; runDay <= 20'457; ++runDay) {  // Monday 2025-12-29 to Sunday 2026-01-04
        TwoEmperors run(runDay, 11);
        const Json& session = run.sessions[0];
        const Json week = run.body(session, "Old.Enter")["championChina"];
        const Count first = dayOf(week["beginTime"].count()), last = dayOf(week["endTime"].count() - 1);
        Json running = Json::array();
        Count toSignUp = 0, notOpen = 0;
        for (const Json& tripod : run.body(session, "Throne.EnterMap")["tripodList"]) {
            const Count id = tripod["tripodId"].count(), state = tripod["state"].count();
            ASSERT_TRUE(tripod.has("openDate")) << "tripod " << id;
            const Count day = dayOf(tripod["openDate"].count());
            EXPECT_TRUE(first <= day && day <= last) << "tripod " << id << " on " << day << ", run day " << runDay;
            EXPECT_EQ(state, day > runDay ? 1 : day == runDay ? 2 : 3) << "tripod " << id << " on " << day;
            if (state == 3) {
                EXPECT_FALSE(tripod["name"].string().empty()) << "tripod " << id << " has its master";
            }
            if (state == 2) {
                running.push(id), toSignUp = id;
                const Json region = run.body(session, "Throne.GetRegionState", {{"tripodId", id}});
                EXPECT_EQ(region["state"], id == 2 || id == 6 ? 2 : 1) << "tripod " << id << " lies open on its day";
            }
            if (state != 2) notOpen = id;
        }
        EXPECT_FALSE(running.empty()) << "some tripod is fought on " << runDay;
        EXPECT_EQ(run.body(session, "Throne.Enter")["curFightTripodIdList"], running) << runDay;
        const auto signUp = [&](Count id) {
            return execute(run.world, {{"cmd", "Throne.Signup"}, {"Session", session}, {"tripodId", id}})["Stat"];
        };
        if (notOpen != 0) {
            EXPECT_EQ(signUp(notOpen), 0) << "tripod " << notOpen << " is not open on " << runDay;
        }
        // A tripod's master signs up for no other.
        const bool isMaster = run.body(session, "Throne.EnterSignup")["isWinTheThrone"] == 1;
        EXPECT_EQ(signUp(toSignUp), isMaster ? 0 : 1) << "tripod " << toSignUp << " runs on " << runDay;
    }
}

// The expedition's battle is its round's: its scores move with the round's clock, the same for every emperor however
// often he looks, and what each has claimed stays claimed; the next round of the calendar is fought afresh, with its
// own rewards.
TEST(StandInCalendar, EachExpeditionRoundFightsTheAreasAfresh) {
    Sandbox box;
    TwoEmperors run(20'454);
    const auto look = [&](const Json& session) {
        const Json body = run.body(session, "Anabasis.Enter");
        return std::pair{body["myScore"].count(), body["enemyScore"].count()};
    };
    const auto claim = [&] {
        return execute(run.world, {{"cmd", "Anabasis.GetServerRewards"}, {"Session", run.sessions[0]}})["Stat"];
    };
    // The hour after the battle's end, on the round's day of rewards.
    const auto toItsDayOfRewards = [&] {
        run.world.clockOffset += run.body(run.sessions[0], "Anabasis.Enter")["endCd"].count() + 3600;
    };
    const auto first = look(run.sessions[0]);
    for (int again = 0; again < 3; ++again) EXPECT_EQ(look(run.sessions[again % 2]), first) << "a look moves nothing";
    run.world.clockOffset += 3600;
    EXPECT_GT(look(run.sessions[0]).second, first.second) << "the round's battle goes on";
    EXPECT_EQ(claim(), 0) << "not while the battle runs";
    toItsDayOfRewards();
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(claim(), 0) << "once a round";
    const Count end = run.world.now() + run.body(run.sessions[0], "Anabasis.Enter")["awardEndCd"].count();
    run.world.clockOffset += end - run.world.now() + 3600;
    EXPECT_EQ(look(run.sessions[0]).second, 0) << "the next round starts afresh: none has fought in it yet";
    run.world.clockOffset += 2 * 86'400;
    EXPECT_GT(look(run.sessions[1]).second, 0) << "and goes on for everyone";
    toItsDayOfRewards();
    EXPECT_EQ(claim(), 1) << "the next round has its own rewards";
}

// The local desert boss changes with the servers' day: the hub names one boss from its first hour to its last, and
// another the day before.
TEST(StandInCalendar, TheDesertBossOfADayIsTheBossOfTheServersDay) {
    Sandbox box;
    const auto bossAt = [](Count runDay, Count hour) {
        TwoEmperors run(runDay, hour);
        return run.body(run.sessions[1], "Desert.Enter")["bossData"]["localBossData"]["bossIconId"];
    };
    for (const Count runDay : {Count{20'455}, Count{20'456}, Count{20'457}}) {
        EXPECT_EQ(bossAt(runDay, 0), bossAt(runDay, 23)) << runDay;
        EXPECT_NE(bossAt(runDay, 0), bossAt(runDay - 1, 23)) << runDay;
    }
}
