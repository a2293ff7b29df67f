// What the ranking races, the dragon-vein hunt, the treasure appraisal and the catastrophe tell a player of himself
// is his own: a new player is ranked, paid and offered nothing that he has not done, and once he plays, the hub, the
// board, the ranking and the rewards tell the same of it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/text.hpp"
#include "server/bothReign.hpp"
#include "server/periods.hpp"

using namespace server;

namespace {

constexpr const char* newName = "少年天子";

class HisOwn : public BothReign {
protected:
    /// What his record holds that a claim could add to: his role's resources and the items that he has.
    Json holdings(const char* mark) {
        const Json& record = world.players[mark];
        Json items = Json::object();
        for (const auto& [id, count] : record["items"].members())
            if (count.count() != 0) items.set(id, count);
        return {{"role", record["role"]}, {"items", items}};
    }
};

bool lists(const Json& rows, const std::string& name) {
    for (const Json& row : rows)
        if ((row.isArray() ? row[0] : row["name"]).string() == name) return true;
    return false;
}

}

// On the test clock the strength race's round ended two hours before the new player came, and the others run.
TEST_F(HisOwn, ARaceRanksAndPaysOnlyOneWhoGainedInItsRound) {
    ASSERT_LT(calendar::roundOf(calendar::strengthRace, world.now()).end, world.now());
    for (const int kind : {1, 3, 5, 7}) {
        SCOPED_TRACE(kind);
        for (const char* asker : marks) {
            const Json ranking = reply(asker, "4800", {{"RankType", kind}});
            EXPECT_FALSE(lists(ranking["RankList"], newName)) << "as " << asker << " sees it";
        }
        EXPECT_EQ(reply("newPlayer", "4800", {{"RankType", kind}})["MyRank"], 0);
        EXPECT_EQ(reply("newPlayer", "4800", {{"RankType", kind}})["MyGrowth"], 0);
    }
    EXPECT_FALSE(lists(body("newPlayer", "Rally.Ranking")["thisRanks"], newName));

    // At each race's end nothing waits for him, and a claim pays him nothing; the established is paid his band.
    const auto statusOf = [this](const char* mark, int kind) {
        if (kind == 7) return body(mark, "Rally.FindStates")[0]["state"].integer();
        for (const Json& pair : reply(mark, "4803")["RankGrowth"][1])
            if (pair[0] == kind) return pair[1].integer();
        return -1;
    };
    EXPECT_EQ(statusOf("established", 1), 1) << "the ended round ranked him";
    EXPECT_EQ(statusOf("newPlayer", 1), 0);
    const Json before = holdings("newPlayer");
    for (const auto& [kind, raceOf] : {std::pair{7, calendar::fameRace}, {3, calendar::intimacyRace}}) {
        setClock(calendar::roundOf(raceOf, world.now()).end + calendar::hour);
        EXPECT_EQ(statusOf("newPlayer", kind), 0) << kind;
        for (const char* cmd : {"4801", "4802"})
            EXPECT_EQ(reply("newPlayer", cmd, {{"RankType", kind}})["ResultType"], 0) << cmd << " " << kind;
        EXPECT_EQ(body("newPlayer", "Rally.ReciveRewards", {{"rankType", kind}})["resultType"], 0) << kind;
    }
    EXPECT_EQ(reply("newPlayer", "4801", {{"RankType", 1}})["ResultType"], 0);
    EXPECT_EQ(holdings("newPlayer"), before);
    EXPECT_EQ(reply("established", "4801", {{"RankType", 3}})["ResultType"], 1);
}

// The area ranking places the area that his record names, whatever the request says.
TEST_F(HisOwn, TheAreaRankingPlacesHisOwnArea) {
    const auto placed = [this](int asked) {
        const Json ranking =
            body("newPlayer", "RankScore.AreaRank", {{"activityType", 3}, {"id", 79}, {"areaId", asked}});
        return std::pair{ranking["myRank"].count(), ranking["myScore"].count()};
    };
    EXPECT_EQ(placed(7), placed(1));
}

