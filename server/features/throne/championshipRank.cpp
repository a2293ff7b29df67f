// The contest's rankings: the final's holders, and each tripod's occupiers by how long they held it.
#include "server/features/throne/contest.hpp"
#include "server/me.hpp"

namespace server::throne {
namespace {

/// How long the tripod's rivals held it on a day that the world did not see, its holder first: in all, one fight's
/// length, which none could hold it longer, and less than an emperor held the master's tripod on the day on which he
/// reigned, so that its master heads its ranking.
constexpr Count unseenHolds[rivalsPerTripod] = {300, 180, 120};

}

Ranking occupiers(Call& call, int tripodId) { return occupiers(call, tripodId, contestWeek(call).begin); }

/// The tripod's own rivals, by how long they held it in its fight of that day, or as the day went where the world did
/// not see it; nobody before its day.
Ranking occupiers(Call& call, int tripodId, Count week) {
    contest(call);
    Json others = Json::array();
    const Json* fight = seenFight(call, tripodId, week);
    if (fight || tripodState(call, tripodId, week) == ended) {
        for (int turn = 0; turn < rivalsPerTripod; ++turn) {
            const Rival& rival = rivals[(tripodId - 1) * rivalsPerTripod + turn];
            const Count held = fight ? heldIn(call, *fight, rival.id) : unseenHolds[turn];
            if (held > 0)
                others.push({{"name", rival.name}, {"userId", rival.id}, {"areaId", rival.areaId}, {"score", held}});
        }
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
