/*
 * Requests the two rankings from the server, turns the JSON replies into sorted lists and keeps
 * the latest of each for the view to read. A reply is stored first and the caller's onSuccess runs
 * after it, in the same call, so that callback already sees the new data.
 */
#include "scenes/championChinaNew1/championshipRank/model.hpp"

#include <algorithm>

#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::championshipRank {
namespace {

std::vector<TripodRankEntry> mapTripodRank(const Json& body) {
    std::vector<TripodRankEntry> list;
    for (const Json& row : body["rankList"]) {
        // A row may come without an areaId; the field then stays empty, and the view shows it as
        // area 0.
        list.push_back({.rankIndex = row["rankIndex"].integer(),
                        .areaId = row["areaId"].optInteger(),
                        .name = row["name"].string(),
                        .lastRemainBlood = row["lastRemainBlood"].number(),
                        .isDead = row["isDead"].boolean(),
                        .isDieByThunder = row["isDieByThunder"].boolean(),
                        .fightRounds = row["fightRounds"].integer()});
    }
    // Stable, so rows with the same rankIndex keep the order of the reply.
    std::ranges::stable_sort(list, {}, &TripodRankEntry::rankIndex);
    return list;
}

}

DamageRank mapDamageRank(const Json& body) {
    DamageRank rank{.myRank = body["myRank"].integer(),
                    .myOccupyTime = body["myOccupyTime"].count(),
                    .name = body["name"].string()};
    for (const Json& row : body["rankList"]) {
        rank.rankList.push_back({.rankIndex = row["rankIndex"].integer(),
                                 .name = row["name"].string(),
                                 .areaId = row["areaId"].integer(),
                                 .occupyTime = row["occupyTime"].count()});
    }
    std::ranges::stable_sort(rank.rankList, {}, &DamageRankEntry::rankIndex);
    return rank;
}

void Model::request_EnterRank(Outcome<> outcome) {
    request({{"cmd", "Throne.EnterRank"}, {"UserGuid", roleRtUtils::getRoleGuid()}}, outcome,
            [this, outcome](const Json& body) {
                tripodRank = mapTripodRank(body);
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_EnterPVPRank(int tripodId, Outcome<> outcome) {
    request({{"cmd", "Throne.EnterRegionRank"}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"tripodId", tripodId}},
            outcome, [this, outcome](const Json& body) {
                // One slot serves all tripods: a reply for tripod 2 replaces the ranking of tripod
                // 1. A reader that needs the rows beyond its callback has to copy them.
                damageRank = mapDamageRank(body);
                func::tryCall(outcome.onSuccess);
            });
}

}
