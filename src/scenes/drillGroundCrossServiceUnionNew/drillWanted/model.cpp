/*
 * Turns the replies of two wanted-list commands into baseInfo, the record that the scene reads and
 * hands to its view. Both handlers run mapShared first, for the grade, ministers and fight flag,
 * then replace their own list, and call onSuccess last, so the caller's callback finds the record
 * already updated. A reply without a list leaves the previous one in place.
 */
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/model.hpp"

namespace drillGround::drillWanted {
namespace {

// Grades are numbered downwards, so dans - gradeId gives a height that grows with rank: grade 7
// becomes 1 and grade 5 becomes 3.
constexpr int dans = 8;

WantedPlayer readPlayer(const Json& row) {
    return {.id = row["id"],
            .name = row["name"].string(),
            .areaId = row["areaId"].integer(1),
            .unionName = row["unionName"].string(),
            .unionId = row["unionId"].count(),
            .headId = row["headId"].integer(1001),
            .headWearId = row["headWearId"].integer(),
            .gradeId = row["gradeId"].optInteger(),
            .difficulty = row["difficulty"],
            .lastTimes = row["lastTimes"].count(),
            .strAward = row["strAward"].count(),
            .times = row["times"].count(),
            .isSelf = row["isSelf"].integer(),
            .curReduceScore = row["curReduceScore"].count(),
            .maxReduceScore = row["maxReduceScore"].count()};
}

}

bool Model::isCanWanted(std::optional<int> gradeId) const {
    // Both are expected in every reply; a missing grade counts as the lowest.
    const int target = dans - gradeId.value_or(7), own = dans - baseInfo.myGradeId.value_or(7);
    // With an own grade of 6 (height 2), a target of grade 5 has height 3, and 3 < 4 passes; grade
    // 4 has height 4 and fails. There is no lower limit, so weaker targets pass.
    return target < own + 2;
}

void Model::mapShared(const Json& body) {
    if (body.has("myGradeId")) baseInfo.myGradeId = body["myGradeId"].integer();
    baseInfo.isFight = body["isFight"].integer();
    // A reply without ministerList keeps the ministers already known. The flag below is derived
    // from whichever list now stands, so it must come after this line.
    if (body.has("ministerList")) baseInfo.ministerList = component::readListMinisters(body["ministerList"]);
    baseInfo.isNotMinister = baseInfo.ministerList.empty();
}

void Model::request_playerWanted(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.wanjiatongji"), outcome, [this, outcome](const Json& body) {
        mapShared(body);
        if (body.has("list")) {
            std::vector<WantedPlayer> players;
            players.reserve(body["list"].size());
            for (const Json& row : body["list"]) players.push_back(readPlayer(row));
            // The new list is completed aside and then swapped in as a fresh const vector. A
            // holder of the old pointer keeps its rows unchanged.
            baseInfo.playerList = std::make_shared<const std::vector<WantedPlayer>>(std::move(players));
        }
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_enter(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.daneitongji"), outcome, [this, outcome](const Json& body) {
        mapShared(body);
        if (body.has("list")) {
            baseInfo.npcList.clear();
            baseInfo.npcList.reserve(body["list"].size());
            for (const Json& row : body["list"]) {
                baseInfo.npcList.push_back({.npcId = row["npcId"],
                                            .difficulty = row["difficulty"],
                                            .gradeId = row["gradeId"].optInteger(),
                                            .strAward = row["strAward"],
                                            .state = row["state"].integer(),
                                            .strong = row["strong"].number()});
            }
        }
        func::tryCall(outcome.onSuccess);
    });
}

}
