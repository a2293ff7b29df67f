// The celebrity lobby, where the ministers of four classes are strengthened.
#include "config/handbookCfg.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

// Makes up the replies for strengthening ministers and for the rankings of their four classes. A
// feature switch picks one of two limits, and the progress, the rows and the rule list all read
// it, so they agree on the highest count. The table of classes ties a request's type to a list of
// ids in the handbook and to a key in the rankings. Nothing is stored, so strengthening leaves no
// trace in a later reply.
struct MinisterClass {
    int type = 0;
    const char* classify = "";
    const char* rankingKey = "";
};

constexpr MinisterClass classes[] = {{24, "general", "NormalRank"},
                                     {25, "emperor", "EmperorRank"},
                                     {26, "qiangu", "AncientRank"},
                                     {41, "xiaGuHongYan", "ChivalrousBeautyRank"}};

struct Limits {
    int count = 0;
    int state = 0;
};

constexpr Limits ordinary{.count = 30, .state = 1};
constexpr Limits highGrade{.count = 50, .state = 2};

// Asked anew at each use, so turning the switch changes the next reply without a restart.
Limits limits() { return logicMod::isKgOn("highGradeStrong") ? highGrade : ordinary; }

Json needItems() { return {{"needId", oneOf({110, 172})}, {"needNum", between(1, 45)}}; }

/// What entering and strengthening both tell of a minister.
Json progress(int state, int count) {
    return {{"needItems", needItems()},
            {"state", state},
            {"strongTimes", {count, limits().count}},
            {"successRate", between(1, 100)},
            {"failedReturnItem", randomItems(2, 44)}};
}

// Keeps the count in step with the state: state 0 has 0, state 1 has 0 to 30, and state 2 has 31
// to 50, with the full 50 in one case out of three so that finished ministers turn up often.
int countInState(int state) {
    if (state == 0) return 0;
    if (state == ordinary.state) return between(0, ordinary.count);
    return between(1, 3) == 1 ? highGrade.count : between(ordinary.count + 1, highGrade.count - 1);
}

Json recruitRow(int ministerId) {
    // State 2 can come up only while the high grade is on.
    const int state = between(0, limits().state);
    const Json skills = {{{"id", 11}, {"lv", 0}}, {{"id", 10}, {"lv", 2}}};
    return with(progress(state, countInState(state)), {{"id", ministerId},
                                                       {"skill", skills},
                                                       {"gift", {{"id", between(10001, 10004)}}},
                                                       {"allot", 0},
                                                       {"addTalent", between(1, 45)}});
}

// A type that is not in the table matches no class and gets an empty `recruit` list, still as a
// successful reply.
Reply enterStrengthen(const Json& request) {
    Json recruit = Json::array();
    for (const MinisterClass& ministerClass : classes) {
        if (request["type"] != ministerClass.type) continue;
        for (const int id : valueOr(handbookCfg::tClassify(), ministerClass.classify)) recruit.push(recruitRow(id));
    }
    return ok({{"recruit", recruit}});
}

// The outcome is drawn apart from the progress and does not depend on the count or the success
// rate.
Reply strengthen() {
    const int state = between(0, limits().state);
    const Json after = progress(state, between(0, limits().count));
    return ok(with(after, {{"isSuccess", between(0, 1)}, {"allot", between(1, 45)}}));
}

Json rule(int count) { return {{"strongTimes", count}, {"allot", between(1, 45)}, {"needItems", needItems()}}; }

// One rule for each strengthening up to the limit: 30 in the ordinary grade, 50 with the high
// grade.
Reply rules() { return ok({{"strengthenData", rows(limits().count, rule)}}); }

Json rankRow(int place) { return {{"name", cat("名士", place)}, {"score", between(100, 10000)}}; }

Reply rankings() {
    Json body;
    for (const MinisterClass& ministerClass : classes) {
        // `myRank` is either 0 or a place from 1 to 100, so both kinds of reply turn up.
        body.set(ministerClass.rankingKey, {{"myRank", coinToss() ? 0 : between(1, 100)},
                                            {"myTotalStrongTime", between(0, 10000)},
                                            {"rankList", rows(100, rankRow)}});
    }
    return ok(body);
}

const Module celebrityLobby("CelebrityLobby", {{"CelebrityLobby.EnterStrengthen", enterStrengthen},
                                               {"CelebrityLobby.Strengthen", strengthen},
                                               {"CelebrityLobby.StrenthenRules", rules},
                                               {"CelebrityLobby.Rank", rankings}});

}
}
