// The notices, defence records and challenges of the cross-server expedition.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Answers the expedition's three list commands with rows made on the spot. Each row builder takes
// a row number and works it into names, ids or scores, so that rows can be told apart, while other
// fields are random or fixed. The module at the end ties each command name to its handler.
Json notice(int number) {
    constexpr Count earliestTime = 1524188579;
    return {{"noteType", between(2, 3)},
            {"strArea", cat("安卓", number, "区")},
            {"name", cat("第", number, "位选手")},
            {"wintimes", between(1, 10)},
            {"noteTime", earliestTime + between(1, 100)},
            {"strArea2", cat("APP", number, "区")},
            {"name2", "顾清辞"},
            {"areaType", 1}};
}

Reply notices() { return ok({{"totalPage", 20}, {"notices", rows(30, notice)}}); }

// The score grows with the row number: row 3 has 300,000.
Json defence(int number) {
    return {{"strArea", cat("区服", number)}, {"name", cat("来犯者", number)}, {"grade", "甲"},
            {"strTime", "三三三天前"},        {"ministerName", "纳兰明珠"},    {"ministerId", 1},
            {"defendTimes", between(1, 100)}, {"score", 100'000 * number},     {"isAllKill", 1}};
}

// Takes no request, so the reply gives page 9 of 10 whichever page was asked for.
Reply defences() { return ok({{"totalPage", 10}, {"currentPage", 9}, {"defendList", rows(10, defence)}}); }

Json opponent(int number) {
    return {{"headId", 1001 + number},
            {"id", number},
            {"name", cat("对手", number)},
            {"grade", "甲"},
            {"gradeId", between(1, 4)}};
}

Reply challenges() { return ok({{"updateGold", 2}, {"challengeBookNum", 100}, {"fightList", rows(5, opponent)}}); }

const Module anabasis("Anabasis", {{"Anabasis.GetNotices", notices},
                                   {"Anabasis.GetDefendList", defences},
                                   {"Anabasis.GetChallenges", challenges}});

}
}
