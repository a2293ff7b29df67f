// The allied-army event: its ranking, notices and rank rewards.
#include "lib/timelib/timelib.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Makes up the replies of the allied-army event. Small builders each make one row with fresh
// random figures, and the four handlers gather these rows into lists under the session's reply
// wrapper. Nothing is kept between calls, so asking again for the same page brings different rows.
constexpr std::string_view nick = "玩家昵称八个汉字";
constexpr int noticesPerPage = 30;

int score() { return between(1000, 1'000'000); }
int killNum() { return between(0, 1000); }

// Kills and score are drawn apart, so a row with few kills can have a high score.
Json rankRow() { return {{"nick", nick}, {"killNum", killNum()}, {"score", score()}}; }

// The wave number makes the id and the name: wave 3 is 10,003 and "boss3".
Json killRecord(int wave) {
    return {{"id", 10'000 + wave},     {"name", cat("boss", wave)},
            {"killName", "陆长风"},    {"killTime", "1970-1-1 00:00:00"},
            {"killAward", "击杀奖励"}, {"state", between(1, 4)}};
}

Reply personalRanking() {
    return okWithSession({{"myRank", {{"rank", between(1, 1000)}, {"score", score()}, {"killNum", killNum()}}},
                          {"ranks", rows(100, rankRow)},
                          {"record", rows(8, killRecord)}});
}

Json resourceOrItem() { return {between(1, 2), between(1, 44), 0, between(1, 10)}; }

Json eventNotice() {
    return {{"noticeType", between(1, 6)},
            {"nick", nick},
            {"npcId", 1},
            {"npcName", "boss"},
            {"awardsTable", rows(between(1, 5), resourceOrItem)},
            {"comboKillNum", between(1, 100)},
            {"boxName", "宝箱"},
            {"recovery", cat(between(1, 100), "%")},
            {"time", timelib::getCurrentStamp().seconds}};
}

// Echoes the page asked for, or 4 if the request has no `Page`; the rows don't depend on it.
Reply eventNotices(const Json& request) {
    return okWithSession({{"current", fieldOr(request, "Page", 4)}, {"rows", rows(noticesPerPage, eventNotice)}});
}

// Damage goes up to ten billion, more than a 32-bit int holds, hence `countBetween` and not
// `between`.
Json bossNotice() { return {{"nick", nick}, {"damage", rng::countBetween(1, 10'000'000'000)}}; }

Reply bossNotices() {
    return okWithSession({{"totalPage", 10}, {"nowPage", 1}, {"notice", rows(noticesPerPage, bossNotice)}});
}

Json prizes() { return randomItems(between(1, 20), 158); }

/// The first band has an empty list, the second none at all.
Json bandAward(int band) {
    // Here the key `award` is missing altogether, whereas band 1 has the key with nothing in it; a
    // reader of the reply meets both cases.
    if (band == 2) return Json::object();
    return {{"award", band == 1 ? Json::array() : prizes()}};
}

Json bossPreview(int id) { return {{"id", id}, {"name", cat("boss", id)}, {"randomAward", prizes()}}; }

Reply activityReward() {
    // Both ends belong to a band, and each band starts one after the last ends, so ranks 1 to 100
    // are covered without gaps.
    const std::vector<Band> bands = {{1, 1},   {2, 2},   {3, 3},   {4, 10},  {11, 20},
                                     {21, 30}, {31, 40}, {41, 50}, {51, 100}};
    // As Unix seconds these run from 1973 to 2058, which keeps the present inside the event. The
    // end is beyond a signed 32-bit integer.
    return okWithSession({{"startTime", 104'108'800},
                          {"endTime", 2'804'108'800},
                          {"state", 2},
                          {"myRank", {{"rank", 1}, {"score", 666}}},
                          {"personAward", rankBands(bands, bandAward)},
                          {"previewAward", rows(5, bossPreview)}});
}

const Module alliedArmy("BaGuoLianJun", {
                                            {"BaGuoLianJun.GetPersonalRanking", personalRanking},
                                            {"BaGuoLianJun.FindEventNotices", eventNotices},
                                            {"BaGuoLianJun.FindBossNotices", bossNotices},
                                            {"BaGuoLianJun.GetActivityReward", activityReward},
                                        });

}
}
