/*
 * Builds the rank and reward records from the JSON bodies of their replies. Team rows and
 * achievement levels become typed structs in the order they came, while the person lists stay raw
 * Json for the panels to read. The readers just take values over: what is reached or claimable is
 * worked out later, from the finished record.
 */
#include "scenes/dragonVeinTeam/main/records.hpp"

namespace dragonVeinTeam {
namespace {

// Anything that is not an array, such as a missing list, becomes an empty array, so code that
// walks the field needs no check of its own.
Json listOf(const Json& value) { return value.isArray() ? value : Json::array(); }

}

RankRecord readRankRecord(const Json& body) {
    const Json& teamRank = body["teamRank"];
    // rankLazy skips listOf on purpose of its field: it may be something other than an array when
    // there is no second list.
    RankRecord record{
        .myRank = body["myRank"].count(),
        .myPassed = body["myPassed"].count(),
        .list = listOf(body["list"]),
        .rankLazy = body["rankLazy"],
        .seasonChoice = body["seasonChoice"],
        .teamRank = {.myTeamRank = teamRank["myTeamRank"].count(), .myTeamScore = teamRank["myTeamScore"].count()}};
    for (const Json& row : teamRank["list"]) {
        record.teamRank.teamList.push_back({.name = row["name"].string(),
                                            .rank = row["rank"].count(),
                                            .areaId = row["areaId"].integer(1),
                                            .score = row["score"].count()});
    }
    return record;
}

RewardRecord readRewardRecord(const Json& body) {
    RewardRecord record{.seasonChoice = body["seasonChoice"]};
    for (const Json& row : body["teamAchievement"]) {
        TeamAchievement achievement{.id = row["id"].integer(1),
                                    .strTitle = row["title"].string(),
                                    .currentProgress = row["currentProgress"].count()};
        for (const Json& level : row["levels"]) {
            achievement.levels.push_back({.rewards = readAwards(level["rewards"]),
                                          .isGet = level["isGet"].integer(),
                                          .progress = level["progress"].count(),
                                          .needLv = level["needLv"].count(),
                                          .detail = level["detail"].string()});
        }
        record.teamAchievement.push_back(std::move(achievement));
    }
    // The fallback for state is canClaim, the same as the default in PersonRewards.
    const Json& person = body["personRewards"];
    record.personRewards = {.myRank = person["myRank"].count(),
                            .myPassed = person["myPassed"].count(),
                            .state = person["state"].integer(canClaim),
                            .list = listOf(person["list"]),
                            .rewardsLazy = listOf(person["rewardsLazy"])};
    return record;
}

}