TEST_F(HisOwn, TheDragonVeinsAchievementsCountWhatHeLit) {
    const auto progress = [this](const char* mark) {
        std::map<int, Count> byId;
        for (const Json& row : body(mark, "DragonGuardian.FindAchievementReward")["persons"])
            byId[row["id"].integer()] = row["currentProgress"].count();
        return byId;
    };
    const Json before = holdings("newPlayer");
    for (const auto& [id, count] : progress("newPlayer")) EXPECT_EQ(count, 0) << id;
    const Json reward = body("newPlayer", "DragonGuardian.FindAchievementReward")["personReward"];
    EXPECT_EQ(reward["myRank"], 0);
    EXPECT_EQ(reward["isGet"], -1);
    EXPECT_FALSE(body("newPlayer", "DragonGuardian.EnterV86")["isRedPoint"].boolean()) << "nothing waits";
    EXPECT_EQ(reply("newPlayer", "DragonGuardian.GetAchieveReward", {{"id", 60}, {"Progress", 10}})["Stat"], 0);
    EXPECT_EQ(reply("newPlayer", "DragonGuardian.GetRankReward", {{"type", 1}})["Stat"], 0);
    for (const int kind : {1, 2})
        EXPECT_EQ(body("newPlayer", "DragonGuardian.OneKeyAchievementReward", {{"getType", kind}})["rewards"],
                  Json::array());
    EXPECT_EQ(holdings("newPlayer"), before) << "nothing was paid";

    // Ten points lit, and the first map's twenty.
    for (int point = 0; point < 10; ++point) body("newPlayer", "DragonGuardian.LightVein", {{"answer", 1}});
    const Count score = body("newPlayer", "DragonGuardian.EnterV86")["score"].count();
    EXPECT_EQ(progress("newPlayer")[55], 10);
    EXPECT_TRUE(body("newPlayer", "DragonGuardian.EnterV86")["isRedPoint"].boolean()) << "a level is reached";
    EXPECT_EQ(progress("newPlayer")[61], score);
    EXPECT_EQ(body("newPlayer", "DragonGuardian.RankV86")["person"]["myScore"], score);
    EXPECT_EQ(body("newPlayer", "DragonGuardian.FindAchievementReward")["personReward"]["myPoint"], score);
    EXPECT_EQ(progress("newPlayer")[60], 0) << "no totem is unsealed yet";
    for (int point = 0; point < 10; ++point) body("newPlayer", "DragonGuardian.LightVein", {{"answer", 1}});
    EXPECT_EQ(progress("newPlayer")[60], 1);
    EXPECT_EQ(progress("newPlayer")[56], 1) << "the first map's beast";
    EXPECT_EQ(progress("newPlayer")[57], 0);

    const Json level = body("newPlayer", "DragonGuardian.FindAchievementReward")["persons"][0]["levels"][1];
    const Json paid = body("newPlayer", "DragonGuardian.GetAchieveReward", {{"id", 55}, {"Progress", 20}});
    EXPECT_EQ(paid["rewards"], level["rewards"]);
    EXPECT_EQ(reply("newPlayer", "DragonGuardian.GetAchieveReward", {{"id", 55}, {"Progress", 30}})["Stat"], 0);
}

TEST_F(HisOwn, TheAppraisalsRewardsWaitOnlyForHisScoreAndSets) {
    const Json before = holdings("newPlayer");
    const Count playEnds = calendar::roundOf(calendar::appraisal, world.now()).end;
    const auto claimAll = [this] {
        std::vector<int> stats;
        stats.push_back(reply("newPlayer", "DoubleAppraisal.Award", {{"type", 1}})["Stat"].integer());
        for (const Json& suit : body("newPlayer", "DoubleAppraisal.EnterReward")["suitData"]["suitAchievementList"]) {
            for (const Json& achievement : suit["list"]) {
                EXPECT_FALSE(achievement["isGet"].boolean()) << suit["suitId"].dump();
                stats.push_back(reply("newPlayer", "DoubleAppraisal.GetAchievementReward",
                                      {{"suitId", suit["suitId"]}, {"curProgress", achievement["needCount"]}})["Stat"]
                                    .integer());
            }
            stats.push_back(
                reply("newPlayer", "DoubleAppraisal.OneKeyAwardAchievement", {{"suitId", suit["suitId"]}})["Stat"]
                    .integer());
        }
        return stats;
    };
    EXPECT_FALSE(body("newPlayer", "DoubleAppraisal.Enter")["rewardRedPoint"].boolean());
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.EnterShop")["teammateGiveList"], Json::array()) << "no partner";
    EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.GetTeamateRewards", {{"id", "51"}})["Stat"], 0);
    for (const int stat : claimAll()) EXPECT_EQ(stat, 0);
    setClock(playEnds + calendar::hour);
    EXPECT_FALSE(body("newPlayer", "DoubleAppraisal.Enter")["rewardRedPoint"].boolean());
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.EnterReward")["scoreRewardData"]["state"], 0) << "on no ranking";
    for (const int stat : claimAll()) EXPECT_EQ(stat, 0) << "on the day of rewards";
    for (const Json& suit : body("newPlayer", "DoubleAppraisal.EnterAchievement")["suitAchievementList"])
        for (const Json& achievement : suit["list"]) EXPECT_FALSE(achievement["isGet"].boolean());
    EXPECT_EQ(holdings("newPlayer"), before) << "nothing was paid";
}

