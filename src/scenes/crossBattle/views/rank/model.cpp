/*
 * Sends the ranking requests and turns their JSON replies into plain structs for the callbacks.
 * The four ranked lists differ only in their command and share requestList() and readList(). The
 * battle report and the worship have replies of their own shape and are parsed in place.
 */
#include "scenes/crossBattle/views/rank/model.hpp"

#include "modules/award/goodsAwardMod.hpp"

namespace crossBattle::rank {
namespace {

// One reader serves four replies. A row without isMyArea and a reply without mobFlag read as 1, so
// a missing mobFlag counts as already worshipped. An absent areaId stays empty instead of turning
// into a number.
RankList readList(const Json& body) {
    RankList list{.myRank = body["myRank"].count(),
                  .myAreaStr = body["myAreaStr"].string(),
                  .myScore = body["myScore"].count(),
                  .mobFlag = body["mobFlag"].integer(1)};
    for (const Json& row : body["rankList"]) {
        list.rankList.push_back({.name = row["name"].string(),
                                 .areaStr = row["areaStr"].string(),
                                 .grade = row["grade"].string(),
                                 .score = row["score"].count(),
                                 .isMyArea = row["isMyArea"].integer(1),
                                 .areaId = row["areaId"].optInteger(),
                                 .winTimes = row["winTimes"].count()});
    }
    return list;
}

}

void Model::requestList(const char* cmd, Outcome<RankList> outcome) {
    // `outcome` goes to request() and is also captured by value, so the reply handler does not
    // depend on this call's parameters.
    request(roleCommand(cmd), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readList(body)); });
}

void Model::request_personRank(Outcome<RankList> outcome) { requestList("Anabasis.AreaLeaderBorad", outcome); }
void Model::request_starRank(Outcome<RankList> outcome) { requestList("Anabasis.AreaStar", outcome); }
void Model::request_scoreRank(Outcome<RankList> outcome) { requestList("Anabasis.IntergralLeaderBoard", outcome); }
void Model::request_winRank(Outcome<RankList> outcome) { requestList("Anabasis.RecordLeaderBoard", outcome); }

void Model::request_beforeRank(Outcome<std::vector<ReportRow>> outcome) {
    request(roleCommand("Anabasis.LastBattleReport"), outcome, [outcome](const Json& body) {
        std::vector<ReportRow> rows;
        for (const Json& row : body["rankList"]) {
            rows.push_back({.firstAreaStr = row["firstAreaStr"].string(),
                            .secondAreaStr = row["secondAreaStr"].string(),
                            .winType = row["winType"].integer(),
                            .mvpAreaStr = row["mvpAreaStr"].optString(),
                            .mvpName = row["mvpName"].optString()});
        }
        func::tryCall(outcome.onSuccess, rows);
    });
}

void Model::request_mobai(Outcome<Worship> outcome) {
    request(roleCommand("Anabasis.Worship"), outcome, [outcome](const Json& body) {
        Worship worship{.name = body["name"].string(),
                        .headId = body["headId"].optInteger(),
                        .headWearId = body["headWearId"].optInteger()};
        // An award with fewer than 4 elements is skipped: `award` stays empty and goodsAwardMod is
        // not called. Otherwise Award() runs before onSuccess, and the callback finds the same
        // award in `worship`.
        if (body["award"].size() >= 4) {
            worship.award = readAward(body["award"]);
            goodsAwardMod::Award({*worship.award});
        }
        func::tryCall(outcome.onSuccess, worship);
    });
}

}
