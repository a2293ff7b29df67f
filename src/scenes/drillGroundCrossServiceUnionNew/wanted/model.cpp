/*
 * Loads the two lists of players who can be posted and places the order. Both lists come from the
 * same command, told apart by nType, and are stored in baseInfo before the success callback runs
 * without arguments. Ranking pages also store the page numbers and a total, which the next ranking
 * request sends back. A placed order books its costs as negative awards.
 */
#include "scenes/drillGroundCrossServiceUnionNew/wanted/model.hpp"

#include <cstdlib>

#include "modules/award/goodsAwardMod.hpp"

namespace drillGround::wanted {
namespace {

Candidate readCandidate(const Json& row, int defaultGrade) {
    // A missing strength becomes -1, which keeps it apart from a real 0, and a missing headId
    // stays empty. defaultGrade is used only when the row has no gradeId field.
    return {.id = row["id"],
            .name = row["name"].string(),
            .areaId = row["areaId"].integer(),
            .unionName = row["unionName"].string(),
            .headId = row["headId"].optInteger(),
            .headWearId = row["headWearId"].integer(),
            .score = row["score"].count(),
            .strength = row["strength"].number(-1),
            .gradeId = row.has("gradeId") ? row["gradeId"].optInteger() : std::optional<int>(defaultGrade),
            .strTime = row["strTime"].string()};
}

void payEach(const Json& consume) {
    if (consume.isNull()) return;
    const auto payOne = [](const Json& tuple) {
        // Tuples with fewer than four elements are skipped without a charge.
        if (tuple.size() < 4) return;
        AwardTuple cost = readAward(tuple);
        // Forces a deduction: 3 and -3 both become -3.
        cost.num = -std::abs(cost.num);
        goodsAwardMod::Award({cost});
    };
    // consume may be one tuple or a list of them; an array as first element marks the list.
    if (consume[0].isArray()) {
        for (const Json& tuple : consume) payOne(tuple);
    } else {
        payOne(consume);
    }
}

}

void Model::request_enter(std::optional<int> page, Outcome<> outcome) {
    Json fields = {{"nType", byRank}};
    if (baseInfo.total) fields.set("total", *baseInfo.total);
    if (page) fields.set("page", *page);
    request(roleCommand("JiaoChangUnion.arrestdetails", fields), outcome, [this, outcome](const Json& body) {
        if (body.has("list")) {
            std::vector<Candidate> rows;
            rows.reserve(body["list"].size());
            for (const Json& row : body["list"]) {
                Candidate candidate = readCandidate(row, 0);
                // Ranking rows without a grade end up with none, so the 0 passed above never
                // remains. Enemy rows get 1 instead.
                if (!row.has("gradeId")) candidate.gradeId.reset();
                rows.push_back(std::move(candidate));
            }
            // Each page replaces the one before, unlike the appended defence records. A reply
            // without a list keeps the old rows, though the page numbers below are still updated.
            baseInfo.rankList = std::make_shared<const std::vector<Candidate>>(std::move(rows));
        }
        baseInfo.currentPage = body["currentPage"].optInteger();
        baseInfo.totalPage = body["totalPage"].integer();
        baseInfo.total = body["total"];
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_playerWanted(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.arrestdetails", {{"nType", byEnemy}}), outcome,
            [this, outcome](const Json& body) {
                if (body.has("list")) {
                    std::vector<Candidate> rows;
                    rows.reserve(body["list"].size());
                    // Only the player list is touched here, so the ranking's rows, page and total
                    // survive a change of tab.
                    for (const Json& row : body["list"]) rows.push_back(readCandidate(row, 1));
                    baseInfo.playerList = std::make_shared<const std::vector<Candidate>>(std::move(rows));
                }
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_callWanted(const Json& id, int nType, Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.arrest", {{"nType", nType}, {"id", id}}), outcome, [outcome](const Json& body) {
        // Costs are booked before the callback, so whatever it does comes after the deduction.
        payEach(body["consume"]);
        func::tryCall(outcome.onSuccess);
    });
}

}
