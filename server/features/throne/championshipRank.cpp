// The contest's rankings: the final's holders, and each tripod's occupiers by how long they held it.
#include "server/features/throne/contest.hpp"
#include "server/me.hpp"

namespace server::throne {
Ranking occupiers(Call& call, int tripodId) { return occupiers(call, tripodId, contestWeek(call).begin); }

/// The tripod's own rivals, by how long they held it in its fight of that day, or as the day went where the world did
/// not see it; nobody before its day.
Ranking occupiers(Call& call, int tripodId, Count week) {
    contest(call);
    Json others = Json::array();
    // A tripod that the contest does not hold has no rivals.
    const bool isTripod = tripodId >= 1 && tripodId <= tripodCount;
    for (int turn = 0; isTripod && turn < rivalsPerTripod; ++turn) {
        const Rival& rival = rivals[(tripodId - 1) * rivalsPerTripod + turn];
        if (const Count held = heldOn(call, tripodId, week, rival.id); held > 0)
            others.push({{"name", rival.name}, {"userId", rival.id}, {"areaId", rival.areaId}, {"score", held}});
    }
    return rankWorld(call, others, [&call, tripodId, week](const Emperor& one) {
        return Json{{"name", one.me.name},
                    {"userId", std::to_string(one.me.userId)},
                    {"areaId", one.me.areaId},
                    {"score", one.record ? occupiedBy(call, *one.record, tripodId, week) : 0}};
    });
}

Count regionRankOf(Call& call, int tripodId) { return occupiers(call, tripodId).myRank; }

Count regionRankOf(Call& call, int tripodId, Count week) { return occupiers(call, tripodId, week).myRank; }

namespace {

Json regionRank(Call& call) {
    const int tripodId = askedTripod(call);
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
