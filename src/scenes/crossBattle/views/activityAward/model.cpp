/*
 * Sends the reward screen's requests and turns each reply into the structs that the view draws.
 * Every request parses its body on success and passes the result to outcome.onSuccess; the four
 * that claim something share `claim`, which also applies the awards. Nothing is stored here, so a
 * caller who needs fresh data after a claim has to ask again.
 */
#include "scenes/crossBattle/views/activityAward/model.hpp"

#include <map>

#include "modules/award/goodsAwardMod.hpp"

namespace crossBattle::activityAward {
namespace {

/// The achievements that have a picture of their own.
const std::map<int, std::pair<int, std::string>>& icons() {
    // Keyed by achievement id, with the achieveType and the picture as value: id 69 gives type 1.
    // The map is built on the first call and shared afterwards.
    static const std::map<int, std::pair<int, std::string>> byId = {
        {69, {1, "assets/scene/cross_battle/cross_battle2/achieve_grade.jpg"}},
        {70, {2, "assets/scene/cross_battle/cross_battle2/achieve_score.jpg"}},
        {71, {3, "assets/scene/cross_battle/cross_battle2/achieve_kill.jpg"}},
        {68, {4, "assets/unpack/icon/title/12_1.png"}}};
    return byId;
}

Achievement readAchievement(const Json& row) {
    Achievement achievement{.id = row["id"].integer(),
                            .strTitle = row["strTitle"].string(),
                            .currentProgress = row["currentProgress"].count()};
    // Levels keep the order of the reply, which the view relies on when it takes the first one's
    // text for the card.
    for (const Json& level : row["levels"]) {
        achievement.levels.push_back({.id = level["id"].integer(),
                                      .needLv = level["needLv"].count(),
                                      .rewards = readAwards(level["rewards"]),
                                      .isGet = level["isGet"].integer(),
                                      .progress = level["progress"].count(),
                                      .detail = level["detail"].string()});
    }
    // An id without an entry keeps the struct's default type and picture path.
    if (const auto icon = icons().find(achievement.id); icon != icons().end()) {
        achievement.achieveType = icon->second.first;
        achievement.iconPath = icon->second.second;
    }
    return achievement;
}

}

// One path for all claims, so none can skip applying its awards. The lambda keeps its own copy of
// `outcome`, as the reply arrives after this method has returned.
void Model::claim(Json command, Outcome<Claimed> outcome) {
    request(std::move(command), outcome, [outcome](const Json& body) {
        // One shape serves every claim, and each caller reads what it needs: the server tab the
        // title, the rank tab the rank.
        const Claimed claimed{.awards = readAwards(body["awards"]),
                              .awardTitle = body["awardTitle"].string(),
                              .rank = body["rank"].count()};
        // The awards are applied before the callback runs, so whatever the screen shows or fetches
        // next already follows them.
        goodsAwardMod::Award(claimed.awards);
        func::tryCall(outcome.onSuccess, claimed);
    });
}

void Model::request_allAreaAward(Outcome<Overview> outcome) {
    request(roleCommand("Anabasis.ServerRewards"), outcome, [outcome](const Json& body) {
        // A missing getAwardState reads as not claimable, which leaves the button grey and the tab
        // unmarked.
        Overview overview{.achieveFlag = body["achieveFlag"].integer(),
                          .rankAwardFlag = body["rankAwardFlag"].integer(),
                          .getAwardState = body["getAwardState"].as(AwardState::notClaimable)};
        const Json::Array& groups = body["awardList"].items();
        overview.awardList.reserve(groups.size());
        for (const Json& group : groups)
            overview.awardList.push_back({group["awardTitle"].string(), readAwards(group["awards"])});
        func::tryCall(outcome.onSuccess, overview);
    });
}

void Model::request_getAreaAward(Outcome<Claimed> outcome) { claim(roleCommand("Anabasis.GetServerRewards"), outcome); }

void Model::request_personAchieve(Outcome<std::vector<Achievement>> outcome) {
    request(roleCommand("Anabasis.PersonalAchievement"), outcome, [outcome](const Json& body) {
        std::vector<Achievement> list;
        for (const Json& row : body["personList"]) list.push_back(readAchievement(row));
        func::tryCall(outcome.onSuccess, list);
    });
}

void Model::request_getPersonAchieve(int id, Count progress, Outcome<Claimed> outcome) {
    // An achievement can have several levels, so the id is sent together with a progress value.
    claim(roleCommand("Anabasis.GetPersonalRewards", {{"id", id}, {"progress", progress}}), outcome);
}

void Model::request_rankAward(Outcome<RankAward> outcome) {
    request(roleCommand("Anabasis.RankRewards"), outcome, [outcome](const Json& body) {
        RankAward award{.currentScore = body["currentScore"].count(),
                        .currentRank = body["currentRank"].count(),
                        .getAwardState = body["getAwardState"].as(AwardState::notClaimable)};
        // Brackets stay in the order of the reply; nothing sorts them or checks for gaps.
        for (const Json& row : body["rankList"])
            award.rankList.push_back({row["firstRank"].integer(), row["lastRank"].integer(), readAwards(row["award"])});
        func::tryCall(outcome.onSuccess, award);
    });
}

void Model::request_getRankAward(Outcome<Claimed> outcome) { claim(roleCommand("Anabasis.GetRankRewards"), outcome); }

void Model::request_oneKeyGetAward(Outcome<Claimed> outcome) {
    // Success with an empty award list still reaches onSuccess, and the view treats it as nothing
    // claimed.
    claim(roleCommand("Anabasis.OneKeyAchievementReward"), outcome);
}

}
