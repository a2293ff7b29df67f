// The stand-in's dates follow the clock of the run, whatever day a player runs it on: no reply names a date far
// from that day.
#include <gtest/gtest.h>

#include <regex>

#include "server/dispatch.hpp"
#include "server/feature.hpp"
#include "server/registry.hpp"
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

/// The texts of a reply, and the numbers in it that can only be Unix times, in seconds or milliseconds.
void findDates(const Json& value, std::vector<std::string>& texts, std::vector<Count>& stamps) {
    if (value.isString()) texts.push_back(value.string());
    if (value.isNumber()) {
        const Count number = value.count();
        if (number >= 1'500'000'000 && number < 2'147'483'647) stamps.push_back(number);
        if (number >= 1'500'000'000'000 && number < 2'200'000'000'000) stamps.push_back(number / 1000);
    }
    if (value.isArray()) {
        for (const Json& item : value.items()) findDates(item, texts, stamps);
    }
    if (value.isObject()) {
        for (const auto& [key, member] : value.members()) findDates(member, texts, stamps);
    }
}

}

TEST(StandInClock, EveryDateOfEveryReplyIsNearTheDayOfTheRun) {
    Sandbox box;
    // Late in another year than the tests' own, and on no day that a sample could name by chance.
    constexpr Count runDay = 20'984;  // 2027-06-15
    World world = TestServer().world();
    world.clockOffset = runDay * 86'400 + 12 * 3600 - world.now() + world.clockOffset;
    ASSERT_EQ(inServersZone(world.now(), "%Y-%m-%d"), "2027-06-15");

    const std::regex date(R"((20\d\d)[-./年](\d{1,2})[-./月](\d{1,2}))");
    constexpr Count farthest = 366;  // the seasons of a year stand around the running one
    for (const char* mark : {"established", "newPlayer"}) {
        for (const auto& [cmd, handler] : registry().handlers) {
            const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", mark}})["Session"];
            Json reply;
            try {
                reply = execute(world, {{"cmd", cmd}, {"Session", session}});
            } catch (const std::exception&) {
                continue;
            }
            std::vector<std::string> texts;
            std::vector<Count> stamps;
            findDates(reply, texts, stamps);
            for (const Count stamp : stamps) {
                EXPECT_LE(std::abs(stamp / 86'400 - runDay), farthest) << cmd << " gives the moment " << stamp;
            }
            for (const std::string& text : texts) {
                for (auto found = std::sregex_iterator(text.begin(), text.end(), date); found != std::sregex_iterator();
                     ++found) {
                    const Count day = daysFrom(std::stoi((*found)[1]), std::stoi((*found)[2]), std::stoi((*found)[3]));
                    EXPECT_LE(std::abs(day - runDay), farthest) << cmd << " says " << text;
                }
            }
        }
    }
}

// The calendar shows an activity that keeps its own clock on the days that its own screen counts down, whichever day
// of the week the run is on.
TEST(StandInClock, TheCalendarGivesTheAppraisalItsOwnDays) {
    Sandbox box;
    for (const Count runDay : {Count{20'816}, Count{20'819}, Count{20'821}}) {  // 2026-12-29, a Tuesday, and on
        World world = TestServer().world();
        world.clockOffset = runDay * 86'400 + 12 * 3600 - world.now() + world.clockOffset;
        const Json session = execute(world, {{"cmd", "Old.Login"}, {"Mark", "established"}})["Session"];
        const auto body = [&](const char* cmd) { return execute(world, {{"cmd", cmd}, {"Session", session}})["Body"]; };
        const Count left = body("DoubleAppraisal.Enter")["cdTime"].count();
        const std::string lastDay = inServersZone(world.now() + left - 1, "%-m.%d");
        const Json week = body("ActivityPreview.Preview");
        bool isShown = false;
        for (const Json& row : week["schedule"]) {
            if (row["activityId"] != 6) continue;
            isShown = true;
            const std::string dates = row["strDate"].string();
            EXPECT_EQ(dates.substr(dates.find('-') + 1), lastDay) << runDay;
            EXPECT_LE(row["startWeekDay"].integer(), week["today"].integer()) << "it runs today";
            EXPECT_GE(row["endWeekDay"].integer(), week["today"].integer()) << "it runs today";
        }
        EXPECT_TRUE(isShown) << runDay;
    }
}
