// The contest's rankings: the final's holders, and each tripod's occupiers by how long they held it.
#include "server/features/throne/contest.hpp"
#include "server/me.hpp"

namespace server::throne {
namespace {

/// How long the occupier at that place of every tripod's ranking held it.
Count occupiedAt(int rank) { return 7200 - 600 * rank; }
constexpr int occupiersRanked = 8;

}

Ranking occupiers(Call& call, int tripodId) { return occupiers(call, tripodId, contestWeek(call).begin); }

Ranking occupiers(Call& call, int tripodId, Count week) {
    contest(call);
    Json others = Json::array();
    for (int rank = 1; rank <= occupiersRanked; ++rank) {
        others.push({{"name", rivalNames[(rank + tripodId) % 8]},
                     {"areaId", 1 + (rank + tripodId) % 3},
                     {"score", occupiedAt(rank)}});
    }
    return rankWorld(call, others, [&call, tripodId, week](const Emperor& one) {
        return Json{{"name", one.me.name},
                    {"areaId", one.me.areaId},
                    {"score", one.record ? occupiedBy(call, *one.record, tripodId, week) : 0}};
    });
}

Count regionRankOf(Call& call, int tripodId) { return occupiers(call, tripodId).myRank; }

Count regionRankOf(Call& call, int tripodId, Count week) { return occupiers(call, tripodId, week).myRank; }

namespace {

Json regionRank(Call& call) {
    const int tripodId = call["tripodId"].integer();
    const Ranking ranking = occupiers(call, tripodId);
    Json list = Json::array();
    for (const Json& row : numbered(ranking.rows, "rankIndex")) {
        list.push({{"rankIndex", row["rankIndex"]},
                   {"name", row["name"]},
                   {"areaId", row["areaId"]},
                   {"occupyTime", row["score"]}});
    }
    return ok({{"rankList", list},
               {"myRank", ranking.myRank},
               {"myOccupyTime", occupiedBy(call, tripodId)},
               {"name", me(call).name}});
}

const Feature throneRankings([] {
    on("Throne.EnterRank", [](Call& call) { return ok({{"rankList", finalRank(call)}}); });
    on("Throne.EnterRegionRank", regionRank);
});

}
}
