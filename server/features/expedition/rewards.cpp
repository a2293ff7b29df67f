// The round's rewards: the area's, the ranking's and the personal achievements', each claimed once.
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {
namespace {

/// The personal achievements as the list shows them, each stage taken once: how many of an achievement's stages the
/// player has taken, in their order, is kept in the cycle under the achievement's id. One who takes no part in the
/// round has made no progress in it.
Json achievements(Call& call) {
    Json list = storedReplies::find("Anabasis.PersonalAchievement")->envelope["Body"]["personList"];
    const Json& taken = cycle(call)["achievementsTaken"];
    const bool hasTakenPart = isSigned(call);
    for (Json& achievement : list.editItems()) {
        if (!hasTakenPart) achievement.set("currentProgress", 0);
        const Count takenStages = taken[std::to_string(achievement["id"].integer())].count();
        Count index = 0;
        for (Json& level : achievement.edit("levels").editItems()) level.set("isGet", index++ < takenStages ? 1 : 0);
    }
    return list;
}

bool isClaimable(const Json& achievement, const Json& level) {
    return level["isGet"].integer() == 0 && achievement["currentProgress"].count() >= level["progress"].count();
}

/// Takes the achievement's next stage when it is reached, and gives its rewards.
Json takeStage(Call& call, const Json& achievement, const Json& level) {
    const std::string id = std::to_string(achievement["id"].integer());
    Json& taken = cycle(call).edit("achievementsTaken");
    taken.set(id, taken[id].count() + 1);
    return grant(call, level["rewards"]);
}

/// A claim's state as the reward screens read it: 1 claimed, 0 claimable, -1 not the player's.
int claimState(Call& call, std::string_view key, bool isEarned) {
    if (cycle(call)["claimed"][key].boolean()) return 1;
    return isEarned ? 0 : -1;
}

/// The area's awards: the winners' for those of an area that won its battle, the participation award for everyone
/// who took part.
Json winnersAward() { return Json::array({gold(200), item(82, 2), item(2, 5)}); }
Json participationAward() { return Json::array({gold(50), item(1, 3)}); }

/// Whether the player's area has won the round's battle: it is decided once the battle is over.
bool hasAreaWon(Call& call) { return isAwardPeriod(call) && areaBattle(call).hasWon(); }

/// The area's reward is for those who took part in the round, and is given on its day of rewards.
int serverAwardState(Call& call) { return claimState(call, "server", isSigned(call) && isAwardPeriod(call)); }

}

Count personalRank(Call& call) { return personalStanding(call).myRank; }
namespace {

/// The ranking's reward is for one whose place lies in a bracket.
/// The ranking's award, like the areas', waits for the days of rewards once the battle that ranks him is over.
int rankAwardState(Call& call) {
    return claimState(call, "rank", isAwardPeriod(call) && bandOf(rankBrackets(), personalRank(call)).exists());
}

bool isAchievementOpen(Call& call) {
    const Json list = achievements(call);
    return std::ranges::any_of(list.items(), [](const Json& achievement) {
        return std::ranges::any_of(achievement["levels"].items(),
                                   [&](const Json& level) { return isClaimable(achievement, level); });
    });
}

}

bool hasClaim(Call& call) {
    return serverAwardState(call) == 0 || rankAwardState(call) == 0 || isAchievementOpen(call);
}

const Feature expeditionRewards([] {
    // ---- Rewards: each claim once.
    const auto claimOnce = [](Call& call, std::string_view key, Json awards) -> Json {
        Json& claimed = cycle(call).edit("claimed");
        if (claimed[key].boolean()) return refuse("奖励已领取");
        claimed.set(key, true);
        return ok({{"awards", grant(call, awards)}});
    };
    on("Anabasis.ServerRewards", [](Call& call) {
        Json groups = Json::array({{{"awardTitle", "胜者区服奖励"}, {"awards", winnersAward()}},
                                   {{"awardTitle", "参与奖励"}, {"awards", participationAward()}}});
        return ok({{"achieveFlag", isAchievementOpen(call) ? 1 : 0},
                   {"rankAwardFlag", rankAwardState(call) == 0 ? 1 : 0},
                   {"getAwardState", serverAwardState(call)},
                   {"awardList", groups}});
    });
    on("Anabasis.GetServerRewards", [claimOnce](Call& call) {
        if (!isSigned(call)) return refuse(notTakingPart);
        if (!isAwardPeriod(call)) return refuse("远征尚未结束，暂不能领奖");
        // One who took part has the participation award; the winners' award comes on top when his area won.
        const bool hasWon = hasAreaWon(call);
        Json awards = hasWon ? winnersAward() : Json::array();
        for (const Json& award : participationAward()) awards.push(award);
        Json reply = claimOnce(call, "server", awards);
        if (reply["Stat"].integer() == Stat::success)
            reply.edit("Body").set("awardTitle", hasWon ? "胜者区服奖励" : "参与奖励");
        return reply;
    });
    on("Anabasis.RankRewards", [](Call& call) {
        return ok({{"currentRank", shownRank(personalRank(call))},
                   {"currentScore", cycle(call)["personalScore"]},
                   {"getAwardState", rankAwardState(call)},
                   {"rankList", rankBrackets()}});
    });
    on("Anabasis.GetRankRewards", [claimOnce](Call& call) {
        if (!isAwardPeriod(call)) return refuse("远征尚未结束，暂不能领奖");
        const Json bracket = bandOf(rankBrackets(), personalStanding(call).myRank);
        if (!bracket.exists()) return refuse("未上榜，无排名奖励");
        Json reply = claimOnce(call, "rank", bracket["award"]);
        if (reply["Stat"].integer() == Stat::success) reply.edit("Body").set("rank", personalStanding(call).myRank);
        return reply;
    });
    on("Anabasis.PersonalAchievement", [](Call& call) { return ok({{"personList", achievements(call)}}); });
    on("Anabasis.GetPersonalRewards", [](Call& call) {
        // The stages are taken in order: the one claimed is the next of its achievement, when it is reached.
        const std::optional<Count> id = wholeWithin(call["id"], 1, anyId),
                                   progress = wholeWithin(call["progress"], 0, anyId);
        if (!id || !progress) return refuse(wrongFigure);
        for (const Json& achievement : achievements(call)) {
            if (achievement["id"].count() != *id) continue;
            for (const Json& level : achievement["levels"]) {
                if (level["isGet"].integer() != 0) continue;
                if (!isClaimable(achievement, level) || level["progress"].count() != *progress) break;
                return ok({{"awards", takeStage(call, achievement, level)}});
            }
            return refuse("奖励已领取");
        }
        return refuse("没有这项成就");
    });
    on("Anabasis.OneKeyAchievementReward", [](Call& call) {
        Json awards = Json::array();
        for (const Json& achievement : achievements(call)) {
            for (const Json& level : achievement["levels"]) {
                if (level["isGet"].integer() != 0) continue;
                if (!isClaimable(achievement, level)) break;
                for (const Json& award : takeStage(call, achievement, level)) awards.push(award);
            }
        }
        return ok({{"awards", awards}});
    });
});

}
