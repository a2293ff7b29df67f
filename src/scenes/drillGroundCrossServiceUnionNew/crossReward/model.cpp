#include "scenes/drillGroundCrossServiceUnionNew/crossReward/model.hpp"

#include <algorithm>

#include "modules/award/goodsAwardMod.hpp"

namespace drillGround::crossReward {
namespace {

std::vector<RankBand> readRankBands(const Json& rows) {
    std::vector<RankBand> bands;
    for (const Json& row : rows) {
        RankBand band{.firstIndex = row["firstIndex"].integer(1), .lastIndex = row["lastIndex"].integer(1)};
        for (const Json& member : row["award"])
            band.memberReward.push_back({member["position"].integer(1), readAwards(member["rewards"])});
        bands.push_back(band);
    }
    return bands;
}

AchieveGroup readGroup(const Json& row) {
    AchieveGroup group{.id = row["id"].integer(1),
                       .strTitle = row["strTitle"].string(),
                       .currentProgress = row["currentProgress"].count()};
    switch (group.id) {
        case 82: group.iconAward = AwardTuple{.bigType = 2, .smallType = 82, .num = 1}; break;
        case 83: group.iconPath = "assets/unpack/other_new/icon_box/drillgroundcross_jifen.jpg"; break;
        case 84: group.iconAward = AwardTuple{.bigType = 2, .smallType = 136, .num = 1}; break;
        default: break;
    }
    for (const Json& level : row["levels"]) {
        group.levels.push_back({.rewards = readAwards(level["rewards"]),
                                .isGet = level["isGet"].integer(),
                                .progress = level["progress"].count(),
                                .needLv = level["needLv"].count(),
                                .detail = level["detail"].string()});
    }
    return group;
}

NewUnion readNewUnion(const Json& block) {
    NewUnion result{.unionRank = block["unionRank"].count(), .myContributionRank = block["myContributionRank"].count()};
    for (const Json& box : block["rankBoxDetails"])
        result.rankBoxDetails.push_back({box["boxType"].integer(), readAwards(box["rewards"])});
    if (const Json& person = block["person"]; person.exists()) {
        result.person.personState = person["personState"].integer(1);
        for (const Json& unionBand : person["rankList"]) {
            unionRewardMod::PersonUnionBand band{.firstUnionRank = unionBand["firstUnionRank"].count(),
                                                 .lastUnionRank = unionBand["lastUnionRank"].count()};
            for (const Json& row : unionBand["list"]) {
                unionRewardMod::PersonBand entry{.firstRank = row["firstRank"].count(),
                                                 .lastRank = row["lastRank"].count(),
                                                 .extraRewards = readAwards(row["extraRewards"])};
                for (const Json& box : row["boxRewards"])
                    entry.boxRewards.push_back({box["boxType"].integer(), box["boxNums"].count()});
                band.list.push_back(entry);
            }
            result.person.rankList.push_back(band);
        }
    }
    if (const Json& unionPart = block["union"]; unionPart.exists()) {
        unionRewardMod::UnionRewards rewards{.unionState = unionPart["unionState"].integer(1),
                                             .isCanGet = unionPart["isCanGet"].integer()};
        for (const Json& row : unionPart["rankList"])
            rewards.rankList.push_back(
                {row["firstUnionRank"].count(), row["lastUnionRank"].count(), readAwards(row["rewards"])});
        result.unionRewards = rewards;
    }
    return result;
}

gameUiMod::ScoreAchievement readScoreAchievement(const Json& block) {
    gameUiMod::ScoreAchievement achievement{.currentProgress = block["currentProgress"].count()};
    for (const Json& row : block["list"]) {
        achievement.list.push_back({.detail = row["detail"].string(),
                                    .maxProgress = row["maxProgress"].count(1),
                                    .rewards = readAwards(row["rewards"]),
                                    .state = row["state"].integer()});
    }
    return achievement;
}

}

void Model::updateAchievementFlag() {
    cache.isGetAchievementReward = std::ranges::all_of(cache.achievementReward, [](const AchieveGroup& group) {
        return std::ranges::all_of(group.levels, [](const AchieveLevel& level) { return level.isGet == 1; });
    });
}

bool hasClaimableLevel(const Cache& cache) {
    return std::ranges::any_of(cache.achievementReward, [](const AchieveGroup& group) {
        return std::ranges::any_of(group.levels, [&group](const AchieveLevel& level) {
            return level.isGet == 0 && group.currentProgress >= level.progress;
        });
    });
}

bool Model::isRankRedPoint() const {
    if (cache.rankReward) return cache.getRankRewardState == rankClaimable;
    if (cache.newUnion) {
        const bool isUnionClaimable =
            cache.newUnion->unionRewards && cache.newUnion->unionRewards->unionState == unionRewardMod::claimable;
        return isUnionClaimable || cache.newUnion->person.personState == unionRewardMod::claimable;
    }
    return false;
}

bool Model::isAchievementRedPoint() const {
    return !cache.isGetAchievementReward && hasClaimableLevel(cache) && cache.isSignUp && cache.userSignUpState;
}

bool Model::isPersonRedPoint() const { return cache.personReward && cache.personReward->state == 1; }

void Model::request_enterCrossReward(Outcome<> outcome) {
    request(roleCommand("JiaoChangUnion.crossServiceReward"), outcome, [this, outcome](const Json& body) {
        cache.isSignUp = body["isSignUp"].boolean();
        cache.userSignUpState = body["userSignUpState"].boolean();
        cache.curRank = body["curRank"].count();
        cache.getRankRewardState = body["getRankRewardState"].integer();
        if (body.has("rankReward")) cache.rankReward = readRankBands(body["rankReward"]);
        cache.achievementReward.clear();
        for (const Json& row : body["achievementReward"]) cache.achievementReward.push_back(readGroup(row));
        if (const Json& person = body["person"]; person.exists()) {
            cache.personReward = PersonReward{.myRank = person["myRank"].count(),
                                              .myScore = person["myScore"].count(),
                                              .state = person["state"].integer(),
                                              .reward = person["reward"],
                                              .rewardsLazy = person["rewardsLazy"],
                                              .onRankValue = person["onRankValue"].count(),
                                              .raw = person};
        }
        cache.seasonChoice = body["seasonChoice"].integer();
        if (body.has("newUnion")) cache.newUnion = readNewUnion(body["newUnion"]);
        if (body.has("achievement"))
            cache.achievement = readScoreAchievement(body["achievement"]);
        else
            cache.achievement.reset();
        updateAchievementFlag();
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_getRankReward(Outcome<Awards> outcome) {
    request(roleCommand("JiaoChangUnion.getRankReward"), outcome, [this, outcome](const Json& body) {
        cache.getRankRewardState = rankClaimed;
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void Model::request_getAchievementReward(bool isOneKey, Count id, int type, Outcome<Awards> outcome) {
    Json fields = {{"isOneKey", isOneKey}};
    if (!isOneKey) fields.set("id", id).set("type", type);
    request(roleCommand("JiaoChangUnion.getAchievementReward", fields), outcome,
            [this, isOneKey, id, type, outcome](const Json& body) {
                for (AchieveGroup& group : cache.achievementReward) {
                    for (AchieveLevel& level : group.levels) {
                        const bool isClaimed = isOneKey ? level.progress <= group.currentProgress
                                                        : group.id == type && level.progress == id;
                        if (isClaimed) level.isGet = 1;
                    }
                }
                updateAchievementFlag();
                const Awards rewards = readAwards(body["rewards"]);
                goodsAwardMod::Award(rewards);
                func::tryCall(outcome.onSuccess, rewards);
            });
}

void Model::request_getPersonReward(Outcome<Awards> outcome) {
    request(roleCommand("JiaoChangUnion.GetPersonRankReward"), outcome, [this, outcome](const Json& body) {
        if (cache.personReward) cache.personReward->state = 2;
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void Model::request_receiveUnionReward(int getType, Outcome<Awards> outcome) {
    // This command goes without the role's guid, as its server expects.
    request(Json{{"cmd", "JiaoChangUnion.AwardDevote"}, {"getType", getType}}, outcome,
            [this, getType, outcome](const Json& body) {
                if (cache.newUnion) {
                    if (getType == unionRewardMod::personalGetType)
                        cache.newUnion->person.personState = unionRewardMod::claimed;
                    else if (cache.newUnion->unionRewards)
                        cache.newUnion->unionRewards->unionState = unionRewardMod::claimed;
                }
                const Awards rewards = readAwards(body["rewards"]);
                goodsAwardMod::Award(rewards);
                func::tryCall(outcome.onSuccess, rewards);
            });
}

void Model::requestGetHybridAchievementReward(std::optional<Count> maxProgress,
                                              Outcome<Awards, gameUiMod::ScoreAchievement> outcome) {
    Json command = {{"cmd", "JiaoChangUnion.GetHybridAchievementReward"}};
    if (maxProgress) command.set("maxProgress", *maxProgress);
    request(command, outcome, [this, maxProgress, outcome](const Json& body) {
        if (cache.achievement) {
            for (auto& entry : cache.achievement->list) {
                if (entry.state != 1) continue;
                if (!maxProgress) {
                    entry.state = 2;
                } else if (entry.maxProgress == *maxProgress) {
                    // Only the first of entries that share a score.
                    entry.state = 2;
                    break;
                }
            }
        }
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards, cache.achievement.value_or(gameUiMod::ScoreAchievement{}));
    });
}

}