TEST_F(HisOwn, TheAppraisalsScoreAndPartnerAreOneOnEveryScreen) {
    // Each member by his name, and how many boxes he has revealed.
    const auto teamNames = [](const Json& list) {
        std::vector<std::string> names;
        for (const Json& member : list)
            names.push_back(text::cat(member["name"].string(), member["appraised"].count()));
        return names;
    };
    body("newPlayer", "DoubleAppraisal.CreateTeam", {{"teamName", "鉴宝"}});
    body("newPlayer", "DoubleAppraisal.EnterAttic");
    const auto reveal = [&](int x, int y) {
        return body("newPlayer", "DoubleAppraisal.Reveal",
                    {{"chapterId", 1}, {"posX", x}, {"posY", y}, {"useType", 0}});
    };
    // Reveals alone score nothing: the chapter's pass gives its score, the one that its pass view shows.
    reveal(2, 0);
    reveal(0, 0);
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.Enter")["myScore"], 0);
    const Json passed = reveal(1, 1);
    ASSERT_TRUE(passed.has("chapterRewards"));
    body("newPlayer", "DoubleAppraisal.EnterAttic");
    // His team is closed: the partner is one who asked to join it and whom he let in.
    for (int query = 0; query < 3; ++query) body("newPlayer", "DoubleAppraisal.QueryTeamList");
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.Enter")["teamList"].size(), 1u) << "nobody came uninvited";
    world.clockOffset += calendar::hour / 6;
    const Json asking = body("newPlayer", "DoubleAppraisal.FormTeamInfo")["applyList"];
    ASSERT_FALSE(asking.empty());
    body("newPlayer", "DoubleAppraisal.DealApply", {{"userId", asking[0]["userId"]}, {"dealResult", 1}});

    const Json hub = body("newPlayer", "DoubleAppraisal.Enter");
    const Json board = body("newPlayer", "DoubleAppraisal.EnterAttic");
    const Json ranking = body("newPlayer", "DoubleAppraisal.EnterRank");
    const Count score = hub["myScore"].count();
    EXPECT_EQ(score, passed["chapterRewards"]["score"].count());
    EXPECT_GT(score, 0);
    EXPECT_EQ(board["myScore"], score);
    EXPECT_EQ(ranking["myScore"], score);
    EXPECT_EQ(ranking["rankList"][ranking["myRank"].count() - 1]["score"], score);
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.EnterReward")["scoreRewardData"]["myScore"], score);
    EXPECT_EQ(teamNames(board["teamList"]), teamNames(hub["teamList"]));
    EXPECT_EQ(teamNames(body("newPlayer", "DoubleAppraisal.QueryTeamList")["teamList"]), teamNames(hub["teamList"]));
    ASSERT_EQ(hub["teamList"].size(), 2u) << "a partner has joined";
    // The partner's shared keys wait from his joining, once.
    const Json gifts = body("newPlayer", "DoubleAppraisal.EnterShop")["teammateGiveList"];
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_TRUE(body("newPlayer", "DoubleAppraisal.Enter")["shopRedPoint"].boolean()) << "the shop's dot tells of it";
    EXPECT_EQ(gifts[0]["getState"], 2);
    EXPECT_EQ(gifts[0]["buyTime"].string().rfind("今日 ", 0), 0u) << gifts[0]["buyTime"].string();
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.GetTeamateRewards", {{"id", gifts[0]["id"]}})["rewards"],
              gifts[0]["keyGift"]);
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.EnterShop")["teammateGiveList"][0]["getState"], 1);
    EXPECT_FALSE(body("newPlayer", "DoubleAppraisal.Enter")["shopRedPoint"].boolean());

    // On the day of rewards his rank's band is paid him, once.
    setClock(calendar::roundOf(calendar::appraisal, world.now()).end + calendar::hour);
    const Json rewards = body("newPlayer", "DoubleAppraisal.EnterReward")["scoreRewardData"];
    EXPECT_EQ(rewards["state"], 1);
    Json band;
    for (const Json& one : rewards["list"])
        if (one["firstRank"].count() <= rewards["myRank"].count() &&
            rewards["myRank"].count() <= one["lastRank"].count())
            band = one;
    EXPECT_EQ(body("newPlayer", "DoubleAppraisal.Award", {{"type", 1}})["rewards"], band["award"]);
    EXPECT_EQ(reply("newPlayer", "DoubleAppraisal.Award", {{"type", 1}})["Stat"], 0);
}

