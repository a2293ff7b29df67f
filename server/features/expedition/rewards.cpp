// The round's rewards: the area's, the ranking's and the personal achievements', each claimed once.
#include <array>

#include <fmt/format.h>

#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/features/expedition/expedition.hpp"

namespace server::expedition {
namespace {

/// The personal achievements, each of stages that what the player did in the round reaches: his grade, his score,
/// the enemy ministers that he has beaten and the sorties in which he beat them all. Each stage pays once.
struct Achievement {
    int id;
    const char* title;
    /// What a stage asks, with "{}" for the figure that it names.
    const char* detail;
    std::array<Count, 4> stages;
    /// How far the player has come in the round.
    Count (*progress)(Call&);
};

Count gradeReached(Call& call) { return gradeOf(cycle(call)["personalScore"].count()); }
Count scoreReached(Call& call) { return cycle(call)["personalScore"].count(); }
Count ministersBeaten(Call& call) { return cycle(call)["ministersBeaten"].count(); }
Count sortiesSwept(Call& call) { return cycle(call)["sortiesSwept"].count(); }

/// A grade's stages stop at the highest; the figure 0 ends the stages of an achievement.
constexpr Achievement achievementsOfRound[] = {
    {69, "远征段位", "远征段位升至{}阶", {2, 3, 4, 0}, gradeReached},
    {70, "远征积分", "本期远征积分达到{}", {300, 600, 1200, 2400}, scoreReached},
    {71, "远征击杀", "累计击败敌方大臣{}名", {1, 3, 10, 30}, ministersBeaten},
    {68, "远征全歼", "全歼敌军{}次", {1, 3, 5, 10}, sortiesSwept},
};

/// The ledger's claim of the expedition's rewards, in the round that holds now.
constexpr std::string_view claimName = "expedition";
Count round(Call& call) { return cycle(call)["joinStart"].count(); }
std::string stageKey(Count id, Count stage) { return text::cat("achievement", id, ":", stage); }

/// What the `stage`th stage pays, the first being 1: the further, the more.
Json stageRewards(Count stage) { return Json::array({gold(20 * stage), item(82, stage)}); }

/// The personal achievements as the list shows them, each stage taken once: how many of an achievement's stages the
/// player has taken is the ledger's. One who takes no part in the round has made no progress in it.
Json achievements(Call& call) {
    const bool hasTakenPart = isSigned(call);
    Json list = Json::array();
    for (const Achievement& achievement : achievementsOfRound) {
        Json levels = Json::array();
        for (Count stage = 1; stage <= std::ssize(achievement.stages); ++stage) {
            const Count target = achievement.stages[static_cast<std::size_t>(stage - 1)];
            if (target == 0) break;
            levels.push(
                {{"id", stage},
                 {"needLv", stage - 1},
                 {"rewards", stageRewards(stage)},
                 {"isGet", claims::isTaken(call, claimName, round(call), stageKey(achievement.id, stage)) ? 1 : 0},
                 {"progress", target},
                 {"detail", fmt::format(fmt::runtime(achievement.detail), target)}});
        }
        list.push({{"id", achievement.id},
                   {"strTitle", achievement.title},
                   {"currentProgress", hasTakenPart ? achievement.progress(call) : 0},
                   {"levels", levels}});
    }
    return list;
}

bool isClaimable(const Json& achievement, const Json& level) {
    return level["isGet"].integer() == 0 && achievement["currentProgress"].count() >= level["progress"].count();
}

/// Takes the achievement's next stage when it is reached, and gives its rewards.
Json takeStage(Call& call, const Json& achievement, const Json& level) {
    if (!claims::take(call, claimName, round(call), stageKey(achievement["id"].count(), level["id"].count())))
        return Json::array();
    return grant(call, level["rewards"]);
}

/// A claim's state as the reward screens read it: 1 claimed, 0 claimable, -1 not the player's.
int claimState(Call& call, std::string_view key, bool isEarned) {
    if (claims::isTaken(call, claimName, round(call), key)) return 1;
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
        if (!claims::take(call, claimName, round(call), key)) return refuse("奖励已领取");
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
                if (level["progress"].count() != *progress) break;
                if (!isClaimable(achievement, level)) return refuse("尚未达成");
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
