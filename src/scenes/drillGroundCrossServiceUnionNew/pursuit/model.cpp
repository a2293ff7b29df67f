/*
 * Fetches one page of candidates and stores it with its paging values; the total from each reply
 * goes out again with the next request.
 */
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/model.hpp"

namespace drillGround::pursuit {

void Model::request_enter(std::optional<int> page, Outcome<> outcome) {
    Json fields = {{"nType", 1}};
    if (baseInfo.total) fields.set("total", *baseInfo.total);
    if (page) fields.set("page", *page);
    request(roleCommand("JiaoChangUnion.arrestdetails", fields), outcome, [this, outcome](const Json& body) {
        // A reply without a list leaves the previous rows in place, while the paging values below
        // are replaced all the same.
        if (body.has("list")) {
            std::vector<Candidate> rows;
            rows.reserve(body["list"].size());
            for (const Json& row : body["list"]) {
                rows.push_back({.id = row["id"],
                                .name = row["name"].string(),
                                .areaId = row["areaId"].integer(),
                                .unionName = row["unionName"].string(),
                                .headId = row["headId"].integer(1),
                                .headWearId = row["headWearId"].integer(),
                                .score = row["score"].count(),
                                .strength = row["strength"].number(-1),
                                .gradeId = row["gradeId"].optInteger(),
                                .lv = row["lv"].integer()});
            }
            // A new vector takes the old one's place instead of changing it, so a list still
            // showing the previous page keeps its rows.
            baseInfo.rankList = std::make_shared<const std::vector<Candidate>>(std::move(rows));
        }
        baseInfo.currentPage = body["currentPage"].optInteger();
        baseInfo.totalPage = body["totalPage"].integer();
        // Echoed untouched.
        baseInfo.total = body["total"];
        // Comes last, so that the caller finds the whole page already stored.
        func::tryCall(outcome.onSuccess);
    });
}

}