// The return asks what his record meets; the vote ends at one moment, however often it is opened.
TEST_F(HisOwn, TheCatastrophesReturnAndVoteReadHisRecordAndTheCalendar) {
    trainMinisters("newPlayer", 140);
    const Json newcomer = body("newPlayer", "Havoc.Comeback");
    EXPECT_FALSE(newcomer["vipAchieve"].boolean()) << "VIP 0";
    EXPECT_FALSE(newcomer["isGod"].boolean());
    EXPECT_EQ(newcomer["activeAchieveDay"], 0);
    EXPECT_EQ(reply("newPlayer", "Havoc.Migrate")["Stat"], 0) << "no move is offered";
    EXPECT_EQ(reply("newPlayer", "Havoc.Confirm")["Stat"], 0);
    EXPECT_TRUE(body("established", "Havoc.Comeback")["vipAchieve"].boolean()) << "VIP 8";
    EXPECT_EQ(reply("established", "Havoc.Migrate")["Stat"], 1);

    // Once the event is over, its rank reward waits only for one whose score placed him among the first ten: the two
    // fiercest beasts brought down, by ministers strong enough to face them, do.
    const Count fighting = world.now();
    const Count publicity = calendar::roundOf(calendar::catastrophe, fighting).end + calendar::hour;
    setClock(publicity);
    const Json unplaced = body("newPlayer", "Havoc.GetRankReward");
    EXPECT_EQ(unplaced["rewardState"], 0) << "the claims have begun";
    EXPECT_EQ(unplaced["myRank"], 0);
    EXPECT_EQ(reply("newPlayer", "Havoc.RankAward")["Stat"], 0);
    setClock(fighting);
    for (const int minister : {1, 2}) body("newPlayer", "Havoc.Fight", {{"id", 4}, {"ministerId", minister}});
    setClock(publicity);
    EXPECT_EQ(body("newPlayer", "Havoc.GetRankReward")["rewardState"], 0);
    EXPECT_EQ(reply("newPlayer", "Havoc.RankAward")["Stat"], 1);
    setClock(fighting);

    const Count first = body("newPlayer", "Havoc.GetCandidates")["voteCountDown"].count();
    EXPECT_GT(first, calendar::hour);
    setClock(world.now() + calendar::hour);
    EXPECT_EQ(body("newPlayer", "Havoc.GetCandidates")["voteCountDown"], first - calendar::hour);
    EXPECT_EQ(body("established", "Havoc.GetCandidates")["voteCountDown"], first - calendar::hour);

    // The candidates are the other servers of the zone, to be merged into his own, which stands among none.
    for (const char* asker : marks) {
        std::vector<Count> areas;
        for (const Json& row : body(asker, "Havoc.GetCandidates")["voteInfo"]) areas.push_back(row["areaId"].count());
        EXPECT_EQ(areas, (std::vector<Count>{2, 3})) << asker;
        EXPECT_EQ(reply(asker, "Havoc.Vote", {{"areaId", 1}})["Stat"], 0) << asker << ": his own server";
    }
    // A vote comes for each pillar that he repaired, once his server's three stand repaired: the newcomer has none.
    EXPECT_EQ(body("newPlayer", "Havoc.GetCandidates")["remainVotes"], 0);
    EXPECT_EQ(reply("newPlayer", "Havoc.Vote", {{"areaId", 2}})["Message"], "票数不足");
    const auto votesOf = [this](const char* mark) { return body(mark, "Havoc.GetCandidates")["remainVotes"]; };
    body("established", "Havoc.Repair");
    body("established", "Havoc.Repair");
    EXPECT_EQ(votesOf("established"), 0) << "two pillars of three";
    const Json fighter = body("established", "Havoc.GetMinisterList", {{"id", 1}})[0]["ministerId"];
    body("established", "Havoc.Fight", {{"id", 1}, {"ministerId", fighter}});
    body("established", "Havoc.MonsterAward", {{"id", 1}});
    body("established", "Havoc.Repair");
    EXPECT_EQ(votesOf("established"), 3);
    EXPECT_EQ(votesOf("newPlayer"), 0) << "the pillars that another repaired give him none";

    // One's vote is counted for both in the area's total; each has his own votes, and sees those he gave.
    const Count totalBefore = body("newPlayer", "Havoc.GetCandidates")["voteInfo"][0]["voteNums"].count();
    body("established", "Havoc.Vote", {{"areaId", 2}});
    for (const char* asker : marks) {
        const Json candidates = body(asker, "Havoc.GetCandidates");
        EXPECT_EQ(candidates["voteInfo"][0]["voteNums"], totalBefore + 1) << asker;
        EXPECT_EQ(candidates["voteInfo"][0]["votedNums"], asker == std::string_view("established") ? 1 : 0) << asker;
        EXPECT_EQ(candidates["joinPerson"], body("established", "Havoc.GetCandidates")["joinPerson"]);
    }
    EXPECT_EQ(votesOf("established"), 2);

    setClock(world.now() + first);
    EXPECT_EQ(body("newPlayer", "Havoc.GetCandidates")["voteCountDown"], 0);
    EXPECT_EQ(reply("established", "Havoc.Vote", {{"areaId", 2}})["Message"], "投票已结束");
}
