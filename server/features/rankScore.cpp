// The ranking score of the season: how the areas stand, for one activity or for the season as a whole. The player's
// own area always takes part, with the score that his ranks in that activity have brought it.
#include "server/feature.hpp"

namespace server {
namespace {

constexpr int rankedAreas = 12, ownPlace = 4;
constexpr Count topScore = 9'600, scoreStep = 640;

/// Each activity ranks the areas next to the player's own in its own order.
int neighbourAt(int ownArea, int place, int activitySeed) {
    const int offset = (place * 7 + activitySeed) % (rankedAreas * 2) + 1;
    return ownArea + offset;
}

const Feature rankScore([] {
    on("RankScore.AreaRank", [](Call& call) {
        const int ownArea = call["areaId"].integer(1);
        const int activitySeed = call["activityType"].integer() * 31 + call["id"].integer();
        Json rankList = Json::array();
        for (int place = 1; place <= rankedAreas; ++place) {
            const int areaId = place == ownPlace ? ownArea : neighbourAt(ownArea, place, activitySeed);
            rankList.push({{"rank", place}, {"areaId", areaId}, {"score", topScore - scoreStep * (place - 1)}});
        }
        return ok({{"myRank", ownPlace}, {"myScore", topScore - scoreStep * (ownPlace - 1)}, {"rankList", rankList}});
    });
});

}
}
