// The ranking score of the season: how the areas stand, for one activity or for the season as a whole. Every area of
// the stand-in has its score in each activity, the same whoever asks; the player's own area, as his record names it,
// stands where its score puts it, listed or not.
#include <algorithm>

#include "server/features/throne/contest.hpp"
#include "server/me.hpp"

namespace server {
namespace {

constexpr int areaCount = 1000, rankedAreas = 12;
constexpr Count topScore = 9'600, scoreSpread = 600;
/// The board of the tripod contest, by its activity type and id.
constexpr std::pair<int, int> throneBoard = {3, 79};
/// The boards that the season ranks areas on, by activity type and id: the tripod contest, the cross-server
/// expedition, the union drill ground, the treasure appraisal, the team hunt and the Silk Road.
constexpr std::pair<int, int> boards[] = {throneBoard, {3, 22}, {3, 68}, {3, 85}, {2, 112}, {2, 99}};

/// The board that a command names, when it is one of those.
std::optional<std::pair<int, int>> askedBoard(const Call& call) {
    const std::optional<Count> type = wholeWithin(call["activityType"]), id = wholeWithin(call["id"]);
    if (!type || !id) return std::nullopt;
    const auto found = std::ranges::find(boards, std::pair<int, int>(int(*type), int(*id)));
    return found == std::end(boards) ? std::nullopt : std::optional(*found);
}

/// What an area has scored in an activity: the older an area, the more it has, give or take what the activity's
/// ranks brought it.
Count scoreOf(int areaId, int activitySeed) {
    std::uint64_t mixed =
        std::uint64_t(areaId) * 0x9E3779B97F4A7C15ULL + std::uint64_t(activitySeed) * 0xBF58476D1CE4E5B9ULL;
    mixed ^= mixed >> 31;
    mixed *= 0x94D049BB133111EBULL;
    mixed ^= mixed >> 29;
    return std::max<Count>(0, topScore - 60 * areaId + Count(mixed % scoreSpread));
}

const Feature rankScore([] {
    on("RankScore.AreaRank", [](Call& call) {
        const std::optional<std::pair<int, int>> board = askedBoard(call);
        if (!board) return refuse(wrongFigure);
        const int ownArea = me(call).areaId;
        const int activitySeed = board->first * 31 + board->second;
        std::vector<int> areaIds;
        if (*board == throneBoard) {
            // The tripod contest sets only the servers that it matched against each other.
            areaIds = throne::matchedAreas;
        } else {
            for (int areaId = 1; areaId <= areaCount; ++areaId) areaIds.push_back(areaId);
            if (ownArea < 1 || ownArea > areaCount) areaIds.push_back(ownArea);
        }
        // The higher score first; of two alike, the older area.
        std::ranges::sort(areaIds);
        std::vector<Ranked> areas;
        for (const int areaId : areaIds) {
            const Count score = scoreOf(areaId, activitySeed);
            areas.push_back({{{"areaId", areaId}, {"score", score}}, score, areaId == ownArea});
        }
        const Ranking ranking = ranked(std::move(areas), "rank", rankedAreas);
        return ok({{"myRank", ranking.myRank},
                   {"myScore", ranking.myRank > 0 ? scoreOf(ownArea, activitySeed) : 0},
                   {"rankList", ranking.rows}});
    });
});

}
}
