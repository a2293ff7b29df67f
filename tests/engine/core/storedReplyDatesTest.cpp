// A stored reply's dates stand around the day it is served as they stood around the day it was written.
#include <gtest/gtest.h>

#include "engine/core/storedReplies.hpp"

namespace {

// In seconds, the unit of servedAt and of the moments that writtenAt gives.
constexpr Count day = 86'400;
constexpr Count servedAt = 1'781'496'000;  // 2026-06-15 12:00 in UTC+8

Json parsed(const char* text) { return Json::parse(text).value(); }

}

// One shift, in whole days, is found for the whole reply and given to all that moves, so hours and
// the gaps between dates stay. In the first case 14:41:57 on the 15th would lie after noon, so the
// record goes to the 14th: 1,418 days on, which takes 2020-3-16 to 2024-2-2.
TEST(StoredReplyDates, MovesEveryDateByTheSameWholeDays) {
    struct Case {
        const char* what;
        const char* written;
        const char* served;
    };
    // The Unix case moves by 763 days, 65,923,200 seconds, and its stamp by the same in
    // milliseconds. The reply that only counts down moves by 598 days, which puts its first end
    // 7,370 seconds after servedAt.
    const Case cases[] = {
        {"a record lands in the day up to now, in the writing of its text",
         R"j({"time": "2022-07-27 14:41:57", "other": "2020-3-16 12：00：00", "id": 1600000000})j",
         R"j({"time": "2026-06-14 14:41:57", "other": "2024-2-2 12：00：00", "id": 1600000000})j"},
        {"a date in words", R"j({"time": "2025年1月22日 08:00"})j", R"j({"time": "2026年6月15日 08:00"})j"},
        {"a period begins before now and keeps its length and hours",
         R"j({"canBuyTimeStr": "2023.9.11 0:00 - 2023.9.13 12:00"})j",
         R"j({"canBuyTimeStr": "2026.6.15 0:00 - 2026.6.17 12:00"})j"},
        {"a date written with two digits keeps them", R"j({"strDate": "2021.05.21-2021.05.30(10:00-22:00)"})j",
         R"j({"strDate": "2026.06.15-2026.06.24(10:00-22:00)"})j"},
        {"Unix seconds and milliseconds move with the texts, a figure under another key stays",
         R"j({"startTime": 1715562001, "endTime": 1716109201, "stamp": 1715562001000, "silver": 1518048499000,
             "timeStr": "2024.05.13-2024.05.19"})j",
         R"j({"startTime": 1781485201, "endTime": 1782032401, "stamp": 1781485201000, "silver": 1518048499000,
             "timeStr": "2026.06.15-2026.06.21"})j"},
        {"a reply that only counts down reaches its first end within a day",
         R"j({"stateEndStamp": 1729836170, "deadLine": "2024.10.26 00:00:00"})j",
         R"j({"stateEndStamp": 1781503370, "deadLine": "2026.06.16 00:00:00"})j"},
        {"a span moves whole or not at all: beside a day that is none, the real one stays",
         R"j({"time": "2026-06-13 10:00:00", "period": "2023-02-30 - 2023-03-01", "other": "2023.2.1 ~ 2023.2.31"})j",
         R"j({"time": "2026-06-15 10:00:00", "period": "2023-02-30 - 2023-03-01", "other": "2023.2.1 ~ 2023.2.31"})j"},
        {"no date, or none that is a whole one", R"j({"a": "233332-222", "b": "2023.13.40", "c": "12.28", "n": 3})j",
         R"j({"a": "233332-222", "b": "2023.13.40", "c": "12.28", "n": 3})j"},
    };
    for (const Case& each : cases) {
        // The expected text is parsed and dumped as well, so its spaces and line breaks do not
        // count.
        EXPECT_EQ(storedReplies::dated(parsed(each.written), servedAt).dump(), parsed(each.served).dump()) << each.what;
    }
}

TEST(StoredReplyDates, TheMomentOfWritingFallsInTheDayUpToNowWhateverTheHour) {
    const Json reply = parsed(R"j({"rows": [{"time": "2019-02-02 15:48:20"}, {"time": "2019-02-01 21:40:55"}],
                                  "activityStartTime": 1549000000, "activityEndTime": 1549900000})j");
    // These are noon, 16:00, midnight and a noon 300 days later in UTC+8, so 15:48:20 comes both
    // before and after the hour of serving.
    for (const Count now : {servedAt, servedAt + 4 * 3600, servedAt - 12 * 3600, servedAt + 300 * day}) {
        const Json served = storedReplies::dated(reply, now);
        const Count written = storedReplies::writtenAt(served).value();
        EXPECT_LE(written, now);
        EXPECT_GT(written, now - day);
        // A remainder would mean that the hour of the day had changed along with the date.
        EXPECT_EQ((written - storedReplies::writtenAt(reply).value()) % day, 0) << now;
        EXPECT_EQ(served["activityEndTime"].count() - served["activityStartTime"].count(), 900'000);
    }
}

TEST(StoredReplyDates, ReadsALongTextInOnePass) {
    Json reply = Json::object();
    // The gap stands between a date and its hour, and in the note before an x that is no hour. A
    // search that began again at each space would take thousands of millions of steps. The note's
    // later day lands on the 15th, so the 1st of May becomes the 14th.
    reply.set("time", "2024.05.01" + std::string(200'000, ' ') + "12:00");
    reply.set("note", "2024.05.02" + std::string(200'000, ' ') + "x");
    const Json served = storedReplies::dated(reply, servedAt);
    EXPECT_EQ(served["time"].string(), "2026.06.14" + std::string(200'000, ' ') + "12:00");
    EXPECT_EQ(served["note"].string(), "2026.06.15" + std::string(200'000, ' ') + "x");
}
