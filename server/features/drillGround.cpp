// The cross-server union drill ground: the season's rewards, each claimed once. The day's fighting hours run all day.
#include "server/purse.hpp"

namespace server {
namespace {

Json& season(Call& call) { return call.state("drillGround", {{"claimed", Json::object()}}); }

bool isClaimed(Call& call, const std::string& key) { return season(call)["claimed"][key].boolean(); }

Json claimOnce(Call& call, const std::string& key, const Json& rewards) {
    if (isClaimed(call, key)) return refuse("奖励已领取");
    season(call).edit("claimed").set(key, true);
    return ok({{"rewards", grant(call, rewards)}});
}

constexpr Count achieved = 20;

Json achievementGroups(Call& call) {
    Json groups = Json::array();
    const char* titles[] = {"击败大臣", "出使次数", "追捕次数"};
    for (int group = 0; group < 3; ++group) {
        Json levels = Json::array();
        for (int level = 1; level <= 3; ++level) {
            const std::string key = "achievement" + std::to_string(82 + group) + "_" + std::to_string(level * 10);
            levels.push({{"rewards", {item(80, level)}},
                         {"isGet", isClaimed(call, key) ? 1 : 0},
                         {"progress", level * 10},
                         {"needLv", level * 10},
                         {"detail", "累计达到" + std::to_string(level * 10) + "次"}});
        }
        groups.push(
            {{"id", 82 + group}, {"strTitle", titles[group]}, {"currentProgress", achieved}, {"levels", levels}});
    }
    return groups;
}

Json bands() {
    return Json::array({{{"firstRank", 1}, {"lastRank", 1}, {"award", {gold(500), item(136, 3)}}},
                        {{"firstRank", 2}, {"lastRank", 10}, {"award", {gold(300), item(136, 2)}}},
                        {{"firstRank", 11}, {"lastRank", 50}, {"award", {gold(100), item(136, 1)}}}});
}

const Feature drillGround([] {
    extend("Old.Enter", [](Call&, Json& body) {
        if (body.has("drillGroundCrossServiceUnion"))
            body.edit("drillGroundCrossServiceUnion").set("startHour", 0).set("endHour", 24);
    });

    on("JiaoChangUnion.crossServiceReward", [](Call& call) {
        Json memberRewards = Json::array();
        for (int position = 1; position <= 4; ++position)
            memberRewards.push(
                {{"position", position}, {"rewards", {gold(500 - 100 * position), item(136, 5 - position)}}});
        Json scores = Json::array();
        for (int i = 1; i <= 3; ++i) {
            const std::string key = "score" + std::to_string(i * 100);
            scores.push({{"detail", "校场积分达到" + std::to_string(i * 100)},
                         {"maxProgress", i * 100},
                         {"rewards", {gold(20 * i)}},
                         {"state", isClaimed(call, key) ? 2 : (i * 100 <= 200 ? 1 : 0)}});
        }
        return ok({{"isSignUp", true},
                   {"userSignUpState", true},
                   {"curRank", 3},
                   {"getRankRewardState", isClaimed(call, "rank") ? 2 : 1},
                   {"seasonChoice", 0},
                   {"rankReward", Json::array({{{"firstIndex", 1}, {"lastIndex", 3}, {"award", memberRewards}}})},
                   {"achievementReward", achievementGroups(call)},
                   {"person",
                    {{"myRank", 5},
                     {"myScore", 260},
                     {"state", isClaimed(call, "person") ? 2 : 1},
                     {"onRankValue", 100},
                     {"reward", bands()}}},
                   {"achievement", {{"currentProgress", 260}, {"list", scores}}}});
    });

    on("JiaoChangUnion.getRankReward", [](Call& call) { return claimOnce(call, "rank", {gold(300), item(136, 3)}); });
    on("JiaoChangUnion.GetPersonRankReward", [](Call& call) {
        return claimOnce(call, "person", {gold(200), item(136, 1)});
    });
    on("JiaoChangUnion.AwardDevote",
       [](Call& call) { return claimOnce(call, "union" + std::to_string(call["getType"].integer()), {gold(150)}); });

    on("JiaoChangUnion.getAchievementReward", [](Call& call) {
        Json rewards = Json::array();
        for (int group = 82; group <= 84; ++group) {
            for (int progress = 10; progress <= achieved; progress += 10) {
                const bool isThis =
                    call["isOneKey"].boolean() || (call["type"].integer() == group && call["id"].integer() == progress);
                const std::string key = "achievement" + std::to_string(group) + "_" + std::to_string(progress);
                if (!isThis || isClaimed(call, key)) continue;
                season(call).edit("claimed").set(key, true);
                rewards.push(item(80, progress / 10));
            }
        }
        if (rewards.empty()) return refuse("没有可领取的奖励");
        return ok({{"rewards", grant(call, rewards)}});
    });

    on("JiaoChangUnion.GetHybridAchievementReward", [](Call& call) {
        Json rewards = Json::array();
        for (int score = 100; score <= 200; score += 100) {
            const std::string key = "score" + std::to_string(score);
            if (call["maxProgress"].exists() && call["maxProgress"].integer() != score) continue;
            if (isClaimed(call, key)) continue;
            season(call).edit("claimed").set(key, true);
            rewards.push(gold(score / 5));
        }
        if (rewards.empty()) return refuse("没有可领取的奖励");
        return ok({{"rewards", grant(call, rewards)}});
    });
});

}
}
