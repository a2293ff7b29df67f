/*
 * Sends the ranking screen's two requests and turns their JSON replies into typed data. The first
 * fills the model's public fields and then reports success without data, so its caller reads the
 * fields; the second stores nothing and hands a sorted list to the callback.
 */
#include "scenes/drillGroundCrossServiceUnionNew/rank/model.hpp"

#include <algorithm>

namespace drillGround::rank {

void Model::request_enterRankNew(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.rank"), outcome, [this, outcome](const Json& body) {
        isSignUp = body["isSignUp"].boolean();
        const Json& block = body["union"];
        UnionRanking unions{.myUnion = block["myUnion"].string(),
                            .areaId = block["areaId"].integer(),
                            .myScore = block["myScore"].count()};
        unions.rankList.reserve(block["rankList"].size());
        for (const Json& row : block["rankList"]) {
            unions.rankList.push_back({.rank = row["rank"].count(1),
                                       .unionName = row["unionName"].string(),
                                       .unionId = row["unionId"].exists() ? row["unionId"] : Json(0),
                                       .areaId = row["areaId"].integer(),
                                       .score = row["score"].count()});
        }
        // A new object replaces the old one, so a view still holding the earlier pointer keeps
        // reading unchanged data.
        tUnion = std::make_shared<const UnionRanking>(std::move(unions));
        tPerson = std::make_shared<const Json>(body["person"].isNull() ? Json::object() : body["person"]);
        // Cleared first, or a reply without the block would leave an earlier one standing and the
        // view would still offer its tab.
        unionContributeRank.reset();
        if (body.has("unionContributeRank")) unionContributeRank = body["unionContributeRank"];
        seasonChoice = body["seasonChoice"].integer();
        // Comes last because the handler reads the fields set above.
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_rankSearch(const Json& unionId, int areaId, Outcome<std::vector<Member>> outcome) {
    request(roleCommand("JiaoChangUnion.rankSearch", {{"unionId", unionId}, {"areaId", areaId}}), outcome,
            [onSuccess = outcome.onSuccess](const Json& body) {
                std::vector<Member> members;
                for (const Json& row : body) {
                    members.push_back({.name = row["name"].string(),
                                       .position = row["position"].integer(1),
                                       .score = row["score"].count()});
                }
                // Being stable, the sort leaves members with equal scores in the order of the
                // reply.
                std::ranges::stable_sort(members, std::ranges::greater{}, &Member::score);
                func::tryCall(onSuccess, members);
            });
}

}
